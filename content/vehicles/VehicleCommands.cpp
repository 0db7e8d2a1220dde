#include <vector>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/CarDrive.h"
#include "game/vehicles/InteractorCar.h"
#include "game/vehicles/InteractorTank.h"
#include "game/vehicles/TankEngineController.h"
#include "game/vehicles/TankTurretController.h"

using namespace Orvan::Kel::FPS;

namespace {

eng::AutomationJson Vector(eng::Vector3 v) { return {v.x, v.y, v.z}; }

const char* KindName(InteractableName name) {
    switch (name) {
    case InteractableName::None: return "None";
    case InteractableName::Car: return "Car";
    case InteractableName::Tank: return "Tank";
    case InteractableName::Helicopter: return "Helicopter";
    case InteractableName::JetFighter: return "JetFighter";
    }
    return "?";
}

template <class V>
void Describe(const V& vehicle, eng::AutomationJson& out) {
    out["name"] = vehicle.gameObject().name;
    out["kind"] = KindName(vehicle.GetInteractableName());
    out["position"] = Vector(vehicle.transform().position());
    out["occupied"] = vehicle.IsOccupied();
}

void DescribeDrive(const CarDrive& drive, eng::AutomationJson& out) {
    out["speed"] = drive.speed;
    out["gear"] = drive.drivetrain.gear();
    out["rpm"] = drive.drivetrain.rpm();
    out["driveDirection"] = drive.DriveDirection();
    out["control"] = drive.IsControlled();
}

void DescribeDrive(const TankEngineController& drive, eng::AutomationJson& out) {
    out["speed"] = drive.currentVelocity * 3.6f;
    out["speedRate"] = drive.speedRate;
    out["leftSpeedRate"] = drive.leftSpeedRate;
    out["rightSpeedRate"] = drive.rightSpeedRate;
    out["parkingBrake"] = drive.parkingBrake;
    out["control"] = drive.isControlled;
    if (const TankTurretController* turret = drive.turretController.get(); turret && !turret->aimingGuns.empty()) {
        out["turretYaw"] = turret->aimingGuns.front().yaw;
        out["turretPitch"] = turret->aimingGuns.front().pitch;
    }
}

template <class V>
bool DescribeOccupied(const Interactable* current, eng::AutomationJson& out) {
    const auto* vehicle = dynamic_cast<const V*>(current);
    if (!vehicle) return false;
    Describe(*vehicle, out);
    if (const auto* drive = vehicle->controller.get()) DescribeDrive(*drive, out);
    out["yaw"] = eng::Mathf::DeltaAngle(0, vehicle->transform().eulerAngles().y);
    out["upright"] = eng::Vector3::Dot(vehicle->transform().up(), eng::Vector3::up);
    return true;
}

template <class V>
void DescribeAll(eng::AutomationJson& list) {
    std::vector<V*> vehicles;
    eng::FindObjectsOfType(vehicles);
    for (const V* vehicle : vehicles) {
        eng::AutomationJson one;
        Describe(*vehicle, one);
        list.push_back(one);
    }
}

}  // namespace

void RegisterVehicleCommands() {
    eng::AutomationCommands::RegisterQuery("vehicle", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        const PlayerController* player = PlayerController::instance.get();
        const Interactable* current = player && player->interacting ? player->currentInteractable.get() : nullptr;
        if (!DescribeOccupied<InteractorCar>(current, out) && !DescribeOccupied<InteractorTank>(current, out)) out["kind"] = "None";
        return {};
    });
    eng::AutomationCommands::RegisterQuery("vehicles", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        out["vehicles"] = eng::AutomationJson::array();
        DescribeAll<InteractorCar>(out["vehicles"]);
        DescribeAll<InteractorTank>(out["vehicles"]);
        return {};
    });
    // On foot at a point, facing a heading: what a test needs to stand beside a vehicle.
    eng::AutomationCommands::Register("teleport-player", "ffff", [](const eng::AutomationArgs& a) -> std::string {
        PlayerController* player = PlayerController::instance.get();
        if (!player) return "no player in this scene";
        if (player->interacting) player->CancelInteract();
        player->Look(eng::Quaternion::Euler(0, a.Float(3), 0));
        player->Teleport({a.Float(0), a.Float(1), a.Float(2)});
        return {};
    });
}
