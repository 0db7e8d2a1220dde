/*
 * Tests where rects end up on the screen and in which order canvases draw. Rects are built under
 * the fixture's canvas and read back as screen rects in pixels, with the origin at the bottom left
 * and y up. The expected values follow from anchor, pivot, offset and canvas scale, and the tests
 * read them straight after a change, without running a frame.
 */
#include <cmath>

#include "UIFixture.h"

using namespace eng;

namespace {

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

}  // namespace

TEST_F(UIFixture, AnchorsAndScalingAcrossScreenSizes) {
    RectTransform& corner = UIFactory::CreateRect("TopRight", root(), {1, 1}, {-40, -40}, {200, 100});
    RectTransform& centre = UIFactory::CreateRect("Centre", root(), {0.5f, 0.5f}, {0, 0}, {300, 300});
    RectTransform& bar = UIFactory::CreateStretched("Bar", root(), 20);
    struct Case {
        int width, height;
        float scale;
    };
    // At 1280x720 the scale is 2/3 and the canvas is still 1920x1080 units. At 2400x1080 the scale
    // stays 1 and the canvas grows to 2400 units wide, so a wider screen adds room instead of
    // enlarging widgets.
    for (const Case c : {Case{1280, 720, 720.0f / 1080}, Case{1920, 1080, 1}, Case{2400, 1080, 1}}) {
        SCOPED_TRACE(c.width);
        Screen::SetSize(c.width, c.height);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height), s = c.scale;
        EXPECT_FLOAT_EQ(Canvas::scaleFactor(), s);
        EXPECT_NEAR(Canvas::canvasSize().x, w / s, 0.01f);
        EXPECT_NEAR(Canvas::canvasSize().y, 1080, 0.01f);
        // The rect's own top-right corner sits at the offset from the anchor, so its left edge is
        // 40 + 200 = 240 units from the right. At 1280 wide that gives 1280 - 160 = 1120.
        ExpectRect(corner.screenRect(), {w - 240 * s, h - 140 * s, 200 * s, 100 * s});
        ExpectRect(centre.screenRect(), {w / 2 - 150 * s, h / 2 - 150 * s, 300 * s, 300 * s});
        ExpectRect(bar.screenRect(), {20 * s, 20 * s, w - 40 * s, h - 40 * s});
    }
}

TEST_F(UIFixture, NestedPivotScaleRotationAndScreenPosition) {
    RectTransform& panel = UIFactory::CreateRect("Panel", root(), {0, 0}, {100, 100}, {400, 200});
    RectTransform& child = UIFactory::CreateRect("Child", panel.transform(), {1, 0.5f}, {0, 0}, {50, 50});
    child.pivot = {1, 0.5f};
    // The panel's right middle is at (500, 200), and the child's pivot is its own right middle, so
    // it spans x 450 to 500 and y 175 to 225.
    ExpectRect(child.screenRect(), {450, 175, 50, 50});
    panel.transform().SetLocalScale({2, 2, 1});
    ExpectRect(panel.screenRect(), {100, 100, 800, 400});
    // Scaling works about the panel's bottom-left pivot: the anchor point moves to (100 + 800, 100
    // + 200) = (900, 300) and the child doubles to 100.
    ExpectRect(child.screenRect(), {800, 250, 100, 100});
    panel.transform().SetLocalScale({1, 1, 1});

    // 90 degrees about the pivot turns the 400x200 panel upright around its bottom-left corner.
    panel.transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(panel.screenRect(), {-100, 100, 200, 400});
    EXPECT_TRUE(panel.ContainsScreenPoint({-50, 450}));
    // This point was inside the panel before the turn, so the hit test must use the rotated shape.
    EXPECT_FALSE(panel.ContainsScreenPoint({150, 150}));
    panel.transform().SetLocalEulerAngles({0, 0, 0});

    // With a scale other than 1, setting a screen position has to convert pixels to canvas units.
    // Size stays in canvas units, so 90 reads back as 90 and not 60.
    Screen::SetSize(1280, 720);
    child.SetScreenPosition({640, 360});
    EXPECT_NEAR(child.screenPosition().x, 640, 0.01f);
    EXPECT_NEAR(child.screenPosition().y, 360, 0.01f);
    child.SetSize({90, 30});
    EXPECT_NEAR(child.size().x, 90, 0.01f);
}

TEST_F(UIFixture, CanvasesDrawBySortingOrder) {
    GameObject& overlay = UIFactory::CreateCanvas("Overlay", 10);
    // Made before the bottom image, so that the creation order of the images cannot give the
    // expected result by chance.
    Image& top = UIFactory::CreateImage("Top", overlay.transform(), {0.5f, 0.5f}, {}, {10, 10}, Color::red);
    Image& bottom = UIFactory::CreateImage("Bottom", root(), {0.5f, 0.5f}, {}, {10, 10}, Color::blue);
    const auto& elements = ui.Refresh();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].graphic, &bottom);
    EXPECT_EQ(elements[1].graphic, &top);
}
