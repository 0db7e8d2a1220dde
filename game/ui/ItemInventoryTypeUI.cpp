/*
 * Stores the tapped tab's category in the game controller, then has the item bar switch to that
 * tab and save the choice.
 */
#include "game/ui/ItemInventoryTypeUI.h"

#include "game/sandbox/GameController.h"
#include "game/ui/ItemInventoryUI.h"

namespace Orvan::Kel::UI {

void ItemInventoryTypeUI::OnSelected() {
    if (GameController* game = GameController::instance.get()) game->selectedType = type;
    if (ItemInventoryUI* bar = ItemInventoryUI::instance.get()) {
        bar->SetCurrent(*this);
        bar->RememberChoice();
    }
}

}  // namespace Orvan::Kel::UI
