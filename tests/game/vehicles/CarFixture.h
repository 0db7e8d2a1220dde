/*
 * Builds a fresh car on the test ground before each test and gives the driving tests short ways to
 * command and measure it. Data and templates are registered before the car is instantiated from
 * them, and it starts settled with nobody driving.
 */
#pragma once
#include "VehicleGround.h"

#include "content/vehicles/VehicleTemplates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CatalogueKinds.h"
#include "game/vehicles/CarDrive.h"

// The shipped car on the test ground.
class CarTest : public VehicleGroundTest {
protected:
    Orvan::Kel::FPS::CarDrive* car = nullptr;

    void SetUp() override {
        RegisterCatalogueKinds();
        eng::AssetDatabase::Shared().LoadDirectory(KEL_DATA_DIR "/vehicles");  // the car's record and wheel mask
        RegisterVehicleTemplates();
        car = eng::Template::Find("Car")->Instantiate({0, 0.2f, 0}, eng::Quaternion::identity).GetComponent<Orvan::Kel::FPS::CarDrive>();
        Run(1.0f);  // settle on the springs
    }

    // Takes control and replaces the whole input, so a pedal left out is released: Drive(0, 1)
    // lifts the gas.
    void Drive(float throttle, float brake = 0, float steer = 0, bool handbrake = false) {
        car->SetControlled(true);
        car->input = {throttle, brake, steer, handbrake};
    }
    eng::Vector3 Position() const { return car->transform().position(); }
    // 1 when level, 0 on its side, -1 on its roof.
    float Upright() const { return eng::Vector3::Dot(car->transform().up(), eng::Vector3::up); }
};
