/*
 * Tests text measuring, line breaking and the text widget built on them. The font tests need no
 * engine, while the widget test uses the fixture to read the draw list. Wrap widths are measured
 * from the font itself, so the expected breaks do not hang on fixed pixel widths.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

std::vector<std::string> Lines(std::string_view text, float size, float width) {
    Font& font = *Font::Default(false);
    std::vector<TextLine> lines;
    font.Layout(text, size, width, lines);
    std::vector<std::string> out;
    // A line's begin and end are byte offsets into the text, not letter counts, so they can cut
    // the string directly.
    for (const TextLine& l : lines) out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

}  // namespace

TEST(FontLayout, MeasuresByAdvanceAndKerning) {
    Font* font = Font::Default(false);
    ASSERT_NE(font, nullptr);
    // Kerning belongs to the pair and is added once between the two advances; here it is negative,
    // so the pair is narrower than its letters.
    const float ab = font->Advance('A', 40) + font->Kerning('A', 'V', 40) + font->Advance('V', 40);
    EXPECT_FLOAT_EQ(font->Measure("AV", 40).x, ab);
    EXPECT_LT(font->Kerning('A', 'V', 40), 0);  // DejaVu pulls AV together
    EXPECT_FLOAT_EQ(font->Measure("AV", 80).x, ab * 2);
    EXPECT_FLOAT_EQ(font->Measure("a\nb", 40).y, font->lineHeight(40) * 2);
    EXPECT_FLOAT_EQ(font->Measure("ab  ", 40).x, font->Measure("ab", 40).x);  // trailing spaces are free
    Font* bold = Font::Default(true);
    ASSERT_NE(bold, nullptr);
    EXPECT_GT(bold->Measure("Play", 40).x, font->Measure("Play", 40).x);
}

TEST(FontLayout, WrapsAtWordsAndBreaksLongWords) {
    Font& font = *Font::Default(false);
    const float word = font.Measure("tap", 20).x;
    const float twoWords = font.Measure("tap tap", 20).x;
    // The line is exactly as wide as two words. The space after them stays on the line but does
    // not count against the width, or the second word would not fit; 0.1 less pushes it down.
    EXPECT_EQ(Lines("tap tap tap", 20, twoWords), (std::vector<std::string>{"tap tap ", "tap"}));
    EXPECT_EQ(Lines("tap tap tap", 20, twoWords - 0.1f), (std::vector<std::string>{"tap ", "tap ", "tap"}));
    EXPECT_EQ(Lines("tap   tap", 20, word), (std::vector<std::string>{"tap   ", "tap"}));
    // A word wider than the line is broken between letters, here after the three that fit.
    EXPECT_EQ(Lines("taptap", 20, word), (std::vector<std::string>{"tap", "tap"}));
    EXPECT_EQ(Lines("one\n\ntwo", 20, 0), (std::vector<std::string>{"one", "", "two"}));
    // Empty text still yields one line, and the blank line between two newlines above is kept as
    // well.
    EXPECT_EQ(Lines("", 20, 100), (std::vector<std::string>{""}));
    EXPECT_EQ(Lines("tap tap", 20, 0), (std::vector<std::string>{"tap tap"}));  // no width: no wrapping
    // Multi-byte letters stay whole.
    EXPECT_EQ(Lines("ééé", 20, font.Measure("é", 20).x * 1.5f), (std::vector<std::string>{"é", "é", "é"}));
}

TEST(FontLayout, MalformedUtf8ReadsAsReplacement) {
    const std::string bad = "a\xC3";
    size_t i = 1;
    // 0xC3 opens a two-byte sequence, but the string ends there. The index must still move on by
    // one, to the end of the string, or a loop over the text would not finish.
    EXPECT_EQ(Font::NextCodepoint(bad, i), 0xFFFDu);
    EXPECT_EQ(i, 2u);
    EXPECT_GT(Font::Default(false)->Measure(bad, 20).x, 0);
}

TEST_F(UIFixture, TextWrapsInItsRectAndDrawsGlyphs) {
    Text& text = UIFactory::CreateText("Hint", root(), {0.5f, 0.5f}, {}, {200, 200}, "Drag here to look around", 30);
    EXPECT_GT(text.lines().size(), 1u);
    EXPECT_NEAR(text.preferredHeight(), text.font()->lineHeight(30) * static_cast<float>(text.lines().size()), 0.01f);
    // The preferred width is that of the unwrapped text, so it can exceed the 200 units the text
    // wraps in.
    EXPECT_GT(text.preferredWidth(), 200);
    // Fields are changed directly, and the next read lays the text out again without a frame in
    // between.
    text.wrap = false;
    EXPECT_EQ(text.lines().size(), 1u);
    text.text = "Hi";
    const DrawList2D& list = ui.BuildDrawList();
    EXPECT_EQ(list.vertices().size(), 8u);  // two glyph quads
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].texture, text.font()->atlas());
    text.outline = true;
    // The outline draws each glyph nine times, itself and eight copies: 8 x 9 = 72 vertices.
    EXPECT_EQ(ui.BuildDrawList().vertices().size(), 8u * 9);
}
