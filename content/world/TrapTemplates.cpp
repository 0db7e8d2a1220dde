/*
 * Builds three traps from primitive parts, colliders and a trap component, and registers each
 * under one name twice: as a template that makes the object, and as a map placeable whose fields
 * come from a layout. On placing, the fields are copied over the component that the builder added,
 * so both sides must agree on where it sits: on the root for the laser and the ramp, on a child
 * block for the spikes.
 */
#include <string>
#include <vector>

#include "content/maps/MapPlaceables.h"
#include "content/sandbox/SandboxParts.h"
#include "content/world/WorldContent.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/core/GameLayers.h"
#include "game/core/GameUtility.h"
#include "game/world/LaserTrap.h"
#include "game/world/SpeedRamp.h"
#include "game/world/SpikeTrap.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

const Color POST{0.22f, 0.23f, 0.26f}, BEAM{1.0f, 0.12f, 0.1f, 0.85f}, PAD{0.15f, 0.85f, 0.95f};
const Color STRIPE{0.98f, 0.9f, 0.2f}, BLOCK{0.35f, 0.33f, 0.36f}, SPIKE{0.8f, 0.8f, 0.84f};

// The lookup from a touched collider goes through its body, so every trap has one; kinematic,
// so nothing knocks it off its place or its path.
void AddKinematicBody(eng::GameObject& trap) {
    auto& body = trap.AddComponent<eng::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
}

// Solid unless asked otherwise.
eng::BoxCollider& AddBox(eng::GameObject& object, Vector3 size, bool trigger = false) {
    auto& box = object.AddComponent<eng::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

// A glowing beam between two posts, 4 m wide, its root on the ground.
void BuildLaserGate(eng::GameObject& root) {
    Transform& t = root.transform();
    AddKinematicBody(root);
    root.AddComponent<LaserTrap>();
    // The posts' inner faces lie at x = -2 and 2, just where the 4 m beams end.
    for (float x : {-2.1f, 2.1f}) Part(t, PrimitiveType::Cube, POST, "Post", {x, 1, 0}, {0.2f, 2, 0.2f});
    for (float y : {0.5f, 1.0f, 1.5f}) {
        eng::MeshRenderer& beam = Part(t, PrimitiveType::Cube, BEAM, "Beam", {0, y, 0}, {4, 0.06f, 0.06f});
        beam.material()->SetColor(eng::Material::EMISSION_COLOR, {1.0f, 0.1f, 0.05f});
    }
    // One solid sheet over the beams, so nothing slips between them.
    eng::GameObject& sheet = eng::GameObject::Create("LaserSheet", &t);
    sheet.tag = std::string(GameUtility::LASER);
    sheet.transform().SetLocalPosition({0, 1, 0});
    // Centred at y = 1 and 1.2 m high, the sheet spans 0.4 to 1.6, a little past the lowest and
    // highest beams at 0.5 and 1.5.
    AddBox(sheet, {4, 1.2f, 0.1f});
}

// A low pad with arrows, launching along its forward axis.
void BuildSpeedRamp(eng::GameObject& root) {
    Transform& t = root.transform();
    AddKinematicBody(root);
    root.AddComponent<SpeedRamp>();
    eng::MeshRenderer& pad = Part(t, PrimitiveType::Cube, PAD, "RampPad", {0, 0.05f, 0}, {3, 0.1f, 3});
    pad.gameObject().tag = std::string(GameUtility::SPEEDRAMP);
    // The pad is already scaled to 3 by 0.1 by 3, and the collider scales with it, so a unit box
    // fits; the full size here would be applied twice.
    AddBox(pad.gameObject(), {1, 1, 1});
    pad.material()->SetColor(eng::Material::EMISSION_COLOR, {0.05f, 0.35f, 0.4f});
    // Each z gives one arrow of two bars, turned 35 degrees opposite ways so that they meet
    // towards +z, the launch direction. The arrows centre on z = -0.5 and 0.5, and the bars rest
    // on the pad's top at y = 0.1.
    for (float z : {-0.8f, 0.2f})
        for (float side : {-1.0f, 1.0f})
            Part(t, PrimitiveType::Cube, STRIPE, "Arrow", {side * 0.35f, 0.11f, z + 0.3f}, {0.2f, 0.02f, 1.0f}, {0, side * -35, 0});
}

// A spiked block on a kinematic body, moving between two points 6 m apart, with a trigger a
// little larger than itself on the trap layer.
void BuildSpikeTrap(eng::GameObject& root) {
    // The block is a child so that it can move while the root stays put: its path points are local
    // to the root, and the trap goes wherever the layout places it.
    eng::GameObject& block = eng::GameObject::Create("SpikeBlock", &root.transform());
    block.tag = std::string(GameUtility::SPIKE);
    Transform& b = block.transform();
    b.SetLocalPosition({-3, 0.75f, 0});
    AddKinematicBody(block);
    AddBox(block, {1.5f, 1.5f, 1.5f});
    Part(b, PrimitiveType::Cube, BLOCK, "Block", {}, {1.5f, 1.5f, 1.5f});
    // Five directions, none downwards. The centres lie at 0.85, just outside the block's faces at
    // 0.75, so about half of each turned cube sticks out.
    for (Vector3 dir : {Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 0, -1}, Vector3{0, 1, 0}})
        Part(b, PrimitiveType::Cube, SPIKE, "Spike", dir * 0.85f, {0.35f, 0.35f, 0.35f}, {45, 45, 0});
    // A separate child, because the trigger needs another layer than the solid block. It reaches
    // 1.05 from the centre, 0.3 past the block's faces, and moves along with it.
    eng::GameObject& volume = eng::GameObject::Create("SpikeTrigger", &b);
    volume.SetLayer(GameLayers::TRAP);
    AddBox(volume, {2.1f, 2.1f, 2.1f}, true);
    auto& spike = block.AddComponent<SpikeTrap>();
    spike.spikeTrans = &b;
    // The first point equals the block's starting position above, and there is one speed for each
    // point.
    spike.points = {{-3, 0.75f, 0}, {3, 0.75f, 0}};
    spike.speeds = {0.04f, 0.04f};
}

