#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/services/AssetSchema.h"

namespace eng {

// An animator controller among the data assets:
//   {"Arms": {"kind": "AnimatorController", "controller": {"name": "Arms", "layers": [...]}}}
// Read, it joins the controllers' registry under its own name, so data files name it with
// NamedRef<AnimatorController> once RegisterAnimatorControllerAssets has run, in the same load too.
class AnimatorControllerAsset : public Asset {
public:
    std::shared_ptr<AnimatorController> controller;

    static void Describe(AssetSchema<AnimatorControllerAsset>& s) {
        s.field("controller", &AnimatorControllerAsset::controller);
    }
};

// Makes the kind known to the asset database and lets data assets name controllers.
void RegisterAnimatorControllerAssets();

template <>
struct AssetValue<std::shared_ptr<AnimatorController>> {
    static std::string Expected() { return "an animator controller"; }
    static void Read(std::shared_ptr<AnimatorController>& out, const AssetJson& json, AssetReader& reader) {
        if (!json.is_object()) reader.Fail(Expected(), json);
        try {
            out = AnimatorController::Parse(json.dump(), "controller");
            AnimatorController::Register(out);
        } catch (const AnimatorControllerError& e) {
            reader.Fail(e.what());
        }
    }
};

}  // namespace eng
