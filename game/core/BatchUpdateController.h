#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IBatchUpdate;

// The scene's one dispatcher: turns one engine callback per pass into a call on every
// registered IBatchUpdate, in registration order. It belongs to its scene; a new scene's
// dispatcher replaces the old one as `instance`.
class BatchUpdateController : public eng::Component {
public:
    // Set on construction, so a scene's dispatcher is known before any component of that scene
    // wakes, wherever the builder put it.
    static inline eng::Ref<BatchUpdateController> instance;

    BatchUpdateController() { instance = this; }

    void Register(IBatchUpdate& update);
    void Deregister(IBatchUpdate& update);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    const std::vector<IBatchUpdate*>& updates() const { return updates_; }

private:
    // Not owned: every entry leaves the list from its own disable hook, which also runs on
    // destruction, before it is freed.
    std::vector<IBatchUpdate*> updates_;
};