// A value the layout leaves out is still copied to the placed trap, so the defaults here replace
// the component's own.
struct LaserFields {
    bool isDeactive = false;
    float force = 100;
    static void Describe(eng::AssetSchema<LaserFields>& s) {
        s.optional("isDeactive", &LaserFields::isDeactive);
        s.optional("force", &LaserFields::force);
    }
};

struct RampFields {
    float force = 100;
    static void Describe(eng::AssetSchema<RampFields>& s) { s.optional("force", &RampFields::force); }
};

// The path has no default: a layout must give both points and speeds, while the rest may be left
// out.
struct SpikeFields {
    std::vector<Vector3> points;
    std::vector<float> speeds;
    float timeInterval = 2;
    int dmg = 20;
    float force = 100;
    static void Describe(eng::AssetSchema<SpikeFields>& s) {
        s.field("points", &SpikeFields::points);
        s.field("speeds", &SpikeFields::speeds);
        s.optional("timeInterval", &SpikeFields::timeInterval);
        s.optional("dmg", &SpikeFields::dmg);
        s.optional("force", &SpikeFields::force);
    }
    // The rule for a valid path is kept in SpikeTrap itself, so the layout check can't drift from
    // it.
    std::string Problem() const { return SpikeTrap::Problem(points, speeds); }
};

}  // namespace

void RegisterTrapTemplates() {
    eng::Template::Register("LaserTrap", BuildLaserGate);
    eng::Template::Register("SpeedRamp", BuildSpeedRamp);
    eng::Template::Register("SpikeTrap", BuildSpikeTrap);
    MapPlaceables::Register<LaserFields>("LaserTrap", [](eng::GameObject& placed, const LaserFields& fields) {
        LaserTrap& laser = *placed.GetComponent<LaserTrap>();
        laser.isDeactive = fields.isDeactive;
        laser.force = fields.force;
    });
    MapPlaceables::Register<RampFields>("SpeedRamp", [](eng::GameObject& placed, const RampFields& fields) {
        placed.GetComponent<SpeedRamp>()->force = fields.force;
    });
    MapPlaceables::Register<SpikeFields>("SpikeTrap", [](eng::GameObject& placed, const SpikeFields& fields) {
        // The component is on the child block, so a lookup on the root alone would miss it.
        SpikeTrap& spike = *placed.GetComponentInChildren<SpikeTrap>(true);
        spike.points = fields.points;
        spike.speeds = fields.speeds;
        spike.timeInterval = fields.timeInterval;
        spike.dmg = fields.dmg;
        spike.force = fields.force;
        // The builder left the block at its own first point, so it is moved to the layout's: with
        // points starting at {0, 1, 0} it begins there and not at {-3, 0.75, 0}. This needs at
        // least one point.
        spike.spikeTrans->SetLocalPosition(fields.points.front());
    });
}
