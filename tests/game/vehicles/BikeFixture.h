#pragma once
#include "VehicleGround.h"

#include <cmath>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CatalogueKinds.h"
#include "game/player/PlayerInput.h"
#include "game/vehicles/MotorBikeController.h"
#include "game/vehicles/WheelSkidMarkManager.h"

// The shipped motorbike on the test ground, ridden through the shared input record as the car's
// controls write it; the wheelie and the rear brake go straight to the bike, as its own buttons do.
class BikeTest : public VehicleGroundTest {
protected:
    Orvan::Kel::FPS::PlayerInput* input = nullptr;
    Orvan::Kel::FPS::MotorBikeController* bike = nullptr;

    void SetUp() override {
        auto& player = eng::GameObject::Create("Input").AddComponent<Orvan::Kel::FPS::PlayerInput>();
        player.rememberMode = false;
        input = &player;
        RegisterCatalogueKinds();
        eng::AssetDatabase::Shared().LoadDirectory(KEL_DATA_DIR "/vehicles");  // the wheel mask
        RegisterVehicleTemplates();
        bike = Place({0, 0.05f, 0});
        Run(1.0f);  // settle on the springs
    }

    Orvan::Kel::FPS::MotorBikeController* Place(eng::Vector3 at, float yaw = 0) {
        return eng::Template::Find("Motorbike")
            ->Instantiate(at, eng::Quaternion::Euler(0, yaw, 0))
            .GetComponent<Orvan::Kel::FPS::MotorBikeController>();
    }
    // On and running, as getting on does it.
    void Ride() {
        bike->SetControlled(true);
        bike->StartEngine();
        Run(1.1f);
    }
    void Stick(float x, float y, bool brake = false) {
        input->inputData.axisMove = {x, y};
        input->inputData.jump = brake;
    }
    void RideUpTo(float kmh) {
        Stick(0, 1);
        RunUntil(15, [&] { return bike->speed >= kmh; });
    }
    eng::Vector3 Position() const { return bike->transform().position(); }
    float Upright() const { return eng::Vector3::Dot(bike->transform().up(), eng::Vector3::up); }
    // Degrees the bike's top leans toward its right side; negative to the left.
    float LeanRight() const {
        const eng::Transform& t = bike->transform();
        eng::Vector3 right = eng::Vector3::Cross(eng::Vector3::up, t.forward());
        if (right.sqrMagnitude() < 1e-8f) return 0;
        return std::asin(eng::Vector3::Dot(t.up(), right.normalized())) * 57.29578f;
    }
    eng::Rigidbody& Body() const { return *bike->targetRigidbody; }
};
