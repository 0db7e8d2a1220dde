#pragma once
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace eng {
class Transform;
}

// Names shared across the game (scenes, tags, animator and material properties) and small
// formulas.
class GameUtility {
public:
    static constexpr std::string_view LOAD_SCENE = "LoadingScene";
    static constexpr std::string_view HOME_SCENE = "HomeScene";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view LASER = "Laser";
    static constexpr std::string_view SPEEDRAMP = "SpeedRamp";
    static constexpr std::string_view SPIKE = "Spike";
    static constexpr std::string_view ISDEAD = "IsDead";
    static constexpr std::string_view EMISSIONCOLOR = "_EmissionColor";
    // Below every map's lowest ground: what falls this far has left the world.
    static constexpr float OUT_OF_WORLD_HEIGHT = -50;

    // The scene of the map titled `title`.
    static std::string MapSceneName(std::string_view title) { return "Map " + std::string(title); }

    // The level padded with zeros to three digits: 7 -> "007", 42 -> "042", 1234 -> "1234".
    static std::string ToLevel(int level);

    // Launch speed that carries a projectile fired from `firePosition` at `angle` degrees above
    // the horizontal through `point`, without drag. Needs 0 < angle < 90 and a reachable point;
    // otherwise the result is not finite. A point straight below yields 0.
    static float GetSpeedWithAngle(eng::Vector3 point, float angle, eng::Vector3 firePosition, float gravity);
    // The same from `firePoint`'s position under the physics world's gravity.
    static float GetSpeedWithAngle(eng::Vector3 point, float angle, const eng::Transform& firePoint);
};
