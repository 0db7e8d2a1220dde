/*
 * Works out, from the play area alone, how far an aircraft should yaw toward home and whether it
 * is above its ceiling; without a PlayArea neither limit applies.
 */
#include "game/vehicles/FlightController.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/core/PlayArea.h"

namespace Orvan::Kel::FPS {

float FlightController::TurnHome(eng::Vector3 position, eng::Vector3 heading, float maxDegrees) {
    const PlayArea* area = PlayArea::instance.get();
    if (!area || area->InAirspace(position)) return 0;
    const eng::Vector3 home = area->Centre() - position;
    // Signed angle in the horizontal plane, height ignored: heading +z with home toward +x gives
    // atan2(1, 0), 90 degrees, which a 1.2 degree step limits to 1.2.
    const float off = std::atan2(heading.z * home.x - heading.x * home.z, heading.x * home.x + heading.z * home.z) *
                      eng::Mathf::Rad2Deg;
    return std::fabs(off) < HEADING_HOME ? 0.0f : eng::Mathf::Clamp(off, -maxDegrees, maxDegrees);
}

bool FlightController::AboveCeiling(eng::Vector3 position) {
    const PlayArea* area = PlayArea::instance.get();
    return area && position.y > area->groundTop + PlayArea::FLIGHT_CEILING;
}

}  // namespace Orvan::Kel::FPS
