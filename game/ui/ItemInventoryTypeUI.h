#pragma once
#include "engine/core/Ref.h"
#include "game/catalogue/TypeObject.h"
#include "game/ui/UIButton.h"

namespace eng {
class Text;
}

namespace Orvan::Kel::UI {

// A category tab of the item bar, labelled with its category in capitals.
class ItemInventoryTypeUI : public UIButton {
public:
    TypeObject type = TypeObject::Enemies;
    eng::Ref<eng::Text> nameText;

    void OnSelected() override;
};

}  // namespace Orvan::Kel::UI
