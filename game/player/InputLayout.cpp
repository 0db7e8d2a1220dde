/*
 * Carries the action list from the asset to the input system uninterpreted: loading keeps it as
 * JSON text, which Apply later wraps and hands to the input module's parser.
 */
#include "game/player/InputLayout.h"

#include "engine/input/InputSystem.h"
#include "engine/services/AssetSchema.h"

template <>
struct eng::AssetValue<Orvan::Kel::FPS::JsonText> {
    static std::string Expected() { return "a list of input actions"; }
    static void Read(Orvan::Kel::FPS::JsonText& out, const AssetJson& json, AssetReader& reader) {
        // Only the outer array is checked here; the entries' contents are left to Apply.
        if (!json.is_array()) reader.Fail(Expected(), json);
        out.text = json.dump();
    }
};

namespace Orvan::Kel::FPS {

bool InputLayout::Apply(std::string& error) const {
    eng::InputSystem* input = eng::InputSystem::current();
    if (!input) return true;  // nothing to bind, as in a test without input
    // The stored text is a bare array, so [] is sent as {"actions":[]}.
    return input->actions().LoadFromJson("{\"actions\":" + actions.text + "}", error, "input layout " + assetName());
}

void InputLayout::Describe(eng::AssetSchema<InputLayout>& s) { s.field("actions", &InputLayout::actions); }

}  // namespace Orvan::Kel::FPS
