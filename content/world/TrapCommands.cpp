/*
 * Answers the "traps" automation query with one JSON array of the laser traps, speed ramps and
 * spike traps the object search finds. One shared walk writes the fields the three kinds have in
 * common, and a small function for each kind adds its own. Entries come grouped by kind: lasers,
 * then ramps, then spikes.
 */
#include <vector>
#include <nlohmann/json.hpp>

#include "content/world/WorldContent.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "game/world/LaserTrap.h"
#include "game/world/SpeedRamp.h"
#include "game/world/SpikeTrap.h"

using namespace Orvan::Kel::FPS;

namespace {

eng::AutomationJson Vector(eng::Vector3 v) { return {v.x, v.y, v.z}; }

// details is a plain function pointer, so a lambda passed for it must capture nothing, and callers
// name Trap because it cannot be deduced from a lambda.
template <class Trap>
void DescribeAll(const char* kind, eng::AutomationJson& list, void (*details)(const Trap&, eng::AutomationJson&)) {
    std::vector<Trap*> traps;
    eng::FindObjectsOfType(traps);
    for (const Trap* trap : traps) {
        eng::AutomationJson one;
        one["kind"] = kind;
        one["position"] = Vector(trap->transform().position());
        one["force"] = trap->force;
        details(*trap, one);
        list.push_back(one);
    }
}

}  // namespace

void RegisterTrapCommands() {
    eng::AutomationCommands::RegisterQuery("traps", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        // list refers into out, so appended entries land in the reply itself.
        auto& list = out["traps"] = eng::AutomationJson::array();
        DescribeAll<LaserTrap>("Laser", list, [](const LaserTrap& laser, eng::AutomationJson& one) {
            one["deactive"] = laser.isDeactive;
        });
        DescribeAll<SpeedRamp>("SpeedRamp", list, [](const SpeedRamp& ramp, eng::AutomationJson& one) {
            one["forward"] = Vector(ramp.transform().forward());
        });
        DescribeAll<SpikeTrap>("Spike", list, [](const SpikeTrap& spike, eng::AutomationJson& one) {
            one["dmg"] = spike.dmg;
            one["pointIndex"] = spike.pointIndex;
            one["timer"] = spike.timer;
        });
        return {};
    });
}
