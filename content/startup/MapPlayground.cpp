/*
 * Builds the playground map: a checked ground inside four walls, with cover, ramps, crates,
 * barrels and a ball, all parented to one "Level" object. The solid pieces are primitives paired
 * with a collider, mostly made from Block tables through AddBlock. BuildMapPlayground creates the
 * batch controller first, then light, fog and level, and after those the spawn point, camera and
 * post-processing. The player is placed from the spawn point's transform, and the sandbox is added
 * last.
 */
#include <cstdint>

#include "content/player/PlayerContent.h"
#include "content/sandbox/SandboxContent.h"
#include "content/startup/StartupContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/core/BatchUpdateController.h"

namespace {

// The walls are centred on this distance and are 1 thick, so their inner faces stand at 39.5.
constexpr float HALF_SIZE = 40;    // the play area is 80 m square
constexpr float WALL_HEIGHT = 3;

// One row of a level table. Position is the box's centre, euler is in degrees and scale is the
// full size, so an upright box resting on the ground has its y position at half its y scale.
struct Block {
    const char* name;
    eng::Color color;
    eng::Vector3 position, euler, scale;
};

// A solid box: a lit cube with a matching collider.
void AddBlock(const Block& block, eng::Transform& parent) {
    eng::MeshRenderer& r = eng::CreatePrimitive(eng::PrimitiveType::Cube, block.color, block.name, &parent);
    r.transform().SetPositionAndRotation(block.position, eng::Quaternion::Euler(block.euler));
    r.transform().SetLocalScale(block.scale);
    // Goes on the same object as the mesh, so the box collider takes the block's position, turn
    // and scale from one transform.
    r.gameObject().AddComponent<eng::BoxCollider>();
}

void AddGround(eng::Transform& parent) {
    eng::MeshRenderer& ground = eng::CreatePrimitive(eng::PrimitiveType::Cube, eng::Color::white, "Ground", &parent);
    ground.transform().SetPosition({0, -0.5f, 0});
    // That is 120 on a side, 20 beyond each wall line. The slab is 1 thick and centred at -0.5,
    // which puts its top at y 0, the level the other pieces are measured from.
    ground.transform().SetLocalScale({2 * HALF_SIZE + 40, 1, 2 * HALF_SIZE + 40});  // runs on past the walls into the fog
    ground.gameObject().AddComponent<eng::BoxCollider>();
    // Faint 2 m checks give the eye distance and speed.
    const eng::Color32 light = eng::Color{0.60f, 0.76f, 0.47f}, dark = eng::Color{0.54f, 0.70f, 0.42f};
    // A texture of 2 by 2 texels with four bytes each, in the order red, green, blue, alpha.
    uint8_t checks[2 * 2 * 4];
    for (int i = 0; i < 4; ++i) {
        // Texels 0 and 3 lie on one diagonal and 1 and 2 on the other, which makes a checkerboard
        // that repeats without a seam.
        const eng::Color32 c = (i == 0 || i == 3) ? light : dark;
        checks[i * 4] = c.r, checks[i * 4 + 1] = c.g, checks[i * 4 + 2] = c.b, checks[i * 4 + 3] = 255;
    }
    auto material = eng::Material::Create(eng::ShaderKind::Lit);
    // Nearest filtering keeps the edges of the checks sharp; blending between four texels would
    // smear them into a soft gradient.
    material->SetMainTexture(eng::Texture::Create(2, 2, checks, eng::TextureFilter::Nearest));
    // The tiling goes with the ground size: 120 units over 30 repeats is 4 per repeat, and two
    // texels per repeat make checks of 2. Change one and the other must follow.
    material->SetTextureScale(eng::Material::MAIN_TEXTURE, {30, 30});
    ground.SetSharedMaterial(material);
}

void AddWalls(eng::Transform& parent) {
    const eng::Color wall{0.86f, 0.84f, 0.80f};
    // The extra 1 closes the corners: 81 long reaches 40.5 either way, which is the outer face of
    // the neighbouring wall.
    const float length = 2 * HALF_SIZE + 1, y = WALL_HEIGHT / 2;
    // The two cover pieces run from -20 to -4 and from 4 to 20, which leaves a gap 8 wide in the
    // middle.
    const Block walls[] = {
        {"WallNorth", wall, {0, y, HALF_SIZE}, {}, {length, WALL_HEIGHT, 1}},
        {"WallSouth", wall, {0, y, -HALF_SIZE}, {}, {length, WALL_HEIGHT, 1}},
        {"WallEast", wall, {HALF_SIZE, y, 0}, {}, {1, WALL_HEIGHT, length}},
        {"WallWest", wall, {-HALF_SIZE, y, 0}, {}, {1, WALL_HEIGHT, length}},
        // A low cover line across the middle, with a gap to run through.
        {"CoverLeft", {0.70f, 0.72f, 0.78f}, {-12, 0.6f, 8}, {}, {16, 1.2f, 0.8f}},
        {"CoverRight", {0.70f, 0.72f, 0.78f}, {12, 0.6f, 8}, {}, {16, 1.2f, 0.8f}},
    };
    for (const Block& block : walls) AddBlock(block, parent);
}

// Ramps up to a raised deck, and a jump ramp on the open field.
void AddRamps(eng::Transform& parent) {
    const eng::Color ramp{0.98f, 0.72f, 0.30f}, deck{0.45f, 0.58f, 0.85f};
    // The deck's top is at y 3 and its near edge at z 16. DeckRamp is fitted to that: 10.6 long at
    // 17 degrees climbs about 3.1, so its middle plane runs from just under the ground at -0.1 up
    // to 3.0 and ends at about z 16. Changing the deck's height or place means working out the
    // ramp's angle, length and centre again.
    const Block blocks[] = {
        {"Deck", deck, {-22, 1.5f, 22}, {}, {12, 3, 12}},
        {"DeckRamp", ramp, {-22, 1.45f, 10.9f}, {-17, 0, 0}, {6, 0.4f, 10.6f}},
        {"SideRamp", ramp, {-10.9f, 1.45f, 22}, {0, 0, 17}, {10.6f, 0.4f, 6}},
        {"JumpRamp", ramp, {18, 0.9f, -14}, {-14, 35, 0}, {5, 0.4f, 8}},
        {"Plinth", deck, {20, 0.75f, 20}, {0, 20, 0}, {6, 1.5f, 6}},
    };
    for (const Block& block : blocks) AddBlock(block, parent);
}

void AddProps(eng::Transform& parent) {
    // The third crate is stacked: its centre at 1.5 puts its base at y 1, on top of the first two,
    // and it lies between them so that it rests on both.
    const Block crates[] = {
        {"Crate", {0.80f, 0.55f, 0.33f}, {-4, 0.5f, -6}, {0, 20, 0}, {1, 1, 1}},
        {"Crate", {0.80f, 0.55f, 0.33f}, {-5.2f, 0.5f, -5.4f}, {0, -8, 0}, {1, 1, 1}},
        {"Crate", {0.80f, 0.55f, 0.33f}, {-4.6f, 1.5f, -5.8f}, {0, 5, 0}, {1, 1, 1}},
        {"Crate", {0.93f, 0.42f, 0.32f}, {9, 0.75f, -4}, {0, 40, 0}, {1.5f, 1.5f, 1.5f}},
        {"Crate", {0.40f, 0.62f, 0.90f}, {-16, 1, -18}, {0, -25, 0}, {2, 2, 2}},
    };
    for (const Block& block : crates) AddBlock(block, parent);

    const eng::Vector3 barrels[] = {{6, 0.75f, 14}, {7.2f, 0.75f, 14.6f}, {-28, 0.75f, -6}, {26, 0.75f, 4}};
    for (const eng::Vector3& at : barrels) {
        eng::MeshRenderer& barrel = eng::CreatePrimitive(eng::PrimitiveType::Cylinder, {0.85f, 0.30f, 0.28f}, "Barrel", &parent);
        barrel.transform().SetPosition(at);
        barrel.transform().SetLocalScale({0.9f, 0.75f, 0.9f});
        // The height is given before scaling: 2 times the y scale of 0.75 is 1.5, so a barrel
        // centred at 0.75 reaches down to the ground.
        barrel.gameObject().AddComponent<eng::CapsuleCollider>().SetHeight(2);
    }
    eng::MeshRenderer& ball = eng::CreatePrimitive(eng::PrimitiveType::Sphere, {0.95f, 0.60f, 0.75f}, "Ball", &parent);
    ball.transform().SetPosition({2, 1, -10});
    ball.transform().SetLocalScale({2, 2, 2});
    ball.gameObject().AddComponent<eng::SphereCollider>();
}

}  // namespace

