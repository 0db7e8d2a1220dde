#include "game/core/BatchUpdateController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/IBatchUpdate.h"

void BatchUpdateController::Register(IBatchUpdate& update) {
    if (std::find(updates_.begin(), updates_.end(), &update) == updates_.end()) updates_.push_back(&update);
}

void BatchUpdateController::Deregister(IBatchUpdate& update) {
    if (auto it = std::find(updates_.begin(), updates_.end(), &update); it != updates_.end()) updates_.erase(it);
}

// The list is walked live by index and its size read before every call: components enabled
// during a pass run in it, and a removal at or before the current entry shifts the rest forward
// (the entry right after is skipped for this pass).
void BatchUpdateController::Update() {
    const float deltaTime = eng::Time::deltaTime();
    for (size_t i = 0; i < updates_.size(); ++i) updates_[i]->BatchUpdate(deltaTime);
}

void BatchUpdateController::FixedUpdate() {
    const float fixedDeltaTime = eng::Time::fixedDeltaTime();
    for (size_t i = 0; i < updates_.size(); ++i) updates_[i]->BatchFixedUpdate(fixedDeltaTime);
}

void BatchUpdateController::LateUpdate() {
    const float deltaTime = eng::Time::deltaTime();
    for (size_t i = 0; i < updates_.size(); ++i) updates_[i]->BatchLateUpdate(deltaTime);
}
