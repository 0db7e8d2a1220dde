/*
 * Builds the gun models from primitive parts and registers each as a template with an icon. A
 * builder hangs moving parts under the "Slide" and "Magazine" pivots and fixed ones on the root,
 * so an animator can move the former without touching the rest. The remaining pivots are bare
 * points for hands and effects. MODELS pairs each builder with its title, and RegisterGunModels
 * walks that table.
 */
#include "content/player/PlayerContent.h"
#include "content/sandbox/IconStudio.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/core/Template.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;

namespace {

const Color METAL{0.22f, 0.23f, 0.26f};
const Color DARK{0.12f, 0.12f, 0.14f};
const Color WOOD{0.52f, 0.33f, 0.18f};
const Color OLIVE{0.30f, 0.34f, 0.20f};
const Color SAND{0.62f, 0.55f, 0.40f};
const Color WARHEAD{0.55f, 0.2f, 0.1f};

// Names are looked up as plain strings, by FitGun for one, so a renamed pivot still compiles but
// is no longer found.
Transform& Pivot(Transform& parent, const char* name, Vector3 position) { return Joint(parent, name, position); }

// Every model has the pivots its fittings and animators look for by name: "Slide" and "Magazine"
// move with the weapon's own animator, the hands hold "Grip R" and "Grip L", the flash plays at
// "Muzzle" and spent cases leave from "Ejection" (a launcher has none).
void BuildPistol(eng::GameObject& root) {
    Transform& t = root.transform();
    // At the model's origin, so the parts under it can be placed in model coordinates.
    Transform& slide = Pivot(t, "Slide", {});
    Part(slide, PrimitiveType::Cube, METAL, "Slide Body", {0, 0.03f, 0.05f}, {0.035f, 0.04f, 0.19f});
    Part(t, PrimitiveType::Cube, DARK, "Frame", {0, -0.005f, 0.04f}, {0.032f, 0.03f, 0.15f});
    Part(t, PrimitiveType::Cube, DARK, "Handle", {0, -0.06f, -0.02f}, {0.03f, 0.1f, 0.04f}, {-12, 0, 0});
    Transform& magazine = Pivot(t, "Magazine", {0, -0.12f, 0.02f});
    // Positions under a pivot are relative to it: y -0.12 + 0.05 puts the body at -0.07 and z 0.02
    // - 0.03 at -0.01, inside the handle. Moving the pivot moves the body too.
    Part(magazine, PrimitiveType::Cube, METAL, "Magazine Body", {0, 0.05f, -0.03f}, {0.024f, 0.04f, 0.03f});
    Pivot(t, "Grip R", {0, -0.06f, -0.03f});
    Pivot(t, "Grip L", {-0.015f, -0.07f, -0.01f});
    // Just ahead of the slide, whose front face is at z 0.05 + 0.19 / 2 = 0.145.
    Pivot(t, "Muzzle", {0, 0.03f, 0.15f});
    Pivot(t, "Ejection", {0.02f, 0.04f, 0.06f});
}

// The barrel's y scale is half its length, as a cylinder is two units tall: 0.36 + 0.16 puts its
// front at z 0.52, and "Muzzle" follows at 0.53. Its back end, at 0.20, sits inside the receiver,
// which ends at 0.21, so no gap shows. Keep both in mind when changing a length.
void BuildRifle(eng::GameObject& root) {
    Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, DARK, "Receiver", {0, 0.01f, 0.05f}, {0.05f, 0.07f, 0.32f});
    Part(t, PrimitiveType::Cylinder, METAL, "Barrel", {0, 0.02f, 0.36f}, {0.022f, 0.16f, 0.022f}, {90, 0, 0});
    Part(t, PrimitiveType::Cube, DARK, "Stock", {0, -0.02f, -0.2f}, {0.04f, 0.08f, 0.2f});
    Part(t, PrimitiveType::Cube, DARK, "Handle", {0, -0.06f, -0.04f}, {0.03f, 0.09f, 0.04f}, {-15, 0, 0});
    Transform& slide = Pivot(t, "Slide", {});
    // The receiver's side is at x 0.025, so the bolt, reaching from 0.024 to 0.036, stands out on
    // the side the cases leave from.
    Part(slide, PrimitiveType::Cube, METAL, "Bolt", {0.03f, 0.03f, 0.04f}, {0.012f, 0.02f, 0.06f});
    Transform& magazine = Pivot(t, "Magazine", {0, -0.12f, 0.02f});
    Part(magazine, PrimitiveType::Cube, METAL, "Magazine Body", {0, 0.06f, 0.08f}, {0.03f, 0.12f, 0.05f}, {10, 0, 0});
    Pivot(t, "Grip R", {0, -0.06f, -0.05f});
    Pivot(t, "Grip L", {0, -0.03f, 0.2f});
    Pivot(t, "Muzzle", {0, 0.02f, 0.53f});
    Pivot(t, "Ejection", {0.035f, 0.03f, 0.06f});
}

