/*
 * Loads TrueType faces with stb_truetype, measures and wraps UTF-8 text, and rasterises glyphs
 * into one atlas texture. Metrics stay in font units and are scaled by size / unitsPerEm_ when
 * asked for, while bitmaps are cached by code point and whole pixel size. Layout builds on
 * NextCodepoint, Advance and Kerning; GetGlyph packs into a CPU copy of the atlas and marks it
 * dirty. FlushAtlas must follow the GetGlyph calls for new glyphs to reach the texture.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {

struct Font::Face {
    stbtt_fontinfo info;
};

namespace {
constexpr const char* FONT_DIRECTORY = "/usr/share/fonts/truetype/dejavu/";
constexpr uint32_t REPLACEMENT = 0xFFFD;

std::filesystem::path& ShippedDirectory() {
    static std::filesystem::path directory;
    return directory;
}
}  // namespace

void Font::SetDirectory(std::filesystem::path directory) { ShippedDirectory() = std::move(directory); }

Font* Font::Default(bool bold) {
    static std::unique_ptr<Font> fonts[2];
    static bool tried[2] = {false, false};
    const int i = bold ? 1 : 0;
    if (!tried[i]) {
        // Set before loading, so a missing file is tried and logged once, not on every call; a
        // later SetDirectory cannot change this slot.
        tried[i] = true;
        const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        std::string error;
        if (!ShippedDirectory().empty()) fonts[i] = Load((ShippedDirectory() / name).string(), error);
        if (!fonts[i]) fonts[i] = Load(std::string(FONT_DIRECTORY) + name, error);
        if (!fonts[i]) Log::Error(error, " (install fonts-dejavu-core); text will not be drawn");
    }
    return fonts[i].get();
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot open the font";
        return nullptr;
    }
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto face = std::make_unique<Face>();
    const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, data.data(), offset)) {
        error = path + ": not a TrueType font";
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(data), std::move(face)));
}

Font::Font(std::vector<uint8_t> data, std::unique_ptr<Face> face) : data_(std::move(data)), face_(std::move(face)) {
    // The face keeps a pointer into the data; the vector's buffer moved with it unchanged.
    face_->info.data = data_.data();
    // Mapping one em to one pixel gives 1 / units per em, so the inverse recovers the units: a
    // scale of 1/2048 gives 2048.
    unitsPerEm_ = 1 / stbtt_ScaleForMappingEmToPixels(&face_->info, 1);
    stbtt_GetFontVMetrics(&face_->info, &ascent_, &descent_, &lineGap_);
    for (uint32_t cp = 0; cp < CACHED_CODEPOINTS; ++cp) {
        const int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(cp));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
        latinGlyphs_.push_back(glyph);
        latinAdvances_.push_back(advance);
    }
    atlasPixels_.assign(static_cast<size_t>(ATLAS_SIZE * ATLAS_SIZE * 4), 0);
    // Colour stays white throughout and only alpha carries glyph coverage, so linear filtering at
    // an edge blends transparency without pulling in a dark fringe.
    for (size_t i = 0; i < atlasPixels_.size(); i += 4) atlasPixels_[i] = atlasPixels_[i + 1] = atlasPixels_[i + 2] = 255;
    atlasTexture_ = Texture::Create(ATLAS_SIZE, ATLAS_SIZE, atlasPixels_.data(), TextureFilter::Linear);
}

Font::~Font() = default;

float Font::ascent(float size) const { return static_cast<float>(ascent_) * size / unitsPerEm_; }
float Font::descent(float size) const { return static_cast<float>(descent_) * size / unitsPerEm_; }
// descent_ is negative, so subtracting it adds the depth below the baseline: with ascent 1900,
// descent -500, gap 0 and 2048 units per em, size 20 gives 2400 * 20 / 2048, about 23.4.
float Font::lineHeight(float size) const {
    return static_cast<float>(ascent_ - descent_ + lineGap_) * size / unitsPerEm_;
}

int Font::GlyphIndex(uint32_t codepoint) const {
    return codepoint < CACHED_CODEPOINTS ? latinGlyphs_[codepoint] : stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
}

float Font::Advance(uint32_t codepoint, float size) const {
    int advance = 0, bearing = 0;
    if (codepoint < CACHED_CODEPOINTS) advance = latinAdvances_[codepoint];
    else stbtt_GetGlyphHMetrics(&face_->info, GlyphIndex(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * size / unitsPerEm_;
}

// Zero for previous means the start of a line, with no pair to kern. Pairs are cached in font
// units, so one entry serves all sizes; even const measuring writes to this cache.
float Font::Kerning(uint32_t previous, uint32_t next, float size) const {
    if (previous == 0) return 0;
    const uint64_t pair = static_cast<uint64_t>(previous) << 32 | next;
    auto found = kerning_.find(pair);
    if (found == kerning_.end())
        found = kerning_.emplace(pair, stbtt_GetGlyphKernAdvance(&face_->info, GlyphIndex(previous), GlyphIndex(next))).first;
    return static_cast<float>(found->second) * size / unitsPerEm_;
}

// The caller must keep index below text.size(), as the first byte is read unchecked.
uint32_t Font::NextCodepoint(std::string_view text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t first = byte(index++);
    if (first < 0x80) return first;
    // The lead byte sets how many bytes follow, and -1 marks a stray continuation byte. For C3 A9,
    // extra is 1, the mask 0x1F leaves 3, and 3 << 6 | 0x29 is 0xE9.
    int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
    if (extra < 0 || index + static_cast<size_t>(extra) > text.size()) return REPLACEMENT;
    uint32_t cp = first & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const uint8_t next = byte(index);
        // The offending byte is not consumed, so the next call decodes it afresh as a possible
        // lead byte.
        if ((next & 0xC0) != 0x80) return REPLACEMENT;
        cp = cp << 6 | (next & 0x3F);
        ++index;
    }
    return cp;
}

void Font::Layout(std::string_view text, float size, float wrapWidth, std::vector<TextLine>& lines) const {
    lines.clear();
    TextLine line;
    float pen = 0;            // width so far, spaces included
    uint32_t previous = 0;
    uint32_t breakAt = 0;     // byte after the last space on this line, 0 for none
    float widthAtBreak = 0;   // width up to that space, excluding it
    size_t i = 0;
    auto finish = [&](uint32_t end, float width) {
        line.end = end;
        line.width = width;
        lines.push_back(line);
    };
    while (i < text.size()) {
        const uint32_t start = static_cast<uint32_t>(i);
        const uint32_t cp = NextCodepoint(text, i);
        if (cp == '\n') {
            // breakAt equal to start means the line ends in spaces, so the width before them is
            // used. For "ab" 20 wide and then two spaces, both leave widthAtBreak at 20.
            finish(start, breakAt == start ? widthAtBreak : pen);
            line = {static_cast<uint32_t>(i), 0, 0};
            pen = 0;
            previous = breakAt = 0;
            continue;
        }
        const float advance = Advance(cp, size) + Kerning(previous, cp, size);
        if (cp == ' ') {
            if (breakAt != start) widthAtBreak = pen;  // a run of spaces keeps the first's width
            pen += advance;
            breakAt = static_cast<uint32_t>(i);
            previous = cp;
            continue;
        }
        // Requiring an earlier character on this line lets one wider than wrapWidth stand alone;
        // without that, the same character would be retried on new lines without end.
        if (wrapWidth > 0 && pen + advance > wrapWidth && start > line.begin) {
            if (breakAt > line.begin) {
                // Back up to the last space: the word moves to the next line.
                finish(breakAt, widthAtBreak);
                while (breakAt < text.size() && text[breakAt] == ' ') ++breakAt;
                i = breakAt;
                line = {breakAt, 0, 0};
            } else {
                finish(start, pen);
                line = {start, 0, 0};
                i = start;
            }
            pen = 0;
            previous = breakAt = 0;
            continue;
        }
        pen += advance;
        previous = cp;
    }
    // The last line is added even when empty, so empty text, or text ending in a newline, still
    // counts a line in Measure.
    finish(static_cast<uint32_t>(text.size()), breakAt == text.size() ? widthAtBreak : pen);
}

Vector2 Font::Measure(std::string_view text, float size, float wrapWidth) const {
    std::vector<TextLine> lines;
    Layout(text, size, wrapWidth, lines);
    float width = 0;
    for (const TextLine& l : lines) width = std::max(width, l.width);
    return {width, lineHeight(size) * static_cast<float>(lines.size())};
}

// Fills the atlas in shelves, left to right, each new one starting below the tallest glyph of the
// last. The spare pixel keeps neighbours apart under linear filtering. At shelfX_ 1000 a width of
// 30 needs 1031, past 1024, so it goes to the next shelf.
bool Font::Pack(int width, int height, int& x, int& y) {
    if (shelfX_ + width + 1 > ATLAS_SIZE) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + 1 > ATLAS_SIZE || width + 2 > ATLAS_SIZE) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

// Clearing the map also ends the life of references GetGlyph has returned, so callers must not
// hold one across a call that may rebuild.
void Font::ClearAtlas() {
    glyphs_.clear();
    for (size_t i = 3; i < atlasPixels_.size(); i += 4) atlasPixels_[i] = 0;
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    atlasDirty_ = true;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint64_t key = static_cast<uint64_t>(codepoint) << 16 | static_cast<uint64_t>(pixelSize);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const float scale = static_cast<float>(pixelSize) / unitsPerEm_;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face_->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    Glyph glyph{{}, {static_cast<float>(x0), static_cast<float>(y0)}, {static_cast<float>(w), static_cast<float>(h)}};
    int ax = 0, ay = 0;
    if (w > 0 && h > 0) {
        if (!Pack(w, h, ax, ay)) {
            // Full: start over. Glyphs already drawn this frame may show wrong for one frame.
            Log::Warning("font atlas full; rebuilding it");
            ClearAtlas();
            // Failing on an empty atlas means the glyph is too large for the atlas itself; an
            // empty one is cached so that later requests do not rebuild again.
            if (!Pack(w, h, ax, ay)) return glyphs_[key] = Glyph{};
        }
        std::vector<uint8_t> bitmap(static_cast<size_t>(w * h));
        stbtt_MakeCodepointBitmap(&face_->info, bitmap.data(), w, h, w, scale, scale, static_cast<int>(codepoint));
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column)
                atlasPixels_[static_cast<size_t>(((ay + row) * ATLAS_SIZE + ax + column) * 4 + 3)] =
                    bitmap[static_cast<size_t>(row * w + column)];
        atlasDirty_ = true;
        const float size = ATLAS_SIZE;
        glyph.uv = {static_cast<float>(ax) / size, static_cast<float>(ay) / size, static_cast<float>(w) / size,
                    static_cast<float>(h) / size};
    }
    return glyphs_[key] = glyph;
}

// One upload covers however many glyphs were added, and a call with none added returns at once.
void Font::FlushAtlas() {
    if (!atlasDirty_) return;
    atlasTexture_->Update(atlasPixels_.data());
    atlasDirty_ = false;
}

}  // namespace eng
