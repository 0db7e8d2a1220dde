/*
 * Builds the map cards from the catalogue each time the screen opens, spreads them over pages and
 * opens the chosen map through the Loader. Cards are pooled: items keeps every card made, shown_
 * lists those in use for this opening, and an inactive card counts as free. Select keeps the
 * current card and the time of its last tap, which is how a second tap is told from a first.
 */
#include "game/ui/UISelectMap.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameConfig.h"
#include "game/core/GameUtility.h"
#include "game/sandbox/GameController.h"
#include "game/startup/Loader.h"
#include "game/ui/UIHome.h"

namespace Orvan::Kel::UI {

void UISelectMap::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
}

void UISelectMap::Show() {
    RebuildCards();
    UIBase::Show();
}

// The old cards are hidden first because TakeCard hands out only inactive ones. A card must be
// active again before the next TakeCard, or the same one would be given to two maps. Paging, which
// hides cards too, therefore waits until all are taken.
void UISelectMap::RebuildCards() {
    for (const eng::Ref<UIMapItem>& item : items)
        if (UIMapItem* card = item.get(); card && card->gameObject().activeSelf()) card->Hide();
    const GameController* game = GameController::instance.get();
    const Monet::GameConfig* catalogue = game ? game->config : nullptr;
    shown_.clear();
    if (catalogue)
        for (const auto& map : catalogue->mapDatas) {
            if (!map) continue;
            UIMapItem* card = TakeCard();
            if (!card) break;
            card->SetUp(*map);
            shown_.emplace_back(card);
        }
    ShowPage(0);
    if (!shown_.empty()) shown_.front()->OnSelected();
}

int UISelectMap::PageCount() const {
    const int cards = static_cast<int>(shown_.size());
    // Rounds up: 7 cards at 3 a page give (7 + 2) / 3 = 3 pages. No cards or no page size counts
    // as one page, which also keeps the division from a zero divisor.
    return cardsPerPage > 0 && cards > 0 ? (cards + cardsPerPage - 1) / cardsPerPage : 1;
}

void UISelectMap::NextPage() { ShowPage(page + 1 < PageCount() ? page + 1 : 0); }

void UISelectMap::ShowPage(int index) {
    page = index;
    for (size_t i = 0; i < shown_.size(); ++i)
        if (UIMapItem* card = shown_[i].get()) {
            // At 3 cards a page, cards 3 to 5 fall on page 1. A page size of 0 is caught before
            // the division.
            const bool onPage = cardsPerPage <= 0 || static_cast<int>(i) / cardsPerPage == page;
            // Only cards whose state differs are touched, so one already right gets no second Show
            // or Hide.
            if (onPage != card->gameObject().activeSelf()) onPage ? card->Show() : card->Hide();
        }
    SetShown(pageButton, PageCount() > 1);
    if (eng::Text* label = pageText.get()) label->text = std::to_string(page + 1) + "/" + std::to_string(PageCount());
}

UIMapItem* UISelectMap::TakeCard() {
    for (const eng::Ref<UIMapItem>& item : items)
        if (UIMapItem* card = item.get(); card && !card->gameObject().activeSelf()) return card;
    if (!mapItemTemp) return nullptr;
    UIMapItem* created = mapItemTemp->Instantiate(holder ? holder.get() : &transform()).GetComponent<UIMapItem>();
    // Kept in the pool, so a later opening can reuse it.
    if (created) items.emplace_back(created);
    return created;
}

void UISelectMap::Select(UIMapItem& mapItem) {
    const float now = eng::Time::time();
    if (current.get() == &mapItem) {
        // With a window of 0.5 s, taps at 10.0 and 10.3 open the map; taps at 10.0 and 10.8 only
        // restart the window.
        if (now - timer < timeDelay) GoSelectedMap();
        timer = now;
        return;
    }
    if (UIMapItem* previous = current.get()) previous->Deactive();
    timer = now;
    current = &mapItem;
    const Monet::MapData* map = mapItem.MapData();
    // A card without map data still becomes current but leaves the large picture and title as they
    // were; GoSelectedMap then does nothing.
    if (!map) return;
    if (eng::Image* image = selectedImage.get()) image->sprite = eng::Sprite::Find(map->iconTexture.name());
    if (eng::Text* label = selectedText.get()) label->text = map->title;
}

void UISelectMap::GoSelectedMap() {
    const UIMapItem* card = current.get();
    if (!card || !card->MapData()) return;
    Loader::Open(GameUtility::MapSceneName(card->MapData()->title));
    Hide();
}

void UISelectMap::OnClose() {
    if (UIHome* home = UIHome::instance.get()) home->Show();
    Hide();
}

}  // namespace Orvan::Kel::UI