// The barrel runs from z 0.10 to 0.54, starting inside the receiver and ending just short of
// "Muzzle" at 0.55.
void BuildShotgun(eng::GameObject& root) {
    Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, DARK, "Receiver", {0, 0.01f, 0.02f}, {0.05f, 0.06f, 0.2f});
    Part(t, PrimitiveType::Cylinder, METAL, "Barrel", {0, 0.03f, 0.32f}, {0.028f, 0.22f, 0.028f}, {90, 0, 0});
    Part(t, PrimitiveType::Cube, WOOD, "Stock", {0, -0.03f, -0.2f}, {0.045f, 0.09f, 0.22f});
    Transform& slide = Pivot(t, "Slide", {});
    Part(slide, PrimitiveType::Cube, WOOD, "Pump", {0, -0.01f, 0.24f}, {0.05f, 0.045f, 0.14f});
    // Carries no part, as this gun shows no magazine, but the weapon's animator still finds the
    // name.
    Pivot(t, "Magazine", {0, -0.12f, 0.02f});
    Pivot(t, "Grip R", {0, -0.05f, -0.06f});
    // Directly below the pump, at the same z of 0.24. It hangs on the root, not on "Slide", so the
    // pump's movement doesn't carry it along; move the two together when reshaping the gun.
    Pivot(t, "Grip L", {0, -0.035f, 0.24f});
    Pivot(t, "Muzzle", {0, 0.03f, 0.55f});
    Pivot(t, "Ejection", {0.035f, 0.03f, 0.04f});
}

// Short and boxy, a long magazine in front of the hand and a wire stock.
void BuildSubmachineGun(eng::GameObject& root) {
    Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, SAND, "Receiver", {0, 0.01f, 0.04f}, {0.048f, 0.065f, 0.24f});
    Part(t, PrimitiveType::Cylinder, DARK, "Barrel", {0, 0.02f, 0.2f}, {0.026f, 0.06f, 0.026f}, {90, 0, 0});
    Part(t, PrimitiveType::Cube, DARK, "Stock Bar", {0, 0.0f, -0.16f}, {0.012f, 0.02f, 0.16f});
    Part(t, PrimitiveType::Cube, DARK, "Stock Pad", {0, -0.02f, -0.24f}, {0.03f, 0.07f, 0.015f});
    Part(t, PrimitiveType::Cube, DARK, "Handle", {0, -0.06f, -0.03f}, {0.03f, 0.085f, 0.04f}, {-12, 0, 0});
    Transform& slide = Pivot(t, "Slide", {});
    // On the opposite side from "Ejection", which has a positive x.
    Part(slide, PrimitiveType::Cube, METAL, "Bolt", {-0.028f, 0.03f, 0.08f}, {0.01f, 0.016f, 0.04f});
    Transform& magazine = Pivot(t, "Magazine", {0, -0.12f, 0.06f});
    // In model coordinates the body's centre is at y -0.12 + 0.04 = -0.08 and z 0.06 + 0.03 =
    // 0.09. That is exactly where "Grip L" sits, so the left hand holds the magazine; change one
    // and the other has to follow.
    Part(magazine, PrimitiveType::Cube, METAL, "Magazine Body", {0, 0.04f, 0.03f}, {0.025f, 0.16f, 0.035f});
    Pivot(t, "Grip R", {0, -0.06f, -0.04f});
    Pivot(t, "Grip L", {0, -0.08f, 0.09f});
    Pivot(t, "Muzzle", {0, 0.02f, 0.27f});
    Pivot(t, "Ejection", {0.03f, 0.03f, 0.08f});
}

