#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAutomation.h"
#include "engine/ui/UIDemo.h"
#include "engine/ui/UISystem.h"

using namespace eng;

// The demo screen drawn by the real renderer on SDL's offscreen driver; skipped without GL.
TEST(UIScreenshot, DemoScreenDrawsItsWidgets) {
    Engine engine;
    RenderSystem* render = nullptr;
    try {
        RenderOptions options;
        options.width = 1280;
        options.height = 720;
        render = &engine.AddSystem<RenderSystem>(options);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no GL here: " << error.what();
    }
    engine.AddSystem<InputSystem>();
    engine.AddSystem<UISystem>();
    RegisterUIDemoScene();
    SceneManager::LoadScene("UIDemo");
    engine.Frame(0.02f);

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
}
