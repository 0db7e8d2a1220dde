/*
 * Adds an automation query that reads the live crosshair and reports its state without changing
 * it.
 */
#include "content/ui/Screens.h"
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Crosshair.h"

namespace {

// A missing group reads as 0, the same as one fully faded out.
float Alpha(const eng::CanvasGroup* group) { return group ? group->alpha : 0.0f; }

}  // namespace

// How open the crosshair is and what shows of it: lines, dot and the hit marker's flash.
void RegisterCrosshairQuery() {
    // The return type is spelled out because a string literal and {} give the compiler no common
    // type to deduce.
    eng::AutomationCommands::RegisterQuery("crosshair", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        const Crosshair* crosshair = Crosshair::instance.get();
        if (!crosshair) return "no crosshair in this scene";
        const eng::RectTransform* rect = crosshair->mainRectTransform.get();
        out["size"] = rect ? rect->sizeDelta.x : 0.0f;
        out["scale"] = crosshair->crosshairLocalScale;
        out["lines"] = Alpha(crosshair->crosshairCanvasGroup.get());
        out["dot"] = Alpha(crosshair->dotCanvasGroup.get());
        const eng::GameObject* marker = crosshair->focusObj.get();
        // An inactive marker reports 0 whatever alpha its group still holds.
        out["hitMarker"] = marker && marker->activeInHierarchy() ? Alpha(marker->GetComponent<eng::CanvasGroup>()) : 0.0f;
        return {};
    });
}
