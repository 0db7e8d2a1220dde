#pragma once
#include "engine/core/Ref.h"
#include "game/catalogue/ItemData.h"
#include "game/ui/UIButton.h"

namespace eng {
class Text;
}

namespace Orvan::Kel::UI {

// A map card of the map selection: the map's preview and title.
class UIMapItem : public UIButton {
public:
    const Monet::MapData* md = nullptr;
    eng::Ref<eng::Image> previewImg;
    eng::Ref<eng::Text> nameText;

    const Monet::MapData* MapData() const { return md; }
    // Shows `data` on this card and shows the card.
    void SetUp(const Monet::MapData& data);
    void OnSelected() override;
};

}  // namespace Orvan::Kel::UI
