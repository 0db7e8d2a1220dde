/*
 * Answers automation queries about vehicles and the play area as JSON, and moves the player on
 * command. The "vehicle" query takes what the player is interacting with, writes the fields common
 * to all kinds through Describe, then lets DescribeControl pick the writer that fits the concrete
 * type. The "vehicles" query lists the common fields alone. Nothing is kept between calls: each
 * handler looks up the player, the play area or the scene's objects afresh, and a command that
 * needs a missing one answers with a message.
 */
#include <vector>
#include <nlohmann/json.hpp>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PlayArea.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/CarDrive.h"
#include "game/vehicles/HelicopterController.h"
#include "game/vehicles/InteractorAircraft.h"
#include "game/vehicles/InteractorCar.h"
#include "game/vehicles/InteractorMotorbike.h"
#include "game/vehicles/InteractorTank.h"
#include "game/vehicles/JetFighterController.h"
#include "game/vehicles/MotorBikeController.h"
#include "game/vehicles/TankCameraController.h"
#include "game/vehicles/TankEngineController.h"
#include "game/vehicles/TankGun.h"
#include "game/vehicles/TankTurretController.h"
#include "game/vehicles/VehicleRecovery.h"
#include "game/vehicles/VehicleSeat.h"
#include "game/vehicles/WheelSkidMarkManager.h"

using namespace Orvan::Kel::FPS;

namespace {

eng::AutomationJson Vector(eng::Vector3 v) { return {v.x, v.y, v.z}; }

// There is no entry for a motorbike, and "?" comes back for a value outside the listed ones.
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

void Describe(const Interactable& vehicle, eng::AutomationJson& out) {
    out["name"] = vehicle.gameObject().name;
    out["kind"] = KindName(vehicle.GetInteractableName());
    out["position"] = Vector(vehicle.transform().position());
    out["occupied"] = VehicleSeat::IsOccupied(vehicle);
    out["wrecked"] = vehicle.isWrecked;
    // Signed, from -180 to 180, where the "vehicle" query's heading runs from 0 to 360: a vehicle
    // turned to 270 degrees has yaw -90 and heading 270.
    out["yaw"] = eng::Mathf::DeltaAngle(0, vehicle.transform().eulerAngles().y);
    // The cosine of the tilt: 1 when level, 0 when lying on its side, -1 when upside down.
    out["upright"] = eng::Vector3::Dot(vehicle.transform().up(), eng::Vector3::up);
    const auto* recovery = vehicle.GetComponent<VehicleRecovery>();
    // A vehicle without a recovery component reports false, since nothing times its stay in the
    // water.
    out["inWater"] = recovery && recovery->TimeInWater() > 0;
}

eng::AutomationJson Flat(eng::Vector2 v) { return eng::AutomationJson::array({v.x, v.y}); }

void DescribeDrive(const CarDrive& drive, eng::AutomationJson& out) {
    out["speed"] = drive.speed;
    out["gear"] = drive.drivetrain.gear();
    out["rpm"] = drive.drivetrain.rpm();
    out["driveDirection"] = drive.DriveDirection();
    out["control"] = drive.IsControlled();
}

// Gears count from 1 as on the car; lean is the roll in degrees, wheelie the blend from 0 to 1.
void DescribeDrive(const MotorBikeController& bike, eng::AutomationJson& out) {
    // KindName cannot tell a motorbike apart, so this extra key does.
    out["vehicle"] = "Motorbike";
    out["speed"] = bike.speed;
    out["gear"] = bike.currentGear + 1;
    out["rpm"] = bike.engineRPM;
    out["lean"] = bike.rollAngle;
    out["pitch"] = bike.pitchAngle;
    out["wheelie"] = bike.wheelieBlending;
    out["wheelieOn"] = bike.input.wheelie;
    out["rearBrake"] = bike.input.rearBrake;
    out["engineOn"] = bike.isEngineOn;
    out["control"] = bike.isControlled;
    out["skidding"] = bike.rearWheelFrictionEffect.isSkidVFXPlaying;
    const WheelSkidMarkManager* marks = bike.rearWheelFrictionEffect.skidMarkManager.get();
    // The manager may be unset, which reads as no marks.
    out["skidMarks"] = marks ? marks->numMarks() : 0;
}

void DescribeDrive(const TankEngineController& drive, eng::AutomationJson& out) {
    // Metres per second to km/h: 10 becomes 36.
    out["speed"] = drive.currentVelocity * 3.6f;
    out["speedRate"] = drive.speedRate;
    out["leftSpeedRate"] = drive.leftSpeedRate;
    out["rightSpeedRate"] = drive.rightSpeedRate;
    out["parkingBrake"] = drive.parkingBrake;
    out["control"] = drive.isControlled;
    // Without a turret, or with no aiming gun in its list, the turret keys and the reload time are
    // left out instead of being sent as zero, so a reader has to allow for their absence. Only the
    // first gun is reported.
    if (const TankTurretController* turret = drive.turretController.get(); turret && !turret->aimingGuns.empty()) {
        out["turretYaw"] = turret->aimingGuns.front().yaw;
        out["turretPitch"] = turret->aimingGuns.front().pitch;
        if (const TankGun* gun = turret->cannonGun.get()) out["reloadTime"] = gun->reloadTime;
    }
    if (const auto* camera = drive.GetComponent<TankCameraController>()) out["aim"] = Vector(camera->aimPos);
}

// Speed in km/h through the air and over the ground alike; altitude is the world height.
void DescribeFlight(const FlightController& flight, eng::AutomationJson& out) {
    const eng::Rigidbody* body = flight.GetComponent<eng::Rigidbody>();
    // With no rigidbody, speed and climb read 0 and the remaining fields are still written.
    const eng::Vector3 velocity = body ? body->velocity() : eng::Vector3::zero;
    out["speed"] = velocity.magnitude() * 3.6f;
    // Not scaled like the speed above: rising straight up at 10 m/s gives a speed of 36 and a
    // climb of 10.
    out["climb"] = velocity.y;
    out["altitude"] = flight.transform().position().y;
    out["control"] = flight.canControl;
    out["power"] = flight.Power();
    // The jet's throttle comes from its `pitch` field, the helicopter's from `throttle`; any other
    // flight controller gets no such key.
    if (const auto* jet = dynamic_cast<const JetFighterController*>(&flight)) out["throttle"] = jet->pitch;
    if (const auto* helicopter = dynamic_cast<const HelicopterController*>(&flight)) out["throttle"] = helicopter->throttle;
}

// Each test stands alone and also checks that the controller is set, so a vehicle that matches
// none, or has no controller yet, adds nothing and the answer keeps just the common fields. The
// writers share keys such as "speed" and "control", so if a type ever matched two tests the later
// one would overwrite the earlier.
void DescribeControl(const Interactable& vehicle, eng::AutomationJson& out) {
    if (const auto* car = dynamic_cast<const InteractorCar*>(&vehicle); car && car->controller) DescribeDrive(*car->controller, out);
    if (const auto* tank = dynamic_cast<const InteractorTank*>(&vehicle); tank && tank->controller) DescribeDrive(*tank->controller, out);
    if (const auto* bike = dynamic_cast<const InteractorMotorbike*>(&vehicle); bike && bike->controller) DescribeDrive(*bike->controller, out);
    if (const auto* aircraft = dynamic_cast<const InteractorAircraft*>(&vehicle); aircraft && aircraft->Flight())
        DescribeFlight(*aircraft->Flight(), out);
}

}  // namespace

