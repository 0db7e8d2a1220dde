#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Where play happens on a map: the ground's extent, the airspace over it and its stretches of
// water. What leaves it is brought back; the map builder fills it from the layout.
class PlayArea : public eng::Component {
public:
    static inline eng::Ref<PlayArea> instance;

    static constexpr float AIRSPACE_MARGIN = 60;  // m beyond the ground's edge that may be flown
    static constexpr float FLIGHT_CEILING = 150;  // m above the ground's top
    static constexpr float LOST_MARGIN = 120;     // m beyond the airspace where nothing comes back by itself

    struct Water {
        eng::Vector2 min, max;  // x and z
        float surface = 0;
    };

    eng::Vector2 min, max;  // the ground's extent in x and z
    float groundTop = 0;
    std::vector<Water> waters;

    void Awake() override { instance = this; }

    // Over the ground, `margin` metres beyond its edge counting as over it.
    bool OverGround(eng::Vector3 point, float margin = 0) const;
    bool InAirspace(eng::Vector3 point) const;
    // Past the airspace by so far, or so high, that it would never come back by itself.
    bool Lost(eng::Vector3 point) const;
    // How far under a water surface the point lies; 0 on dry land or above the water.
    float Depth(eng::Vector3 point) const;
    eng::Vector3 Centre() const { return {(min.x + max.x) * 0.5f, groundTop, (min.y + max.y) * 0.5f}; }
};
