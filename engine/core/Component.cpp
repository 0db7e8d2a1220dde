/*
 * Forwards a component's calls to its game object, or to the lifecycle and scheduler of the
 * current engine. The object pointer is null until GameObject::Attach sets it, so none of the
 * calls that go through the object may be used in a component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// The lifecycle changes the flag itself and runs a due OnEnable or OnDisable before this returns.
void Component::SetEnabled(bool enabled) { Engine::Current().lifecycle().SetComponentEnabled(*this, enabled); }

// Passing the component as owner is what ties the routine to it for a later StopAll.
RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Current().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { Engine::Current().scheduler().Stop(handle); }
void Component::StopAllCoroutines() { Engine::Current().scheduler().StopAll(*this); }

void Component::Invoke(std::function<void()> action, float delaySeconds) {
    Engine::Current().scheduler().Invoke(*this, std::move(action), delaySeconds);
}

void Component::CancelInvoke() { Engine::Current().scheduler().CancelInvokes(*this); }
bool Component::IsInvoking() const { return Engine::Current().scheduler().HasInvokes(*this); }

}  // namespace eng