void RegisterVehicleCommands() {
    eng::AutomationCommands::RegisterQuery("vehicle", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        const PlayerController* player = PlayerController::instance.get();
        // The current interactable counts only while the player is interacting. On foot, or with
        // no player in the scene, the answer is kind "None" and not an error.
        const Interactable* vehicle = player && player->interacting ? player->currentInteractable.get() : nullptr;
        if (!vehicle) {
            out["kind"] = "None";
            return {};
        }
        Describe(*vehicle, out);
        DescribeControl(*vehicle, out);
        out["heading"] = eng::Mathf::Repeat(vehicle->transform().eulerAngles().y, 360);
        return {};
    });
    eng::AutomationCommands::RegisterQuery("vehicles", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        std::vector<Interactable*> vehicles;
        eng::FindObjectsOfType(vehicles);
        // Made an array before the loop, so a scene without vehicles gives an empty list and not a
        // missing key.
        out["vehicles"] = eng::AutomationJson::array();
        for (const Interactable* vehicle : vehicles) {
            eng::AutomationJson one;
            Describe(*vehicle, one);
            out["vehicles"].push_back(one);
        }
        return {};
    });
    // On foot at a point, facing a heading: what a test needs to stand beside a vehicle.
    eng::AutomationCommands::Register("teleport-player", "ffff", [](const eng::AutomationArgs& a) -> std::string {
        PlayerController* player = PlayerController::instance.get();
        if (!player) return "no player in this scene";
        // Ends the interaction first, so the player is not moved while still tied to a vehicle.
        if (player->interacting) player->CancelInteract();
        // The heading is the fourth argument, after the position: 10 0 5 90 puts the player at
        // (10, 0, 5) facing along +x.
        player->Look(eng::Quaternion::Euler(0, a.Float(3), 0));
        player->Teleport({a.Float(0), a.Float(1), a.Float(2)});
        return {};
    });
    // The map's play area: what leaves it comes back, the jet turns back at the airspace's edge.
    eng::AutomationCommands::RegisterQuery("playarea", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        const PlayArea* area = PlayArea::instance.get();
        if (!area) return "no play area in this scene";
        out["min"] = Flat(area->min);
        out["max"] = Flat(area->max);
        out["groundTop"] = area->groundTop;
        // The margin and the ceiling are constants of the class, the same on every map, unlike the
        // bounds and waters read from the instance.
        out["airspaceMargin"] = PlayArea::AIRSPACE_MARGIN;
        out["flightCeiling"] = PlayArea::FLIGHT_CEILING;
        out["waters"] = eng::AutomationJson::array();
        // A braced list whose entries are all pairs led by a string becomes a JSON object, so each
        // water is one object with its two corners and its surface.
        for (const PlayArea::Water& water : area->waters)
            out["waters"].push_back({{"min", Flat(water.min)}, {"max", Flat(water.max)}, {"surface", water.surface}});
        return {};
    });
}
