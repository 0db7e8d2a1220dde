#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"

namespace eng {

// An animator controller among the data assets:
//   {"Arms": {"kind": "AnimatorController", "controller": {"name": "Arms", "layers": [...]}}}
// Read, it joins the controllers' registry under its own name, so data files name it with
// NamedRef<AnimatorController> once RegisterAnimatorControllerAssets has run, in the same load too.
class AnimatorControllerAsset : public Asset {
public:
    std::shared_ptr<AnimatorController> controller;

    static void Describe(AssetSchema<AnimatorControllerAsset>& s);
};

// Makes the kind known to the asset database and lets data assets name controllers.
void RegisterAnimatorControllerAssets();
}  // namespace eng
