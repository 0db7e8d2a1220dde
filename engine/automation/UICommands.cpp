#include <cmath>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIAutomation.h"

namespace eng {
namespace {

float Tenths(float v) { return std::round(v * 10) / 10; }

}  // namespace

// "query ui [TEXT]" lists the shown widgets as a player sees them; "tap-widget NAME" taps the
// first of them named or reading NAME; "screenshot FILE" writes this frame.
void RegisterUICommands() {
    AutomationCommands::RegisterQuery("ui", "|*", [](const AutomationArgs& a, AutomationJson& out) {
        std::vector<UIAutomation::Widget> widgets;
        UIAutomation::ListWidgets(a.Rest(0), widgets);
        AutomationJson list = AutomationJson::array();
        for (const auto& w : widgets)
            list.push_back({{"name", w.object->name},
                            {"text", w.text},
                            {"rect", {Tenths(w.windowRect.x), Tenths(w.windowRect.y), Tenths(w.windowRect.width),
                                      Tenths(w.windowRect.height)}}});
        out["widgets"] = std::move(list);
        return std::string();
    });
    // A tap at the widget's centre, so it takes the path a finger would.
    AutomationCommands::Register("tap-widget", "*", [](const AutomationArgs& a) {
        const std::string name = a.Rest(0);
        std::vector<UIAutomation::Widget> widgets;
        UIAutomation::ListWidgets(name, widgets);
        for (const auto& w : widgets)
            if (w.object->name == name || w.text == name) {
                const Vector2 centre = w.windowRect.center();
                return AutomationCommands::Run("tap", {std::to_string(centre.x), std::to_string(centre.y)});
            }
        return "no visible, active widget is named or reads '" + name + "'";
    });
    AutomationCommands::Register("screenshot", "s", [](const AutomationArgs& a) {
        RenderSystem* render = Engine::HasCurrent() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
        if (!render) {
            Log::Warning("screenshot ", a[0], ": no renderer is running");
            return std::string();
        }
        render->RequestScreenshot(a[0]);
        return std::string();
    });
}

}  // namespace eng
