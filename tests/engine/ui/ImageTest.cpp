/*
 * Tests the geometry that UI images add to the draw list, and the pixels of the built-in sprites.
 * The image tests change fields on a widget, rebuild the list and measure its triangles, texture
 * coordinates or packed colour. The fixture's 1920x1080 screen has a canvas scale of 1, so sizes
 * in canvas units are also pixels. List y runs down, so a widget at the bottom of the screen ends
 * at row 1080.
 */
#include <cmath>

#include "UIFixture.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// Area covered by the list's triangles, in pixels.
float CoveredArea(const DrawList2D& list) {
    float area = 0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    // Testing i + 2 against the size, rather than i against size - 2, keeps an empty list from
    // wrapping the unsigned subtraction. The absolute cross product makes winding irrelevant, but
    // overlapping triangles count twice.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vertex2D &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

float CoveredArea(const DrawList2D& list, float minX, float maxX, float minY, float maxY) {
    // Only used on fans whose triangles lie in one quadrant each.
    float area = 0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vertex2D &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        // The centroid decides for the whole triangle; nothing is clipped, so one that straddled
        // the bounds would count fully or not at all.
        const float cx = (a.x + b.x + c.x) / 3, cy = (a.y + b.y + c.y) / 3;
        if (cx < minX || cx > maxX || cy < minY || cy > maxY) continue;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace

TEST_F(UIFixture, RadialFillCoversItsShareFromTheOrigin) {
    Image& image = UIFactory::CreateImage("Timer", root(), {0, 0}, {0, 0}, {200, 100}, Color::white);
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = 2;  // top
    struct Case {
        float amount;
        float share;
    };
    // The sweep is measured as if the rect were a square. An eighth reaches the top-right corner
    // of the 200x100 image and covers a 100 by 50 triangle, 2500 or 1/8 of the area, where a true
    // 45 degree ray would cover only 1250.
    for (const Case c : {Case{0, 0}, Case{0.125f, 0.125f}, Case{0.25f, 0.25f}, Case{0.625f, 0.625f}, Case{1, 1}}) {
        image.fillAmount = c.amount;
        EXPECT_NEAR(CoveredArea(ui.BuildDrawList()), 200 * 100 * c.share, 1.0f) << c.amount;
    }
    // Area follows the angle exactly at eighths; clockwise from the top, a quarter is the top-right quadrant (list y runs down: rows 980..1030).
    image.fillAmount = 0.25f;
    const DrawList2D& list = ui.BuildDrawList();
    EXPECT_NEAR(CoveredArea(list, 100, 200, 980, 1030), 5000, 1.0f);
    image.fillClockwise = false;
    // Anticlockwise from the top, the same quarter falls in the top-left quadrant, x 0 to 100.
    EXPECT_NEAR(CoveredArea(ui.BuildDrawList(), 0, 100, 980, 1030), 5000, 1.0f);
}

TEST_F(UIFixture, HorizontalAndVerticalFillTrimGeometryAndUv) {
    Image& bar = UIFactory::CreateImage("Bar", root(), {0, 0}, {0, 0}, {400, 20}, Color::white, "Circle");
    bar.type = ImageType::Filled;
    // No method or origin is set, so this relies on the defaults: horizontal, from the left. A
    // quarter of 400 is 100.
    bar.fillAmount = 0.25f;
    const DrawList2D& list = ui.BuildDrawList();
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_FLOAT_EQ(list.vertices()[1].x - list.vertices()[0].x, 100);
    // u is cut by the same share as the width, so the sprite is cropped and not squeezed.
    EXPECT_FLOAT_EQ(list.vertices()[1].u, 0.25f);
    bar.fillOrigin = 1;  // from the right
    // The filled 100 units now end at the right edge, so the left edge moves to 400 - 100 = 300.
    EXPECT_FLOAT_EQ(ui.BuildDrawList().vertices()[0].x, 300);
    bar.fillMethod = FillMethod::Vertical;
    bar.fillOrigin = 0;
    bar.fillAmount = 0.5f;
    const auto& v = ui.BuildDrawList().vertices();
    EXPECT_FLOAT_EQ(v[0].y, 1070);  // top edge halfway up the 20-unit bar
    EXPECT_FLOAT_EQ(v[3].y, 1080);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
}

TEST_F(UIFixture, SlicedKeepsCornersAndNativeSizeAndGroupAlpha) {
    Image& panel = UIFactory::CreateImage("Panel", root(), {0, 0}, {0, 0}, {300, 200}, Color::white, "RoundedRect");
    // The factory picked this type for the sprite by itself; the quad count below depends on it.
    ASSERT_EQ(panel.type, ImageType::Sliced);
    const auto& v = ui.BuildDrawList().vertices();
    ASSERT_EQ(v.size(), 36u);                 // nine quads
    EXPECT_FLOAT_EQ(v[1].x - v[0].x, 28);     // the corner keeps its 28 texture pixels
    panel.SetNativeSize();
    EXPECT_EQ(panel.rectTransform()->size(), Vector2(64, 64));

    panel.type = ImageType::Simple;
    panel.color = {1, 1, 1, 0.5f};
    panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    // Alpha sits in the top byte. The product is 63.75, so the expected 64 also requires rounding
    // instead of truncation.
    EXPECT_EQ(ui.BuildDrawList().vertices()[0].rgba >> 24, 64u);  // 0.5 x 0.5 of 255
}

TEST(ProceduralSprites, EveryBuiltInShapeIsDrawn) {
    for (const char* name : {"RoundedRect", "RoundedRectSmall", "Pill", "Circle", "Ring", "Arrow", "Play", "Pause", "Gear",
                             "Home", "Star", "Lock", "Check", "Close", "Plus", "Minus", "Heart", "Back"}) {
        auto sprite = Sprite::Find(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(Sprite::Find(name), sprite);  // drawn once, then shared
        const Texture& t = *sprite->texture();
        int covered = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) covered += (t.GetPixel(x, y) >> 24) > 128;
        const float share = static_cast<float>(covered) / static_cast<float>(t.width() * t.height());
        // The bounds catch a blank texture and a completely filled one, while leaving room for
        // shapes that nearly fill their square.
        EXPECT_GT(share, 0.04f) << name;
        EXPECT_LT(share, 0.999f) << name;
    }
    const auto circle = Sprite::Find("Circle");
    EXPECT_EQ(circle->texture()->GetPixel(64, 64) >> 24, 255u);
    EXPECT_EQ(circle->texture()->GetPixel(0, 0) >> 24, 0u);
    EXPECT_FALSE(Sprite::Find("NoSuchSprite"));
}
