#include <vector>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/CarDrive.h"
#include "game/vehicles/InteractorCar.h"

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

void Describe(const InteractorCar& car, eng::AutomationJson& out) {
    out["name"] = car.gameObject().name;
    out["kind"] = KindName(car.GetInteractableName());
    out["position"] = Vector(car.transform().position());
    out["occupied"] = car.IsOccupied();
}

}  // namespace

void RegisterVehicleCommands() {
    eng::AutomationCommands::RegisterQuery("vehicle", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        const PlayerController* player = PlayerController::instance.get();
        const auto* car = player && player->interacting ? dynamic_cast<const InteractorCar*>(player->currentInteractable.get()) : nullptr;
        if (!car) {
            out["kind"] = "None";
            return {};
        }
        Describe(*car, out);
        if (const CarDrive* drive = car->controller.get()) {
            out["speed"] = drive->speed;
            out["gear"] = drive->drivetrain.gear();
            out["rpm"] = drive->drivetrain.rpm();
            out["driveDirection"] = drive->DriveDirection();
            out["control"] = drive->IsControlled();
        }
        out["yaw"] = eng::Mathf::DeltaAngle(0, car->transform().eulerAngles().y);
        out["upright"] = eng::Vector3::Dot(car->transform().up(), eng::Vector3::up);
        return {};
    });
    eng::AutomationCommands::RegisterQuery("vehicles", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        std::vector<InteractorCar*> cars;
        eng::FindObjectsOfType(cars);
        out["vehicles"] = eng::AutomationJson::array();
        for (const InteractorCar* car : cars) {
            eng::AutomationJson one;
            Describe(*car, one);
            out["vehicles"].push_back(one);
        }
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
