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
// the chosen card, or the play button, opens the map. With more maps than a page holds, the page
// button turns through them.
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
    int cardsPerPage = 0;  // 0: every card on one page
    int page = 0;
    eng::Ref<eng::GameObject> pageButton;  // shown only while there is more than one page
    eng::Ref<eng::Text> pageText;          // "1/2"

    void PostSetup() override;
    void Show() override;

    void Select(UIMapItem& mapItem);
    // Nothing happens while no card is chosen.
    void GoSelectedMap();
    void OnClose();
    int PageCount() const;
    // The next page of cards, after the last the first.
    void NextPage();

private:
    void RebuildCards();
    UIMapItem* TakeCard();
    void ShowPage(int index);

    std::vector<eng::Ref<UIMapItem>> shown_;  // this opening's cards, in catalogue order
};

}  // namespace Orvan::Kel::UI
