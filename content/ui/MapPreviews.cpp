/*
 * Paints small pictures of the maps in memory and registers them as sprites named "Preview ...",
 * with no image files involved. A Postcard describes one picture; it is either written out by hand
 * in RegisterMapPreviews or derived from a map's layout file by LayoutPostcard. Both kinds go
 * through RegisterPostcard, which paints the pixels, makes a texture and registers the sprite.
 * RegisterLayoutPreviews skips names that already exist, so the handmade pictures win when they
 * are registered first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/maps/MapBuilder.h"
#include "content/maps/MapLayout.h"
#include "content/ui/Screens.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/services/AssetError.h"
#include "engine/ui/Sprite.h"

namespace {

// LayoutPostcard takes its aspect ratio from these too, so block proportions follow a change of
// size.
constexpr int WIDTH = 384, HEIGHT = 216;

struct Shape {
    eng::Rect area;  // in fractions of the picture, y up
    eng::Color color;
};

// The sprite name is borrowed, so the string behind it must outlive the card. Shapes are listed
// back to front: a later one covers an earlier one.
struct Postcard {
    const char* sprite;
    eng::Color skyTop, skyHorizon, ground;
    float horizon;  // the ground's top, as a fraction of the height
    std::vector<Shape> shapes;
};

// A flat picture of the map: a sky fading to the horizon, the ground, and its landmarks as
// blocks in their own colours.
std::vector<uint8_t> Paint(const Postcard& card) {
    std::vector<uint8_t> rgba(WIDTH * HEIGHT * 4);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            // Samples at the pixel's centre and flips y, as row 0 is the top of the picture: there
            // v is about 0.998, and in row 215 about 0.002.
            const float u = (x + 0.5f) / WIDTH, v = 1 - (y + 0.5f) / HEIGHT;
            // The blend starts at the horizon and not at the bottom: with a horizon of 0.45, a v
            // of 0.725 gives (0.725 - 0.45) / 0.55 = 0.5, halfway between the two sky colours.
            eng::Color c = v < card.horizon ? card.ground
                                            : eng::Color::Lerp(card.skyHorizon, card.skyTop, (v - card.horizon) / (1 - card.horizon));
            // No early exit: the last shape that contains the point decides the colour.
            for (const Shape& shape : card.shapes)
                if (shape.area.Contains(eng::Vector2{u, v})) c = shape.color;
            const eng::Color32 pixel = c;
            uint8_t* p = &rgba[(y * WIDTH + x) * 4];
            p[0] = pixel.r, p[1] = pixel.g, p[2] = pixel.b, p[3] = 255;
        }
    return rgba;
}

void RegisterPostcard(const Postcard& card) {
    const std::vector<uint8_t> pixels = Paint(card);
    auto texture = eng::Texture::Create(WIDTH, HEIGHT, pixels.data());
    eng::Sprite::Register(std::make_shared<eng::Sprite>(card.sprite, texture, eng::Rect{0, 0, WIDTH, HEIGHT}));
}

// The map seen from its south edge: its sky, its widest ground and every other block standing
// on the horizon in its own colour, the nearer ones over the farther, heights to the same
// scale as widths.
Postcard LayoutPostcard(const std::string& sprite, const MapLayout& layout) {
    // The green and the 0.45 horizon are defaults; the green stays only when the layout has no
    // ground blocks.
    Postcard card{sprite.c_str(), layout.sky.top, layout.sky.horizon, {0.5f, 0.6f, 0.45f}, 0.45f, {}};
    const MapBlock* widest = nullptr;
    // Starting from -1 and 1 keeps the span at 2 or more, so the divisions by it below hold even
    // without ground.
    float minX = -1, maxX = 1;
    for (const MapBlock& block : layout.ground) {
        // Widest means the largest footprint, x times z; on a tie the first block stays.
        if (!widest || block.scale.x * block.scale.z > widest->scale.x * widest->scale.z) widest = &block;
        minX = std::min(minX, block.position.x - block.scale.x * 0.5f);
        maxX = std::max(maxX, block.position.x + block.scale.x * 0.5f);
    }
    if (widest) card.ground = widest->color;
    std::vector<const MapBlock*> standing;
    // Collects pointers into the layout, which outlives this call; the card itself copies colours
    // and numbers only.
    for (auto section : {&MapLayout::walls, &MapLayout::ramps, &MapLayout::decks, &MapLayout::props})
        for (const MapBlock& block : layout.*section) standing.push_back(&block);
    // Farthest first, since Paint lets later shapes cover earlier ones.
    std::sort(standing.begin(), standing.end(), [](const MapBlock* a, const MapBlock* b) { return a->position.z > b->position.z; });
    const float across = maxX - minX, aspect = float(WIDTH) / HEIGHT;
    for (const MapBlock* block : standing) {
        // Positions are block centres, so this is the height of the upper face; a block that does
        // not rise above 0 is left out.
        const float top = block->position.y + block->scale.y * 0.5f;
        if (top <= 0) continue;
        // Each block is drawn from the horizon up to its top, even one that floats. With minX -50
        // and a span of 100, a block at x 0, 10 wide and 9 high, starts at 0.45, is 0.1 wide and 9
        // / 100 * 16 / 9 = 0.16 high: 38.4 by 34.56 pixels, still 10 to 9.
        card.shapes.push_back({{(block->position.x - block->scale.x * 0.5f - minX) / across, card.horizon,
                                block->scale.x / across, top / across * aspect},
                               block->color});
    }
    return card;
}

const eng::Color SKY{0.45f, 0.66f, 0.92f}, HAZE{0.82f, 0.88f, 0.95f};

}  // namespace

// The catalogue's maps name these as their icons; they exist before it loads.
void RegisterMapPreviews() {
    // Areas are x, y, width, height. Order matters: in the town, the thin marks at x 0.495 must
    // follow the strip from 0.47 to 0.53 that they lie on.
    const Postcard cards[] = {
        {"Preview Playground", SKY, HAZE, {0.58f, 0.75f, 0.45f}, 0.45f,
         {{{0.08f, 0.45f, 0.84f, 0.06f}, {0.86f, 0.84f, 0.80f}},
          {{0.12f, 0.45f, 0.22f, 0.22f}, {0.45f, 0.58f, 0.85f}},
          {{0.30f, 0.45f, 0.14f, 0.08f}, {0.98f, 0.72f, 0.30f}},
          {{0.55f, 0.30f, 0.08f, 0.08f}, {0.80f, 0.55f, 0.33f}},
          {{0.64f, 0.30f, 0.10f, 0.10f}, {0.93f, 0.42f, 0.32f}},
          {{0.78f, 0.18f, 0.06f, 0.12f}, {0.85f, 0.30f, 0.28f}}}},
        {"Preview Harbor", SKY, HAZE, {0.16f, 0.38f, 0.62f}, 0.5f,
         {{{0.0f, 0.0f, 0.62f, 0.34f}, {0.62f, 0.62f, 0.60f}},
          {{0.08f, 0.34f, 0.12f, 0.14f}, {0.85f, 0.2f, 0.2f}},
          {{0.22f, 0.34f, 0.12f, 0.10f}, {0.25f, 0.55f, 0.40f}},
          {{0.40f, 0.34f, 0.10f, 0.18f}, {0.35f, 0.45f, 0.75f}},
          {{0.76f, 0.34f, 0.05f, 0.08f}, {0.95f, 0.95f, 0.93f}},
          {{0.76f, 0.42f, 0.05f, 0.08f}, {0.85f, 0.2f, 0.2f}},
          {{0.76f, 0.50f, 0.05f, 0.08f}, {0.95f, 0.95f, 0.93f}},
          {{0.76f, 0.58f, 0.05f, 0.08f}, {0.85f, 0.2f, 0.2f}},
          {{0.62f, 0.0f, 0.38f, 0.34f}, {0.20f, 0.44f, 0.68f}}}},
        {"Preview Town", {0.30f, 0.42f, 0.72f}, {0.96f, 0.74f, 0.56f}, {0.33f, 0.34f, 0.36f}, 0.4f,
         {{{0.02f, 0.40f, 0.16f, 0.30f}, {0.93f, 0.78f, 0.62f}},
          {{0.20f, 0.40f, 0.12f, 0.44f}, {0.72f, 0.80f, 0.90f}},
          {{0.34f, 0.40f, 0.10f, 0.22f}, {0.90f, 0.66f, 0.62f}},
          {{0.58f, 0.40f, 0.12f, 0.50f}, {0.80f, 0.72f, 0.88f}},
          {{0.72f, 0.40f, 0.14f, 0.28f}, {0.78f, 0.86f, 0.70f}},
          {{0.88f, 0.40f, 0.10f, 0.36f}, {0.95f, 0.90f, 0.70f}},
          {{0.47f, 0.0f, 0.06f, 0.40f}, {0.40f, 0.41f, 0.43f}},
          {{0.495f, 0.05f, 0.01f, 0.06f}, {0.95f, 0.92f, 0.75f}},
          {{0.495f, 0.18f, 0.01f, 0.05f}, {0.95f, 0.92f, 0.75f}},
          {{0.495f, 0.29f, 0.01f, 0.04f}, {0.95f, 0.92f, 0.75f}}}},
    };
    for (const Postcard& card : cards) RegisterPostcard(card);
}

void RegisterLayoutPreviews(const std::filesystem::path& dataDirectory) {
    std::error_code ec;
    // With the error code overload, a folder that is missing yields an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory / MAP_LAYOUT_FOLDER, ec)) {
        if (entry.path().extension() != ".json") continue;
        // A file "island.json" gives "Preview island"; this local also keeps the card's borrowed
        // name alive until the sprite is registered.
        const std::string sprite = "Preview " + entry.path().stem().string();
        // Checked before the file is read, so a picture that exists is neither replaced nor
        // painted again.
        if (eng::Sprite::Find(sprite)) continue;
        try {
            RegisterPostcard(LayoutPostcard(sprite, ReadMapLayoutLook(entry.path())));
        } catch (const eng::AssetError&) {
            // Opening the map reports its layout's problem; a catalogue naming the preview, the
            // missing preview.
        }
    }
}
