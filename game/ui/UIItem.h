#pragma once
#include "engine/core/Ref.h"
#include "game/catalogue/ItemData.h"
#include "game/ui/UIButton.h"

namespace eng {
class Text;
}  // namespace eng

namespace Orvan::Kel::UI {

// One item of the bar: the item's icon over its name, and an advertisement badge while it is locked.
class UIItem : public UIButton {
public:
    const Monet::ItemData* itemData = nullptr;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameText;  // the item's title under its icon
    eng::Ref<eng::GameObject> adsIcon;

    // Shows `data` on this button and shows the button.
    void SetUp(const Monet::ItemData& data);
    // Chooses the item; a locked one only after a rewarded advertisement pays out.
    void OnSelected() override;

private:
    // The player's choice: made in the bar and kept for the next launch.
    void Choose();
};

}  // namespace Orvan::Kel::UI
