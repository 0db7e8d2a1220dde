/*
 * Exercises colour parsing, conversion between float and byte colours, HSV and gamma round trips,
 * and a 32-bit layer mask with its name table. Colours and masks are plain values that each check
 * builds from literals. The layer names are different: they sit behind static methods, so a name
 * set in one test stays visible to later ones until it is replaced.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"

using namespace eng;

TEST(Color, FromHexParsesBothForms) {
    const auto orange = Color::FromHex("#FF8000");
    ASSERT_TRUE(orange.has_value());
    // 0x80 is 128, so green is 128/255, about 0.502 and not exactly 0.5. Six digits leave alpha at
    // 1.
    EXPECT_EQ(*orange, (Color{1, 128 / 255.0f, 0, 1}));
    const auto tinted = Color::FromHex("#0a0B0c80");
    ASSERT_TRUE(tinted.has_value());
    EXPECT_EQ(Color32(*tinted), (Color32{10, 11, 12, 128}));
}

TEST(Color, FromHexRejectsMalformedText) {
    // "#-1FFFF" and "#FF 000" have the right length, so a length check alone is not enough: a
    // lenient number parser could accept the sign or the space.
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#GG0000", "#FF8000F", "#FF8000FF00", " #FF8000", "#FF 000",
                            "#-1FFFF", "red"})
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << '"' << bad << '"';
}

TEST(Color, Color32ConversionClampsAndRounds) {
    // 1.2 clamps to 255, -0.1 clamps to 0, and 0.5 * 255 = 127.5 rounds up to 128.
    const Color32 bytes = Color{1.2f, -0.1f, 0.5f, 1};
    EXPECT_EQ(bytes, (Color32{255, 0, 128, 255}));
    const Color back = Color32{255, 0, 51, 0};
    EXPECT_EQ(back, (Color{1, 0, 0.2f, 0}));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 2), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, -1), Color::black);
}

TEST(Color, HsvRoundTripAndGamma) {
    for (Color c : {Color::red, Color::yellow, Color{0.2f, 0.4f, 0.9f, 1}, Color::gray}) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        // Gray has no saturation and so no meaningful hue, which is why the rebuilt colour is
        // compared and not h, s and v.
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << h << " " << s << " " << v;
    }
    EXPECT_NEAR(Color::gray.linear().r, 0.21404f, 1e-4f);
    EXPECT_NEAR(Color::gray.linear().gamma().r, 0.5f, 1e-5f);
}

TEST(LayerMask, BitOperations) {
    // Layers run from 0 to 31, so 40 and -1 add nothing and bits 0 and 4 remain.
    const LayerMask mask = LayerMask::GetMask({0, 4, 40, -1});
    EXPECT_EQ(mask.value, 0b10001u);
    EXPECT_TRUE(mask.Contains(4));
    EXPECT_FALSE(mask.Contains(3));
    // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so the range has
    // to be checked before the shift.
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_EQ((mask | LayerMask{1 << 9}).value, 0b10001u | (1u << 9));
    EXPECT_EQ((mask & LayerMask{1 << 4}).value, 1u << 4);
    EXPECT_TRUE((~mask).Contains(31));
    EXPECT_FALSE((~mask).Contains(0));
    const LayerMask all = -1;
    EXPECT_TRUE(all.Contains(31));
}

TEST(LayerMask, NameTable) {
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(99), "");

    ASSERT_TRUE(LayerMask::SetLayerName(8, "Player"));
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    // The unknown name adds no bit, in particular not the one a -1 lookup result might produce.
    EXPECT_EQ(LayerMask::GetMask({"Player", "UI", "Missing"}).value, (1u << 8) | (1u << 5));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Overflow"));
    // The table outlives this test, so "Player" is taken off layer 8 before leaving.
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}
