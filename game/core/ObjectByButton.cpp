#include "game/core/ObjectByButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

// A target that is this very object would switch off its own key reading for good.
void ObjectByButton::Start() {
    if (target.get() == &gameObject())
        eng::Log::Warning("ObjectByButton on '", name(), "' targets its own object; once hidden it no longer reads its key.");
}

void ObjectByButton::Update() {
    eng::GameObject* shown = target.get();
    if (shown && eng::Input::GetKeyDown(key)) shown->SetActive(!shown->activeSelf());
}
