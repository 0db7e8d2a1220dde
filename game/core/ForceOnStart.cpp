/*
 * Looks up the rigid body once at start and applies both forces to it; without a body it only logs
 * a warning.
 */
#include "game/core/ForceOnStart.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

void ForceOnStart::Start() {
    eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
    if (!body) {
        eng::Log::Warning("ForceOnStart on '", name(), "' has no Rigidbody to push; it does nothing.");
        return;
    }
    body->AddForce(force);
    body->AddRelativeForce(relativeForce);
}
