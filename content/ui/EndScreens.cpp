#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/UIEnd.h"
#include "game/ui/UIUnlockGun.h"
#include "game/weapons/WeaponData.h"

using eng::UIFactory;
using eng::Vector2;
using namespace Orvan::Kel::UI;
using namespace ui_theme;

namespace {

// The guns either screen may offer, in the order offered.
constexpr const char* OFFERED_GUNS[] = {"Rifle", "Shotgun"};

// Fills the offer list and gives each gun its picture and name, all hidden until offered.
void AddOffer(UIGunOffer& screen, eng::Transform& parent, Vector2 position) {
    for (const char* title : OFFERED_GUNS) {
        const auto* gun = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::WeaponData>(title);
        if (!gun) continue;
        eng::Image& card = UIFactory::CreateImage(std::string("Offer ") + title, parent, {0.5f, 0.5f}, position, {600, 380},
                                                  PANEL, "RoundedRect");
        card.raycastTarget = false;
        eng::RectTransform& icon = *card.rectTransform();
        eng::Image& picture = UIFactory::CreateImage("Picture", icon.transform(), {0.5f, 1}, {0, -20}, {540, 270}, eng::Color::white);
        picture.SetSprite(gun->iconTexture.name());
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        Label("Name", icon.transform(), {0.5f, 0}, {0, 16}, {560, 70}, gun->title, BODY_SIZE + 4).bold = true;
        icon.gameObject().SetActive(false);
        screen.itemDatas.push_back(gun);
        screen.icons.emplace_back(&icon.gameObject());
    }
}

// A green button with a small AD badge: what it gives comes after a rewarded advertisement.
eng::Button& RewardButton(const std::string& name, eng::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                          const std::string& label) {
    eng::Button& button = LabelButton(name, parent, anchor, position, size, label, GO);
    eng::Image& badge = UIFactory::CreateImage("Ad", button.transform(), {1, 1}, {14, 14}, {90, 48}, ACCENT, "Pill");
    badge.raycastTarget = false;
    Label("AdLabel", badge.transform(), {0.5f, 0.5f}, {}, {90, 48}, "AD", SMALL_SIZE - 6).bold = true;
    return button;
}

}  // namespace

// Over the dead player's view: the gun on offer in the middle, the three ways on below it. Darker
// than a modal's shade, so a screen left open under it does not read through.
eng::GameObject& BuildEndScreen() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("EndCanvas", END_SORTING_ORDER);
    const eng::Color shade{SCRIM.r, SCRIM.g, SCRIM.b, 0.94f};
    eng::Image& screen = UIFactory::CreateImage("End Screen", canvas.transform(), {0.5f, 0.5f}, {}, {}, shade);
    screen.rectTransform()->Stretch();
    auto& end = canvas.AddComponent<UIEnd>();
    end.root = &screen.gameObject();
    end.hideOnAwake = true;
    const eng::Ref<UIEnd> ref(&end);
    eng::Transform& root = screen.transform();
    eng::Text& title = Label("Title", root, {0.5f, 1}, {0, -70}, {1200, 130}, "YOU DIED", TITLE_SIZE + 40, DANGER);
    title.bold = true;
    title.outline = true;
    eng::Text& offerLine = Label("Offer", root, {0.5f, 1}, {0, -210}, {1200, 60}, "Come back with a new gun", BODY_SIZE, MUTED);
    end.offerParts.emplace_back(&offerLine.gameObject());
    AddOffer(end, root, {0, -15});  // midway between the lines above and the buttons, with or without the banner

    LabelButton("RespawnButton", root, {0.5f, 0}, {-480, 90}, {420, TOUCH + 10}, "RESPAWN", RAISED).onClick.Add([ref] {
        if (ref) ref->OnClickRepawn();
    });
    eng::Button& withGun = RewardButton("RespawnWithGunButton", root, {0.5f, 0}, {0, 90}, {460, TOUCH + 10}, "WITH GUN");
    withGun.onClick.Add([ref] {
        if (ref) ref->OnClickRespawnReward();
    });
    end.offerParts.emplace_back(&withGun.gameObject());
    LabelButton("EndHomeButton", root, {0.5f, 0}, {480, 90}, {420, TOUCH + 10}, "HOME", RAISED).onClick.Add([ref] {
        if (ref) ref->OnClickToHome();
    });
    return screen.gameObject();
}

// The timed offer: the gun, UNLOCK for an advertisement, and the close button.
eng::GameObject& BuildUnlockGun() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("UnlockGunCanvas", SCREEN_SORTING_ORDER + 2);
    eng::Image& panel = ModalPanel(canvas.transform(), {1100, 800}, "NEW GUN");
    eng::GameObject& shade = panel.rectTransform()->parentRect()->gameObject();
    // On the object it shows and hides: the game stands still while it is enabled.
    auto& offer = shade.AddComponent<UIUnlockGun>();
    offer.hideOnAwake = true;
    const eng::Ref<UIUnlockGun> ref(&offer);
    eng::Transform& body = panel.transform();
    IconButton("CloseOffer", body, {1, 1}, {-30, -30}, TOUCH - 20, "Close", RAISED).onClick.Add([ref] {
        if (ref) ref->OnClickClose();
    });
    AddOffer(offer, body, {0, 30});
    RewardButton("UnlockButton", body, {0.5f, 0}, {0, 50}, {460, TOUCH}, "UNLOCK").onClick.Add([ref] {
        if (ref) ref->OnClickUnlock();
    });
    return shade;
}
