#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class Texture;

// One laid-out line: a byte range of the text and its width in the layout's units.
struct TextLine {
    uint32_t begin = 0;
    uint32_t end = 0;
    float width = 0;
};

// A TrueType face (stb_truetype) with metrics at any size and a glyph atlas rasterised at the
// exact pixel sizes drawn, so text stays sharp at every canvas scale.
class Font {
public:
    struct Glyph {
        Rect uv;          // in the atlas, x, y at the top-left
        Vector2 offset;   // bitmap top-left from the pen on the baseline, pixels, y down
        Vector2 size;     // pixels
    };

    // DejaVu Sans, or DejaVu Sans Bold. Loaded on first use; nullptr (and one error logged)
    // when the font file is missing, in which case text measures as empty and draws nothing.
    static Font* Default(bool bold);
    // Where Default looks before the system's fonts: the fonts a game ships with itself.
    // Applies to defaults not loaded yet.
    static void SetDirectory(std::filesystem::path directory);
    // Nullptr with `error` set for a missing or unreadable file.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float ascent(float size) const;
    float descent(float size) const;  // negative: below the baseline
    float lineHeight(float size) const;
    float Advance(uint32_t codepoint, float size) const;
    float Kerning(uint32_t previous, uint32_t next, float size) const;

    // Breaks `text` into lines at newlines and, when wrapWidth > 0, before words that would not
    // fit (a word wider than the line is broken between letters). Trailing spaces do not count
    // towards a line's width.
    void Layout(std::string_view text, float size, float wrapWidth, std::vector<TextLine>& lines) const;
    Vector2 Measure(std::string_view text, float size, float wrapWidth = 0) const;

    // Rasterises the glyph at `pixelSize` into the atlas on first use.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    const Texture* atlas() const { return atlasTexture_.get(); }
    // Uploads glyphs added since the last call.
    void FlushAtlas();

    // Decodes one UTF-8 code point at `index` and moves past it; malformed bytes read as U+FFFD.
    static uint32_t NextCodepoint(std::string_view text, size_t& index);

private:
    struct Face;
    explicit Font(std::vector<uint8_t> data, std::unique_ptr<Face> face);
    bool Pack(int width, int height, int& x, int& y);
    void ClearAtlas();

    static constexpr int ATLAS_SIZE = 1024;
    static constexpr uint32_t CACHED_CODEPOINTS = 256;

    int GlyphIndex(uint32_t codepoint) const;

    std::vector<uint8_t> data_;
    std::unique_ptr<Face> face_;
    float unitsPerEm_ = 1;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    // Font-unit metrics of Latin-1, and kerning pairs as met: text is measured every frame.
    std::vector<int> latinGlyphs_, latinAdvances_;
    mutable std::unordered_map<uint64_t, int> kerning_;

    std::vector<uint8_t> atlasPixels_;
    std::shared_ptr<Texture> atlasTexture_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool atlasDirty_ = false;
};

}  // namespace eng