void BuildMapPlayground(eng::Scene& scene) {
    // Before anything that registers with it wakes.
    eng::GameObject::Create("BatchUpdateController").AddComponent<BatchUpdateController>();

    eng::RenderSettings& look = eng::RenderSettings::current();
    // Assigning through the reference resets the shared settings, so the fog distances must be set
    // after it.
    look = eng::RenderSettings{};
    look.fogStartDistance = 25;
    look.fogEndDistance = 110;

    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetRotation(eng::Quaternion::Euler(48, -35, 0));
    sun.AddComponent<eng::Light>();

    eng::Transform& level = eng::GameObject::Create("Level").transform();
    AddGround(level);
    AddWalls(level);
    AddRamps(level);
    AddProps(level);

    eng::GameObject& spawn = eng::GameObject::Create("SpawnPoint");
    // In line with the gap in the cover, at x 0.
    spawn.transform().SetPositionAndRotation({0, 1, -20}, eng::Quaternion::identity);

    AddMainCamera();
    eng::GameObject::Create("PostProcess").AddComponent<eng::PostProcessVolume>().profile->vignette.intensity = 0.25f;
    // Read back from the object, so moving the spawn point above moves the player too.
    PlacePlayer(spawn.transform().position(), spawn.transform().rotation());
    AddSandboxToPlayScene(scene);
}
