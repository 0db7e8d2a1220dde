#include "content/vehicles/VehicleParts.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CharacterData.h"
#include "game/characters/Entity.h"
#include "game/player/CameraLookInf.h"
#include "game/vehicles/AircraftEngineSound.h"
#include "game/vehicles/ExhaustGlow.h"
#include "game/vehicles/InteractorJetFighter.h"
#include "game/vehicles/JetFighterController.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

// Slate grey with a Kel teal fin; faces +z on its gear.
const Color PAINT{0.46f, 0.50f, 0.55f}, DARK{0.22f, 0.24f, 0.27f}, FIN{0.10f, 0.58f, 0.66f};
const Color CANOPY{0.30f, 0.45f, 0.60f}, FLAME{1.0f, 0.62f, 0.18f}, TYRE{0.10f, 0.10f, 0.11f};

void BuildAirframe(Transform& frame) {
    Part(frame, PrimitiveType::Cube, PAINT, "Fuselage", {0, 1.3f, 0}, {1.3f, 1.2f, 8.0f});
    Part(frame, PrimitiveType::Cube, PAINT, "Nose", {0, 1.2f, 4.6f}, {0.9f, 0.8f, 1.4f});
    Part(frame, PrimitiveType::Cube, DARK, "NoseTip", {0, 1.15f, 5.45f}, {0.4f, 0.4f, 0.5f});
    Part(frame, PrimitiveType::Cube, CANOPY, "Canopy", {0, 2.05f, 2.2f}, {0.8f, 0.5f, 2.0f});
    Part(frame, PrimitiveType::Cube, PAINT, "Wings", {0, 1.15f, -0.6f}, {8.0f, 0.14f, 2.6f});
    Part(frame, PrimitiveType::Cube, PAINT, "Tailplane", {0, 1.35f, -3.7f}, {3.4f, 0.1f, 1.2f});
    Part(frame, PrimitiveType::Cube, FIN, "Fin", {0, 2.5f, -3.5f}, {0.12f, 1.6f, 1.4f});
    Part(frame, PrimitiveType::Cylinder, DARK, "Nozzle", {0, 1.3f, -4.15f}, {0.9f, 0.3f, 0.9f}, {90, 0, 0});
    for (Vector3 at : {Vector3{0, 0.3f, 3.2f}, Vector3{-1.4f, 0.3f, -0.8f}, Vector3{1.4f, 0.3f, -0.8f}}) {
        Part(frame, PrimitiveType::Cube, DARK, "GearLeg", at + Vector3{0, 0.35f, 0}, {0.1f, 0.7f, 0.1f});
        Part(frame, PrimitiveType::Cylinder, TYRE, "GearWheel", at, {0.5f, 0.12f, 0.5f}, {0, 0, 90});
    }
}

void AddAfterburner(eng::GameObject& root, Transform& frame, JetFighterController& jet) {
    // Drawn unlit-bright by its colour alone; stretches back from the nozzle with the throttle.
    eng::MeshRenderer& flame = Part(frame, PrimitiveType::Cylinder, FLAME, "ExhaustGlow", {0, 1.3f, -4.9f}, {0.7f, 0.6f, 0.7f}, {90, 0, 0});
    auto& glow = root.AddComponent<ExhaustGlow>();
    glow.flight = &jet;
    glow.glow = &flame.transform();
    glow.fullScale = {0.7f, 0.9f, 0.7f};
    flame.gameObject().SetActive(false);
}

void BuildJet(eng::GameObject& root) {
    const auto& tuning = Tuning<JetFighterTuning>("JetFighter");
    Transform& t = root.transform();
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(tuning.mass);
    // The look alone turns it: collisions must not set it spinning under the player.
    body.SetConstraints(eng::FREEZE_ROTATION);
    AddSolidBox(root, {0, 1.3f, 0.3f}, {1.3f, 1.2f, 9.8f});
    AddSolidBox(root, {0, 1.15f, -0.6f}, {8.0f, 0.3f, 2.6f});
    AddSolidBox(root, {0, 0.3f, 1.2f}, {3.0f, 0.6f, 4.6f});  // the gear, as one block it rolls on

    // The look yaws and banks the jet and pitches the airframe, which the jet flies along.
    Transform& frame = Joint(t, "Airframe", {0, 1.3f, 0});
    Transform& shape = Joint(frame, "Shape", {0, -1.3f, 0});
    BuildAirframe(shape);

    auto& jet = root.AddComponent<JetFighterController>();
    // The shipped 2500 gives 50 m/s (180 km/h) flat out, 25 m/s at the cruising half throttle,
    // reached about five seconds into the first flight.
    jet.speed = tuning.speed;
    jet.accelerations = tuning.accelerations;
    jet.root = &frame;
    AddAfterburner(root, shape, jet);

    auto& sound = root.AddComponent<AircraftEngineSound>();
    sound.flight = &jet;
    sound.source = &AddEngineSource(root);
    sound.loopClipName = "sfx_engine_jet";
    sound.idlePitch = 0.8f;
    sound.fullPitch = 1.25f;

    auto& look = root.AddComponent<CameraLookFly>();
    look.targetTrans = &t;
    look.pitchTrans = &frame;
    look.limitYaw = false;
    look.yClamp = {-45, 45};
    look.sensitivity = {0.5f, 0.4f};
    look.interpolationSpeed = 8;
    const ChaseRig rig = AddChaseRig(frame, {}, {0, 2.6f, -15}, {0, -1.8f, 15});

    auto& interactor = root.AddComponent<InteractorJetFighter>();
    interactor.controller = &jet;
    interactor.camTrans = &rig.point;
    // Hugging the fuselage and the wings apart: one box round the span would hold a player
    // standing by the cockpit inside it, where the ray finds nothing.
    AddInteractVolume(t, interactor, {0, 1.3f, 0.3f}, {2.0f, 2.6f, 10.4f});
    AddInteractVolume(t, interactor, {0, 1.3f, -0.6f}, {8.4f, 1.2f, 3.0f});
    AddWreck(root, {0, 1.6f, -3.6f});  // from the engine in the tail
    AddRecovery(root);

    auto& entity = root.AddComponent<Entity>();
    entity.data = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CharacterData>("JetFighter");
}

}  // namespace

void RegisterJetFighterTemplate() { eng::Template::Register("JetFighter", BuildJet); }
