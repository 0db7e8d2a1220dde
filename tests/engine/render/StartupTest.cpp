/*
 * Checks two refusals of the renderer: a windowed start without a display must throw an error that
 * points to --headless, and a headless renderer must log a screenshot request and leave none
 * pending. The first test changes environment variables of the whole process, so it saves them and
 * puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

using namespace eng;

// Its own program: SDL video, once up in a process, stays on the driver it first picked.
TEST(WindowedStart, WithoutADisplayFailsNamingHeadless) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer serves only to tell an unset variable from an empty one.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const char* display = std::getenv("DISPLAY");
    const std::string savedDisplay = display ? display : "";
    unsetenv("DISPLAY");
    Engine engine;
    try {
        engine.AddSystem<RenderSystem>(RenderOptions{});
        ADD_FAILURE() << "a window opened without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("--headless"), std::string::npos) << error.what();
    }
    if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1); else unsetenv("SDL_VIDEODRIVER");
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
}

TEST(HeadlessScreenshot, IsRefusedWithAMessage) {
    Engine engine;
    RenderOptions options;
    options.headless = true;
    RenderSystem& render = engine.AddSystem<RenderSystem>(options);
    LogCapture log;
    render.RequestScreenshot("/tmp/never.png");
    engine.Frame(0.02f);
    EXPECT_TRUE(log.Contains("headless"));
    EXPECT_FALSE(render.screenshotPending());
}

