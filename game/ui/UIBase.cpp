/*
 * Switches a panel's root object on and off, raising the matching event beforehand. Show and Hide
 * also mark the panel as set up, so a later Awake does not apply hideOnAwake to a panel already
 * opened.
 */
#include "game/ui/UIBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundManager.h"

namespace Orvan::Kel::UI {

eng::GameObject& UIBase::Root() {
    if (!root) root = &gameObject();
    return *root;
}

void UIBase::PostSetup() {
    if (isAwaken) return;
    isAwaken = true;
    eng::GameObject& panel = Root();
    if (!hideOnAwake) return;
    // Listeners already attached hear of this initial hiding as well.
    onHide.Invoke();
    panel.SetActive(false);
}

void UIBase::Show() {
    isAwaken = true;
    eng::GameObject& panel = Root();
    onShow.Invoke();
    if (moveToLastSiblingOnShow) panel.transform().SetAsLastSibling();
    panel.SetActive(true);
}

void UIBase::Hide() {
    isAwaken = true;
    eng::GameObject& panel = Root();
    onHide.Invoke();
    panel.SetActive(false);
}

void UIBase::SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* object = part.get()) object->SetActive(shown);
}

void UIBase::PlayClick() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayClickSFX();
}

// The root stays unset until Root first fills it in, hence the fallback to the own object.
bool UIBase::IsVisible() const { return root ? root->activeSelf() : gameObject().activeSelf(); }

}  // namespace Orvan::Kel::UI
