/*
 * Lets the asset loader read an animator controller from a JSON object, and lets data refer to one
 * by name. Reading parses and registers in one step, and names are looked up in that same
 * registry.
 */
#include "engine/anim/AnimatorControllerAsset.h"

#include "engine/services/AssetSchema.h"
#include "engine/services/NamedRef.h"

namespace eng {

template <>
struct AssetValue<std::shared_ptr<AnimatorController>> {
    static std::string Expected() { return "an animator controller"; }
    static void Read(std::shared_ptr<AnimatorController>& out, const AssetJson& json, AssetReader& reader) {
        if (!json.is_object()) reader.Fail(Expected(), json);
        try {
            out = AnimatorController::Parse(json.dump(), "controller");
            // Parse throws before this line on bad data, so a broken controller never replaces a
            // registered one of the same name.
            AnimatorController::Register(out);
        } catch (const AnimatorControllerError& e) {
            reader.Fail(e.what());
        }
    }
};

void RegisterAnimatorControllerAssets() {
    AssetKinds::Register<AnimatorControllerAsset>("AnimatorController");
    NamedResolver<AnimatorController>::kind = "animator controller";
    NamedResolver<AnimatorController>::find = [](std::string_view name) { return AnimatorController::Find(name).get(); };
}

void AnimatorControllerAsset::Describe(AssetSchema<AnimatorControllerAsset>& s) { s.field("controller", &AnimatorControllerAsset::controller); }

}  // namespace eng
