/*
 * Makes controllers a known asset kind and resolves their names to raw pointers, which the
 * controller registry keeps alive.
 */
#include "engine/anim/AnimatorControllerAsset.h"

#include "engine/services/NamedRef.h"

namespace eng {

void RegisterAnimatorControllerAssets() {
    AssetKinds::Register<AnimatorControllerAsset>("AnimatorController");
    NamedResolver<AnimatorController>::kind = "animator controller";
    NamedResolver<AnimatorController>::find = [](std::string_view name) { return AnimatorController::Find(name).get(); };
}

}  // namespace eng
