/*
 * Renders the demo scene in a window, saves it as a PNG and samples a pixel near the top to see
 * that a sky was drawn.
 */
#include <filesystem>

#include "content/demos/RenderDemo.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;
using namespace eng::test;

using Screenshot = WindowedRender;

TEST_F(Screenshot, DemoSceneWritesPng) {
    BuildRenderDemo();
    const auto path = std::filesystem::temp_directory_path() / "kel_render_demo.png";
    // A file left by an earlier run would pass the existence check below.
    std::filesystem::remove(path);
    gl->RequestScreenshot(path.string());
    Draw();
    EXPECT_TRUE(std::filesystem::exists(path));
    // Sky at the top: bluish and bright.
    const Pixel sky = At(0.5f, 0.02f);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.brightness(), 400);
}
