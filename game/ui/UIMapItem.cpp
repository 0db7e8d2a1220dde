/*
 * Fills a map card from its catalogue record and passes taps on to UISelectMap.
 */
#include "game/ui/UIMapItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/UISelectMap.h"

namespace Orvan::Kel::UI {

void UIMapItem::SetUp(const Monet::MapData& data) {
    // Only the address is kept and MapData() hands it out later, so the record must outlive the
    // card's use of it.
    md = &data;
    gameObject().name = "Card " + data.title;  // reused cards are told apart by their map
    if (eng::Image* image = previewImg.get()) image->sprite = eng::Sprite::Find(data.iconTexture.name());
    if (eng::Text* label = nameText.get()) label->text = data.title;
    Show();
}

void UIMapItem::OnSelected() {
    if (UISelectMap* maps = UISelectMap::instance.get()) maps->Select(*this);
    Active();
}

}  // namespace Orvan::Kel::UI
