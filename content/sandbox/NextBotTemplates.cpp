/*
 * Registers four next bots as templates, each a face 2.2 metres square on a physics body.
 * RegisterNextBotTemplates walks the NEXT_BOTS table and ties each title to a build and an icon.
 * BuildNextBot puts the physics and entity components on the root, hangs the picture on child
 * joints, and asks FaceMaterial for the bot's material, which runs the row's painter on first use
 * and reuses the result afterwards.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/sandbox/FaceCamera.h"
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "content/sandbox/BotParts.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/services/AssetDatabase.h"
#include "game/characters/Entity.h"
#include "game/catalogue/CharacterData.h"
#include "game/world/CharacterTransient.h"

using eng::Color;

namespace {

constexpr int FACE_PIXELS = 256;
constexpr float FACE_SIZE = 2.2f;  // metres: a next bot towers over people

// Paints a face in coordinates 0..1 from the top-left, each shape blended by how much of the
// pixel it covers, so edges stay smooth when the face fills the screen.
class FacePainter {
public:
    // The vector is zero-filled first, which matters because Put blends with the old pixel value.
    explicit FacePainter(Color background) : rgba_(FACE_PIXELS * FACE_PIXELS * 4) {
        for (int i = 0; i < FACE_PIXELS * FACE_PIXELS; ++i) Put(i, background, 1);
    }

    void Ellipse(float cx, float cy, float rx, float ry, Color color, float fromY = 0, float toY = 1) {
        Shape(color, [=](float x, float y) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1 && y >= fromY && y <= toY;
        });
    }
    void Box(float x0, float y0, float x1, float y1, Color color, float slope = 0) {
        Shape(color, [=](float x, float y) {
            const float shifted = y - slope * (x - x0);
            return x >= x0 && x <= x1 && shifted >= y0 && shifted <= y1;
        });
    }

    std::shared_ptr<eng::Texture> Finish() const { return eng::Texture::Create(FACE_PIXELS, FACE_PIXELS, rgba_.data()); }

private:
    // Each shape tests the whole image, however small it is: 256 x 256 pixels by 9 samples makes
    // 589,824 calls of inside. That cost is what FaceMaterial's cache spares later bots.
    template <class Inside>
    void Shape(Color color, Inside inside) {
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
        // Moves each channel towards the new colour by the coverage and drops the fraction: a
        // green of 214 covered one third by INK's 17.85 comes to 148.6 and is stored as 148.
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
    face.Ellipse(0.5f, 0.57f, 0.32f, 0.25f, WHITE, 0.6f);
    // The teeth gaps start at 0.26 and step by 0.08 to 0.74, seven bars in all; the next, 0.82, is
    // past the limit.
    for (float x = 0.26f; x < 0.76f; x += 0.08f) face.Box(x, 0.6f, x + 0.012f, 0.84f, INK);
    return face.Finish();
}

std::shared_ptr<eng::Texture> PaintScreamer() {
    FacePainter face({0.86f, 0.86f, 0.82f});
    for (float side : {-1.0f, 1.0f}) {
        face.Ellipse(0.5f + side * 0.18f, 0.36f, 0.08f, 0.11f, INK);
        // The brows run from 0.12 to 0.32 and from 0.68 to 0.88. The slope changes sign with the
        // side, so each brow is higher at the end nearer the middle of the face.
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
    face.Ellipse(0.5f, 0.55f, 0.17f, 0.14f, {1.0f, 0.72f, 0.78f}, 0.62f);
    return face.Finish();
}

std::shared_ptr<eng::Texture> PaintStarer() {
    FacePainter face({0.55f, 0.62f, 0.74f});
    for (float x : {0.3f, 0.7f}) {
        // Order matters: the white disc covers all but a 0.02 rim of this ink one, and the pupil
        // goes on last.
        face.Ellipse(x, 0.4f, 0.17f, 0.17f, INK);
        face.Ellipse(x, 0.4f, 0.15f, 0.15f, WHITE);
        face.Ellipse(x, 0.4f, 0.03f, 0.03f, INK);
    }
    face.Box(0.36f, 0.74f, 0.64f, 0.77f, INK);
    return face.Finish();
}

// The title serves as template name, icon name, material cache key and the name of the
// CharacterData record, so renaming a row means renaming its record too.
struct NextBot {
    const char* title;
    std::shared_ptr<eng::Texture> (*paint)();
};

const NextBot NEXT_BOTS[] = {
    {"Grinner", PaintGrinner},
    {"Screamer", PaintScreamer},
    {"Smiler", PaintSmiler},
    {"Starer", PaintStarer},
};

// One unlit material per face, painted the first time a bot of that kind is made.
std::shared_ptr<eng::Material> FaceMaterial(const NextBot& bot) {
    static std::map<std::string, std::shared_ptr<eng::Material>> painted;
    // Indexing inserts an empty pointer for a new title, and the reference leads into the static
    // map, so the assignment below fills the cache. Bots of one title share the material: changing
    // it on one changes them all.
    std::shared_ptr<eng::Material>& material = painted[bot.title];
    if (!material) {
        material = eng::Material::Create(eng::ShaderKind::Unlit);
        material->SetMainTexture(bot.paint());
    }
    return material;
}

void BuildNextBot(eng::GameObject& root, const NextBot& bot) {
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(120);
    body.SetConstraints(16 | 32 | 64);
    root.AddComponent<Orvan::Kel::Portal::CharacterTransient>();
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.SetSize({FACE_SIZE, FACE_SIZE, 0.4f});
    // The root is at the feet, so the centre is half the height up, 1.1, and the box spans 0 to
    // 2.2.
    box.SetCenter({0, FACE_SIZE / 2, 0});
    auto& entity = root.AddComponent<Orvan::Kel::FPS::Entity>();
    entity.teamName = Orvan::Kel::FPS::TeamName::Enemy;
    entity.data = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CharacterData>(bot.title);

    eng::Transform& billboard = Joint(root.transform(), "Billboard", {});
    // This goes on the child while the collider and body stay on the root, so turning the
    // billboard turns the picture alone.
    billboard.gameObject().AddComponent<FaceCamera>();
    eng::Transform& rig = Joint(billboard, "Rig", {});
    // The quad faces -z; turned about, the face looks along the billboard's forward.
    eng::MeshRenderer& face = Part(rig, eng::PrimitiveType::Quad, Color::white, "Face", {0, FACE_SIZE / 2, 0.03f},
                                   {FACE_SIZE, FACE_SIZE, 1}, {0, 180, 0});
    face.SetSharedMaterial(FaceMaterial(bot));
    // The slab spans z -0.05 to 0.01, behind the quad at 0.03, and is 0.08 larger, which shows as
    // a 0.04 rim on each side.
    Part(rig, eng::PrimitiveType::Cube, INK, "Backing", {0, FACE_SIZE / 2, -0.02f}, {FACE_SIZE + 0.08f, FACE_SIZE + 0.08f, 0.06f});
    AddNextBotBrain(root, "Next Bot Actions");
    // Runs last, so that the joints and parts made above exist and get the layer as well.
    SetLayerRecursively(root, sandbox_layers::CHARACTER);
}

}  // namespace

void RegisterNextBotTemplates() {
    for (const NextBot& bot : NEXT_BOTS) {
        // Capturing by reference holds beyond the loop because bot refers to an element of the
        // static NEXT_BOTS table; a loop-local copy would be gone by the time of a later build.
        eng::Template::Register(bot.title, [&bot](eng::GameObject& root) { BuildNextBot(root, bot); });
        IconStudio::RegisterIcon(bot.title);
    }
}
