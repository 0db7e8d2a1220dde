/*
 * Paints four cartoon faces in code and registers each as an unlit material under a "Face ..."
 * name. A painter function fills a pixel buffer with a background, lays shapes over it in order,
 * later ones covering earlier ones, and turns the buffer into a texture. FaceMaterial wraps one
 * such painter in a material, and RegisterNextBotFaces hands these wrappers to TemplateMaterial.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include "content/sandbox/SandboxParts.h"
#include "content/templates/TemplateData.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using eng::Color;

namespace {

constexpr int FACE_PIXELS = 256;

// Paints a face in coordinates 0..1 from the top-left, each shape blended by how much of the
// pixel it covers, so edges stay smooth when the face fills the screen.
class FacePainter {
public:
    // The buffer starts as zeros, so a coverage of 1 writes the plain background colour; the
    // background's alpha plays no part.
    explicit FacePainter(Color background) : rgba_(FACE_PIXELS * FACE_PIXELS * 4) {
        for (int i = 0; i < FACE_PIXELS * FACE_PIXELS; ++i) Put(i, background, 1);
    }

    // fromY and toY cut the ellipse along horizontal lines. As y grows downwards, fromY alone
    // keeps the lower part, which gives the grin and the smile their flat tops.
    void Ellipse(float cx, float cy, float rx, float ry, Color color, float fromY = 0, float toY = 1) {
        Shape(color, [=](float x, float y) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1 && y >= fromY && y <= toY;
        });
    }
    // The slope shears the box about its left edge x0: at 0.35, a box 0.2 wide has its right end
    // 0.07 lower than its left.
    void Box(float x0, float y0, float x1, float y1, Color color, float slope = 0) {
        Shape(color, [=](float x, float y) {
            const float shifted = y - slope * (x - x0);
            return x >= x0 && x <= x1 && shifted >= y0 && shifted <= y1;
        });
    }

    std::shared_ptr<eng::Texture> Finish() const { return eng::Texture::Create(FACE_PIXELS, FACE_PIXELS, rgba_.data()); }

private:
    template <class Inside>
    void Shape(Color color, Inside inside) {
        // Nine samples per pixel, at 1/6, 1/2 and 5/6 along each axis. With 3 hits an opaque
        // colour gets coverage 1/3; a pixel with none keeps what was there.
        constexpr int SAMPLES = 3;
        for (int py = 0; py < FACE_PIXELS; ++py)
            for (int px = 0; px < FACE_PIXELS; ++px) {
                int hits = 0;
                for (int sy = 0; sy < SAMPLES; ++sy)
                    for (int sx = 0; sx < SAMPLES; ++sx)
                        hits += inside((px + (sx + 0.5f) / SAMPLES) / FACE_PIXELS, (py + (sy + 0.5f) / SAMPLES) / FACE_PIXELS);
                if (hits) Put(py * FACE_PIXELS + px, color, color.a * hits / float(SAMPLES * SAMPLES));
            }
    }
    void Put(int pixel, Color color, float coverage) {
        uint8_t* p = &rgba_[static_cast<size_t>(pixel) * 4];
        const float channels[3] = {color.r, color.g, color.b};
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] + (channels[c] * 255 - p[c]) * coverage);
        p[3] = 255;
    }

    std::vector<uint8_t> rgba_;
};

constexpr Color INK{0.08f, 0.07f, 0.08f};
constexpr Color WHITE{0.98f, 0.98f, 0.96f};

std::shared_ptr<eng::Texture> PaintGrinner() {
    FacePainter face({1.0f, 0.84f, 0.22f});
    for (float x : {0.32f, 0.68f}) {
        face.Ellipse(x, 0.34f, 0.1f, 0.12f, INK);
        face.Ellipse(x + 0.03f, 0.31f, 0.035f, 0.035f, WHITE);
    }
    face.Ellipse(0.5f, 0.56f, 0.36f, 0.3f, INK, 0.58f);
    // Smaller than the ink ellipse and cut at 0.6 instead of 0.58, so an ink outline stays visible
    // around the white.
    face.Ellipse(0.5f, 0.57f, 0.32f, 0.25f, WHITE, 0.6f);
    for (float x = 0.26f; x < 0.76f; x += 0.08f) face.Box(x, 0.6f, x + 0.012f, 0.84f, INK);
    return face.Finish();
}

std::shared_ptr<eng::Texture> PaintScreamer() {
    FacePainter face({0.86f, 0.86f, 0.82f});
    for (float side : {-1.0f, 1.0f}) {
        face.Ellipse(0.5f + side * 0.18f, 0.36f, 0.08f, 0.11f, INK);
        face.Box(0.5f + side * 0.28f - 0.1f, 0.18f, 0.5f + side * 0.28f + 0.1f, 0.21f, INK, side * 0.35f);
    }
    face.Ellipse(0.5f, 0.7f, 0.14f, 0.2f, INK);
    face.Ellipse(0.5f, 0.76f, 0.09f, 0.1f, {0.75f, 0.12f, 0.15f});
    return face.Finish();
}

std::shared_ptr<eng::Texture> PaintSmiler() {
    FacePainter face({1.0f, 0.72f, 0.78f});
    for (float x : {0.33f, 0.67f}) {
        face.Ellipse(x, 0.38f, 0.045f, 0.06f, INK);
        face.Ellipse(x + (x < 0.5f ? -0.06f : 0.06f), 0.56f, 0.08f, 0.05f, {0.95f, 0.45f, 0.5f});
    }
    face.Ellipse(0.5f, 0.56f, 0.2f, 0.17f, INK, 0.62f);
    // Painted in the background pink, this hides the inside of the ink shape and leaves a curved
    // line, 0.04 thick at the bottom, so both pinks must change together. It starts at 0.62, just
    // below the cheeks, which end at 0.61.
    face.Ellipse(0.5f, 0.55f, 0.17f, 0.14f, {1.0f, 0.72f, 0.78f}, 0.62f);
    return face.Finish();
}

std::shared_ptr<eng::Texture> PaintStarer() {
    FacePainter face({0.55f, 0.62f, 0.74f});
    for (float x : {0.3f, 0.7f}) {
        face.Ellipse(x, 0.4f, 0.17f, 0.17f, INK);
        face.Ellipse(x, 0.4f, 0.15f, 0.15f, WHITE);
        face.Ellipse(x, 0.4f, 0.03f, 0.03f, INK);
    }
    face.Box(0.36f, 0.74f, 0.64f, 0.77f, INK);
    return face.Finish();
}

// One unlit material per face, painted the first time a bot of that kind is made.
template <std::shared_ptr<eng::Texture> (*paint)()>
std::shared_ptr<eng::Material> FaceMaterial() {
    auto material = eng::Material::Create(eng::ShaderKind::Unlit);
    material->SetMainTexture(paint());
    return material;
}

}  // namespace

void RegisterNextBotFaces() {
    // These pass functions, not finished materials, so TemplateMaterial decides when a face is
    // painted.
    TemplateMaterial::Register("Face Grinner", FaceMaterial<PaintGrinner>);
    TemplateMaterial::Register("Face Screamer", FaceMaterial<PaintScreamer>);
    TemplateMaterial::Register("Face Smiler", FaceMaterial<PaintSmiler>);
    TemplateMaterial::Register("Face Starer", FaceMaterial<PaintStarer>);
}
