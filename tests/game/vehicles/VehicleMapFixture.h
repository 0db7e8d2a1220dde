#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UIAutomation.h"
#include "game/core/GameLayers.h"
#include "game/player/Interactable.h"
#include "tests/game/player/PlayerFixture.h"

// Each shipped vehicle on each shipped map, walked up to and entered with the on-screen
// controls. The door is where a player gets in: a point on the vehicle's right side, in its
// own space; the left door is its mirror.
struct VehicleDoor {
    const char* vehicle;  // the template the map places
    eng::Vector3 door;
};
inline constexpr VehicleDoor VEHICLE_DOORS[] = {
    {"Car", {0.9f, 0, 0.2f}},        {"Motorbike", {0.17f, 0, 0}}, {"Tank", {1.75f, 0, 0}},
    {"Helicopter", {0.95f, 0, 0.6f}}, {"JetFighter", {0.65f, 0, 2.2f}},
};
inline const char* const MAP_SCENES[] = {"Map Playground", "Map Harbor", "Map Town"};

struct VehicleMapFixture : PlayerFixture, ::testing::WithParamInterface<const char*> {
    void SetUp() override { Load(GetParam()); }

    Orvan::Kel::FPS::Interactable* Vehicle(const std::string& name) {
        std::vector<Orvan::Kel::FPS::Interactable*> all;
        eng::FindObjectsOfType(all);
        for (Orvan::Kel::FPS::Interactable* vehicle : all)
            if (vehicle->gameObject().name.rfind(name, 0) == 0) return vehicle;
        ADD_FAILURE() << "no " << name << " on " << GetParam();
        return nullptr;
    }
    static eng::Vector3 Door(const char* vehicle) {
        for (const VehicleDoor& door : VEHICLE_DOORS)
            if (std::string(door.vehicle) == vehicle) return door.door;
        return {};
    }
    // On the ground `distance` metres out from a door (side +1 right, -1 left), facing it.
    void StandByTheDoor(Orvan::Kel::FPS::Interactable& vehicle, const char* name, float side, float distance) {
        const eng::Transform& t = vehicle.transform();
        eng::Vector3 door = Door(name);
        door.x *= side;
        const eng::Vector3 at = t.TransformPoint(door) + t.right() * (side * distance);
        const float yaw = t.eulerAngles().y - side * 90;
        const eng::Vector3 feet{at.x, t.position().y + 0.1f, at.z};
        const eng::LayerMask solid = eng::Physics::DEFAULT_RAYCAST_LAYERS & ~eng::LayerMask::GetMask({GameLayers::PLAYER});
        EXPECT_FALSE(eng::Physics::CheckSphere(feet + eng::Vector3::up, 0.4f, solid, eng::QueryTriggerInteraction::Ignore))
            << "room to stand by the " << name << (side < 0 ? "'s left" : "'s right") << " at " << distance << " m" << Blocking(feet + eng::Vector3::up);
        Command("teleport-player", {std::to_string(feet.x), std::to_string(feet.y), std::to_string(feet.z), std::to_string(yaw)});
        Frames(5);
    }
    static std::string Blocking(eng::Vector3 at) {
        std::string names;
        for (eng::Collider* c : eng::Physics::OverlapSphere(at, 0.4f)) names += " " + c->gameObject().name;
        return names;
    }
    void Command(const char* command, const std::vector<std::string>& args) {
        ASSERT_EQ(eng::AutomationCommands::Run(command, args), "") << command;
    }
    static bool Shown(const char* widget) { return eng::UIAutomation::FindShown(widget) != nullptr; }
    void Tap(const char* widget) {
        ASSERT_TRUE(eng::UIAutomation::Tap(widget)) << widget;
        Frames(2);
    }
    // Up to the left door and in with ENTER.
    void Enter(Orvan::Kel::FPS::Interactable& vehicle, const char* name) {
        StandByTheDoor(vehicle, name, -1, 1.5f);
        ASSERT_TRUE(Shown("Interact")) << "ENTER by the " << name;
        Tap("Interact");
        ASSERT_TRUE(player().interacting) << name;
    }
    // Frames until `done` holds or `limit` seconds have passed; the seconds it took.
    template <class Done>
    float RunUntilSeconds(float limit, Done&& done) {
        float t = 0;
        for (; t < limit && !done(); t += DT) Frames(1);
        return t;
    }
    void Leave() {
        Tap("Interact");
        ASSERT_FALSE(player().interacting);
    }
};
