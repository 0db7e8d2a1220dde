#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "content/demos/UIDemo.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "engine/ui/UISystem.h"

using namespace eng;

namespace {

// The demo screen with the real renderer on SDL's offscreen driver; skipped without GL. Input
// comes first, as the program adds it, and still finds the window's events.
struct WindowedDemo : ::testing::Test {
    Engine engine;
    RenderSystem* render = nullptr;

    void SetUp() override {
        engine.AddSystem<InputSystem>();
        try {
            RenderOptions options;
            options.width = 1280;
            options.height = 720;
            render = &engine.AddSystem<RenderSystem>(options);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no GL here: " << error.what();
        }
        engine.AddSystem<UISystem>();
        RegisterUIDemoScene();
        SceneManager::LoadScene("UIDemo");
        engine.Frame(0.02f);
    }
};

void PushMouse(Uint32 type, Vector2 window) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<int>(window.x);
        e.motion.y = static_cast<int>(window.y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(window.x);
        e.button.y = static_cast<int>(window.y);
    }
    SDL_PushEvent(&e);
}

}  // namespace

// One engine for both checks: textures made for one GL context are not re-uploaded to the next.
TEST_F(WindowedDemo, DrawsTheScreenAndTakesMouseClicks) {

    const auto path = std::filesystem::temp_directory_path() / "kel_ui_demo.png";
    std::filesystem::remove(path);
    render->RequestScreenshot(path.string());
    engine.Frame(0.02f);
    EXPECT_TRUE(std::filesystem::exists(path));

    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(render->ReadScreenPixels(pixels, width, height));
    auto at = [&](Vector2 screen) {  // engine screen point to the pixel rows from the top
        const size_t x = static_cast<size_t>(screen.x), y = static_cast<size_t>(height - 1 - static_cast<int>(screen.y));
        const uint8_t* p = &pixels[(y * static_cast<size_t>(width) + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The play button is green a little right of its icon; the background is dark blue-grey.
    const Rect play = UIAutomation::FindShown("PlayButton")->screenRect();
    const auto button = at({play.xMax() - 20, play.center().y});
    EXPECT_GT(button[1], button[0] + 60);
    const auto background = at({5, 5});
    EXPECT_LT(background[0] + background[1] + background[2], 150);

    // A left click through SDL's own events lands on the button.
    const Vector2 window{play.center().x, 720 - play.center().y};
    PushMouse(SDL_MOUSEMOTION, window);
    PushMouse(SDL_MOUSEBUTTONDOWN, window);
    engine.Frame(0.02f);
    PushMouse(SDL_MOUSEBUTTONUP, window);
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    Text* count = UIAutomation::FindShown("ClickCount")->GetComponent<Text>();
    EXPECT_EQ(count->text, "Clicks: 1");
}