// A long barrel, a bolt handle and a scope whose tube turns to glass with a reticle when aimed
// (nothing else on its line of sight, so the zoomed view shows through).
void BuildSniperRifle(eng::GameObject& root) {
    Transform& t = root.transform();
    Part(t, PrimitiveType::Cube, OLIVE, "Receiver", {0, 0.01f, 0.05f}, {0.05f, 0.06f, 0.34f});
    Part(t, PrimitiveType::Cylinder, DARK, "Barrel", {0, 0.02f, 0.48f}, {0.02f, 0.26f, 0.02f}, {90, 0, 0});
    // Covers the barrel's end at z 0.74, reaching from 0.725 to 0.775, so "Muzzle" is placed from
    // the brake and not from the barrel.
    Part(t, PrimitiveType::Cylinder, DARK, "Muzzle Brake", {0, 0.02f, 0.75f}, {0.03f, 0.025f, 0.03f}, {90, 0, 0});
    Part(t, PrimitiveType::Cube, OLIVE, "Stock", {0, -0.03f, -0.22f}, {0.045f, 0.1f, 0.24f});
    Part(t, PrimitiveType::Cube, OLIVE, "Cheek Rest", {0, 0.03f, -0.18f}, {0.04f, 0.03f, 0.14f});
    Part(t, PrimitiveType::Cube, DARK, "Handle", {0, -0.06f, -0.06f}, {0.03f, 0.09f, 0.04f}, {-15, 0, 0});
    Transform& slide = Pivot(t, "Slide", {});
    Part(slide, PrimitiveType::Sphere, METAL, "Bolt Knob", {0.045f, 0.02f, -0.02f}, {0.022f, 0.022f, 0.022f});
    Transform& magazine = Pivot(t, "Magazine", {0, -0.12f, 0.02f});
    Part(magazine, PrimitiveType::Cube, DARK, "Magazine Body", {0, 0.07f, 0.04f}, {0.03f, 0.05f, 0.07f});
    // AddScope looks for "Scope" and then for "Tube" under it, and swaps the tube's material for
    // the lens. The tube's underside is at y 0.085 - 0.0225 = 0.0625, above the cheek rest's top
    // at 0.045 and the brake's at 0.035, which keeps the view down its length clear.
    Transform& scope = Pivot(t, "Scope", {0, 0.085f, 0.04f});
    Part(scope, PrimitiveType::Cylinder, DARK, "Tube", {0, 0, 0}, {0.045f, 0.13f, 0.045f}, {90, 0, 0});
    // Bridges the receiver's top at y 0.04 and the tube: in model coordinates it spans 0.035 to
    // 0.065.
    Part(scope, PrimitiveType::Cube, DARK, "Mount", {0, -0.035f, 0}, {0.02f, 0.03f, 0.1f});
    Pivot(t, "Grip R", {0, -0.06f, -0.07f});
    Pivot(t, "Grip L", {0, -0.02f, 0.24f});
    Pivot(t, "Muzzle", {0, 0.02f, 0.78f});
    Pivot(t, "Ejection", {0.035f, 0.03f, 0.05f});
}

// A shoulder tube with a rocket showing at its mouth while loaded (the reload drops it with the
// magazine pivot and brings it back).
void BuildRocketLauncher(eng::GameObject& root) {
    Transform& t = root.transform();
    // Runs from z -0.34 to 0.58, with the mouth and the venturi overlapping its two ends.
    Part(t, PrimitiveType::Cylinder, OLIVE, "Tube", {0, 0.04f, 0.12f}, {0.085f, 0.46f, 0.085f}, {90, 0, 0});
    Part(t, PrimitiveType::Cylinder, DARK, "Mouth", {0, 0.04f, 0.58f}, {0.1f, 0.03f, 0.1f}, {90, 0, 0});
    Part(t, PrimitiveType::Cylinder, DARK, "Venturi", {0, 0.04f, -0.36f}, {0.105f, 0.04f, 0.105f}, {90, 0, 0});
    Part(t, PrimitiveType::Cube, DARK, "Sight", {-0.07f, 0.09f, 0.1f}, {0.03f, 0.05f, 0.08f});
    Part(t, PrimitiveType::Cube, DARK, "Handle", {0, -0.06f, -0.04f}, {0.03f, 0.09f, 0.04f}, {-10, 0, 0});
    Part(t, PrimitiveType::Cube, DARK, "Front Grip", {0, -0.05f, 0.2f}, {0.03f, 0.08f, 0.035f});
    Transform& magazine = Pivot(t, "Magazine", {0, 0.04f, 0.6f});
    // Centred at z 0.6 + 0.03 = 0.63, beyond the mouth's front at 0.61, so the tip shows.
    Part(magazine, PrimitiveType::Sphere, WARHEAD, "Rocket Tip", {0, 0, 0.03f}, {0.08f, 0.08f, 0.12f});
    Pivot(t, "Slide", {});
    Pivot(t, "Grip R", {0, -0.06f, -0.05f});
    Pivot(t, "Grip L", {0, -0.06f, 0.2f});
    // FitGun looks for "Ejection" only when the fitting names a case template.
    Pivot(t, "Muzzle", {0, 0.04f, 0.66f});
}

// A plain function pointer is enough, since the builders capture nothing, and it lets the table be
// constexpr.
struct Model {
    const char* title;
    void (*build)(eng::GameObject&);
};

// A new gun needs a builder and a row here; the title becomes the name of both its template and
// its icon.
constexpr Model MODELS[] = {
    {"Pistol", BuildPistol},           {"Rifle", BuildRifle},
    {"Shotgun", BuildShotgun},         {"Submachine Gun", BuildSubmachineGun},
    {"Sniper Rifle", BuildSniperRifle}, {"Rocket Launcher", BuildRocketLauncher},
};

}  // namespace

void RegisterGunModels() {
    for (const Model& model : MODELS) {
        eng::Template::Register(model.title, model.build);
        IconStudio::RegisterIcon(model.title);
    }
}
