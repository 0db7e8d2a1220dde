/*
 * Answers the automation query "motion" with a JSON picture of the procedural motion in the scene.
 * It walks the appliers it finds and the motions of each, and writes only to its output.
 */
#include "content/motion/MotionQuery.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "game/motion/FeelMotion.h"
#include "game/motion/MotionApplier.h"
#include "game/motion/RecoilMotion.h"

using namespace Orvan::Kel::FPS;

namespace {

eng::AutomationJson Json(eng::Vector3 v) { return {v.x, v.y, v.z}; }

// The spring targets a motion eases towards, for the kinds that have them.
void AddTargets(Motion& motion, eng::AutomationJson& out) {
    // Other kinds get neither key, so a caller must expect "location" and "rotation" to be absent.
    if (auto* recoil = dynamic_cast<RecoilMotion*>(&motion)) {
        out["location"] = Json(recoil->recoilSpringLocation.end);
        out["rotation"] = Json(recoil->recoilSpringRotation.end);
    } else if (auto* feel = dynamic_cast<FeelMotion*>(&motion)) {
        out["location"] = Json(feel->springLocation.end);
        out["rotation"] = Json(feel->springRotation.end);
    }
}

}  // namespace

void RegisterMotionQuery() {
    eng::AutomationCommands::RegisterQuery("motion", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        std::vector<MotionApplier*> appliers;
        eng::FindObjectsOfType(appliers);
        // Made an array up front, so a scene without appliers answers with an empty list, not
        // null.
        eng::AutomationJson list = eng::AutomationJson::array();
        for (MotionApplier* applier : appliers) {
            eng::AutomationJson motions = eng::AutomationJson::array();
            for (const eng::Ref<Motion>& ref : applier->motions) {
                // Empty references are skipped, so positions in the answer may differ from those
                // in the applier's list.
                if (!ref) continue;
                // typeid on the object itself gives the motion's actual class, not Motion.
                Motion& each = *ref;
                eng::AutomationJson motion = {{"type", eng::TypeName(typeid(each))}, {"alpha", each.alpha}};
                AddTargets(each, motion);
                motions.push_back(std::move(motion));
            }
            // In Add mode this pose also holds what the motion was added to, such as the
            // animator's pose of the weapon socket.
            const eng::Transform& t = applier->transform();
            list.push_back({{"name", applier->gameObject().name},
                            {"mode", applier->mode == ApllyMode::Add ? "Add" : "Override"},
                            {"localPosition", Json(t.localPosition())},
                            {"localEulerAngles", Json(t.localEulerAngles())},
                            {"motions", std::move(motions)}});
        }
        out["appliers"] = std::move(list);
        return {};
    });
}
