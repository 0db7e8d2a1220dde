#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIMapItem.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace Orvan::Kel::UI {

// Map selection: a card per map of the game controller's catalogue, the chosen one shown large. A second tap on
// the chosen card, or the play button, opens the map.
class UISelectMap : public UIBase {
public:
    static inline eng::Ref<UISelectMap> instance;
    static inline float timeDelay = 0.5f;  // window for the second tap

    const eng::Template* mapItemTemp = nullptr;
    std::vector<eng::Ref<UIMapItem>> items;
    eng::Ref<eng::Transform> holder;
    eng::Ref<eng::Image> selectedImage;
    eng::Ref<eng::Text> selectedText;
    eng::Ref<UIMapItem> current;
    float timer = 0;

    void PostSetup() override;
    void Show() override;

    void Select(UIMapItem& mapItem);
    // Nothing happens while no card is chosen.
    void GoSelectedMap();
    void OnClose();

private:
    void RebuildCards();
    UIMapItem* TakeCard();
};

}  // namespace Orvan::Kel::UI
