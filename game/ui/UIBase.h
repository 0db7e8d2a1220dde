#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::UI {

// Base of every screen and panel: shows and hides a root object and says so before it does.
class UIBase : public eng::Component {
public:
    eng::Ref<eng::GameObject> root;  // the panel's own object when unset
    bool hideOnAwake = false;
    bool moveToLastSiblingOnShow = false;
    eng::Event<> onShow;
    eng::Event<> onHide;
    bool isAwaken = false;

    // Screens override this to store themselves as their instance, after the base set-up.
    virtual void PostSetup();
    void Awake() override { PostSetup(); }
    virtual void Show();
    virtual void Hide();
    // The root's own active flag, whatever its parents are.
    virtual bool IsVisible() const;

protected:
    // Shows or hides a part of the panel that may be unset.
    static void SetShown(const eng::Ref<eng::GameObject>& part, bool shown);
    static void PlayClick();

private:
    eng::GameObject& Root();
};

}  // namespace Orvan::Kel::UI
