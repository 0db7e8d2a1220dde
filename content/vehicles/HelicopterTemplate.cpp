#include "content/vehicles/VehicleParts.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CharacterData.h"
#include "game/characters/Entity.h"
#include "game/player/CameraLookInf.h"
#include "game/vehicles/AircraftEngineSound.h"
#include "game/vehicles/HelicopterController.h"
#include "game/vehicles/InteractorHelicopter.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

// Rescue orange over a dark belly; faces +z with its skids on the ground.
const Color PAINT{0.93f, 0.45f, 0.12f}, BELLY{0.20f, 0.22f, 0.25f}, GLASS_TINT{0.45f, 0.70f, 0.85f};
const Color METAL{0.62f, 0.64f, 0.67f}, BLADE{0.12f, 0.12f, 0.13f};

void BuildBody(Transform& t) {
    Part(t, PrimitiveType::Cube, PAINT, "Cabin", {0, 1.3f, 0.2f}, {1.9f, 1.5f, 3.4f});
    Part(t, PrimitiveType::Cube, BELLY, "Belly", {0, 0.6f, 0.2f}, {1.7f, 0.2f, 3.0f});
    Part(t, PrimitiveType::Cube, GLASS_TINT, "Windscreen", {0, 1.5f, 1.95f}, {1.7f, 0.9f, 0.12f}, {-15, 0, 0});
    Part(t, PrimitiveType::Cube, PAINT, "TailBoom", {0, 1.6f, -3.3f}, {0.36f, 0.36f, 3.6f});
    Part(t, PrimitiveType::Cube, PAINT, "Fin", {0, 2.1f, -4.9f}, {0.12f, 1.0f, 0.6f});
    Part(t, PrimitiveType::Cylinder, METAL, "Mast", {0, 2.25f, 0.2f}, {0.18f, 0.2f, 0.18f});
    for (float x : {-0.8f, 0.8f}) {
        Part(t, PrimitiveType::Cube, METAL, "Skid", {x, 0.06f, 0.2f}, {0.1f, 0.1f, 3.2f});
        for (float z : {-0.7f, 1.1f}) Part(t, PrimitiveType::Cube, METAL, "Strut", {x, 0.32f, z}, {0.08f, 0.5f, 0.08f});
    }
}

Transform& AddRotor(Transform& t, const char* name, Vector3 at, Vector3 euler, float radius) {
    Transform& hub = Joint(t, name, at, euler);
    Part(hub, PrimitiveType::Cylinder, METAL, "Hub", {}, {0.3f, 0.08f, 0.3f});
    for (float angle : {0.0f, 90.0f}) Part(hub, PrimitiveType::Cube, BLADE, "Blade", {}, {2 * radius, 0.04f, 0.26f}, {0, angle, 0});
    return hub;
}

// The shipped lift is one impulse of 10 every 0.02 s step, 500 N at full throttle: the 40 kg
// body climbs at about 2.7 m/s^2 and sinks without it, so the player hovers by pulsing the
// throttle. No component levels or slows it, so its body does: linear drag settles the climb and
// the drift, angular drag stops a turn within a fifth of a second of letting go of the stick (a
// full stick turns it 20 degrees a second), and the inertia is set so the stick (pitch, roll) and
// the look drag (yaw, several units a frame) turn it alike.
void BuildHelicopter(eng::GameObject& root) {
    const auto& tuning = Tuning<HelicopterTuning>("Helicopter");
    Transform& t = root.transform();
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(tuning.mass);
    body.SetDrag(tuning.drag);
    body.SetAngularDrag(tuning.angularDrag);
    body.SetInertiaTensor(tuning.inertia);
    AddSolidBox(root, {0, 1.3f, 0.2f}, {1.9f, 1.5f, 3.4f});
    AddSolidBox(root, {0, 1.6f, -3.3f}, {0.36f, 0.36f, 3.6f});
    AddSolidBox(root, {0, 0.1f, 0.2f}, {1.7f, 0.2f, 3.2f});  // the skids: it sets down flat
    BuildBody(t);

    auto& helicopter = root.AddComponent<HelicopterController>();
    helicopter.speed = tuning.lift;
    helicopter.responsive = tuning.responsive;
    helicopter.root = &t;
    helicopter.centerOfMass = &Joint(t, "CenterOfMass", {0, 0.9f, 0.2f});  // low: it lands on its skids
    helicopter.mainTrans = &AddRotor(t, "MainRotor", {0, 2.4f, 0.2f}, {}, 4.2f);
    // The tail rotor turns about the boom's side axis: its own up, laid sideways.
    AddRotor(t, "TailRotor", {0.25f, 1.8f, -4.9f}, {0, 0, 90}, 0.7f);

    auto& sound = root.AddComponent<AircraftEngineSound>();
    sound.flight = &helicopter;
    sound.source = &AddEngineSource(root);
    sound.loopClipName = "sfx_engine_helicopter";

    // A drag yaws the helicopter and swings the view a little into the turn.
    const ChaseRig rig = AddChaseRig(t, {0, 2.0f, 0}, {0, 2.2f, -11}, {0, -1.6f, 11});
    auto& look = root.AddComponent<CameraLookFly>();
    look.targetTrans = &rig.pivot;
    look.pitchTrans = &rig.pitch;
    look.yClamp = {-25, 35};
    look.sensitivity = {0.4f, 0.4f};
    look.interpolationSpeed = 10;

    auto& interactor = root.AddComponent<InteractorHelicopter>();
    interactor.controller = &helicopter;
    interactor.camTrans = &rig.point;
    AddInteractVolume(t, interactor, {0, 1.2f, -0.8f}, {2.6f, 2.2f, 7.4f});
    AddWreck(root, {0, 2.0f, -0.6f});  // from the engine under the rotor
    AddRecovery(root);

    auto& entity = root.AddComponent<Entity>();
    entity.data = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CharacterData>("Helicopter");
}

}  // namespace

void RegisterHelicopterTemplate() { eng::Template::Register("Helicopter", BuildHelicopter); }
