#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace Orvan::Kel::UI {

// The look of a selectable button (normal and selected sprites on its background) and the click
// handler derived buttons override. The click of the object's engine button calls OnSelected.
class UIButton : public eng::Component {
public:
    eng::Ref<eng::Image> bg;
    std::shared_ptr<eng::Sprite> normalSprite;
    std::shared_ptr<eng::Sprite> activeSprite;

    void Awake() override;

    virtual void Active();
    virtual void Deactive();
    virtual void Show();
    virtual void Hide();
    virtual void OnSelected() {}
};

}  // namespace Orvan::Kel::UI
