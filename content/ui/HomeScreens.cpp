/*
 * Builds two canvases in code, the home menu and the map chooser, and hands their widgets to
 * UIHome and UISelectMap, which act on the clicks. The chooser takes its card from the template
 * registry under "Map Card", so RegisterMapCardTemplate has to run before BuildMapSelection. Each
 * click handler holds an eng::Ref to its screen component and tests it before calling.
 */
#include "content/ui/RowLayout.h"
#include "content/ui/Screens.h"
#include "content/ui/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/UIHome.h"
#include "game/ui/UIMapItem.h"
#include "game/ui/UISelectMap.h"

using eng::UIFactory;
using eng::Vector2;
using namespace Orvan::Kel::UI;
using namespace ui_theme;

namespace {

// The preview is 32 narrower than the card, which leaves a 16 margin on each side, the same as its
// offset from the top edge in BuildMapCard.
constexpr Vector2 CARD_SIZE{380, 300};
constexpr Vector2 CARD_PREVIEW{348, 196};

// A map card: the preview over the title, orange rimmed while chosen.
void BuildMapCard(eng::GameObject& root) {
    auto& card = AddCard<UIMapItem>(root, CARD_SIZE, "Map Card");
    eng::Image& preview = UIFactory::CreateImage("Preview", root.transform(), {0.5f, 1}, {0, -16}, CARD_PREVIEW, eng::Color::white);
    // Leaves presses on the picture to the card under it.
    preview.raycastTarget = false;
    card.previewImg = &preview;
    eng::Text& name = Label("Name", root.transform(), {0.5f, 0}, {0, 22}, {CARD_SIZE.x - 32, 80}, "", BODY_SIZE);
    name.bold = true;
    card.nameText = &name;
}

}  // namespace

void RegisterMapCardTemplate() { eng::Template::Register("Map Card", BuildMapCard); }

void BuildHomeMenu() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("HomeCanvas");
    auto& home = canvas.AddComponent<UIHome>();
    eng::Transform& root = canvas.transform();
    eng::Image& band = UIFactory::CreateImage("TitleBand", root, {0.5f, 1}, {}, {0, 300}, {NIGHT.r, NIGHT.g, NIGHT.b, 0.55f});
    // Anchored to both top corners, the band's width of 0 means "as wide as the canvas"; only the
    // 300 height is a real size.
    band.rectTransform()->SetAnchors({0, 1}, {1, 1});
    eng::Text& title = UIFactory::CreateText("Title", root, {0.5f, 1}, {0, -40}, {1400, 170}, "KEL SANDBOX", 140);
    title.bold = true;
    title.outline = true;
    title.outlineWidth = 4;
    Label("Subtitle", root, {0.5f, 1}, {0, -200}, {1200, 60}, "Spawn it. Fight it. Drive it.", BODY_SIZE, MUTED);

    eng::Button& play = LabelButton("PlayButton", root, {0.5f, 0}, {0, 120}, {560, 160}, "PLAY", GO);
    // Moves the word 36 to the right to make room for the icon, which is added at the button's
    // left end.
    play.gameObject().GetComponentInChildren<eng::Text>(true)->rectTransform()->anchoredPosition = {36, 0};
    UIFactory::CreateImage("PlayIcon", play.transform(), {0, 0.5f}, {70, 0}, {72, 72}, eng::Color::white, "Play")
        .raycastTarget = false;
    // The Ref is captured instead of the local reference, which is gone once this function
    // returns; a click after the component has gone does nothing.
    play.onClick.Add([ref = eng::Ref<UIHome>(&home)] {
        if (ref) ref->OnStartNewGame();
    });
    IconButton("SettingsButton", root, {1, 1}, {-40, -40}, TOUCH, "Gear", RAISED).onClick.Add([ref = eng::Ref<UIHome>(&home)] {
        if (ref) ref->OnClickSetting();
    });
}

// The chosen map large on the left with its title and PLAY; every map as a card on the right.
void BuildMapSelection() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("MapSelectCanvas", SCREEN_SORTING_ORDER);
    eng::Image& screen = UIFactory::CreateImage("Map Selection", canvas.transform(), {0.5f, 0.5f}, {}, {}, {NIGHT.r, NIGHT.g, NIGHT.b, 0.94f});
    screen.rectTransform()->Stretch();
    auto& select = canvas.AddComponent<UISelectMap>();
    // The component sits on the canvas while its root is the full-screen image below it, and every
    // widget that follows is a descendant of that image.
    select.root = &screen.gameObject();
    select.hideOnAwake = true;
    // The name must match the one in RegisterMapCardTemplate exactly.
    select.mapItemTemp = eng::Template::Find("Map Card");
    eng::Transform& root = screen.transform();
    const eng::Ref<UISelectMap> ref(&select);

    IconButton("BackButton", root, {0, 1}, {40, -40}, TOUCH, "Back", RAISED).onClick.Add([ref] {
        if (ref) ref->OnClose();
    });
    Label("Heading", root, {0, 1}, {220, -60}, {900, 100}, "CHOOSE A MAP", TITLE_SIZE).bold = true;

    eng::Image& frame = UIFactory::CreateImage("SelectedFrame", root, {0, 0.5f}, {60, 0}, {900, 546}, PANEL, "RoundedRect");
    // Smaller than the frame by 30 each way, so 15 of the panel shows as a border all round.
    eng::Image& preview = UIFactory::CreateImage("SelectedPreview", frame.transform(), {0.5f, 0.5f}, {}, {870, 516}, eng::Color::white);
    preview.raycastTarget = false;
    select.selectedImage = &preview;
    eng::Text& name = Label("SelectedName", root, {0, 0}, {70, 60}, {880, TOUCH}, "", TITLE_SIZE + 8);
    name.bold = true;
    name.outline = true;
    select.selectedText = &name;
    LabelButton("GoButton", root, {1, 0}, {-60, 60}, {520, TOUCH + 10}, "PLAY", GO).onClick.Add([ref] {
        if (ref) ref->GoSelectedMap();
    });

    // Two to a row: four maps fit between the heading and PLAY, more wait on further pages.
    eng::RectTransform& cards = UIFactory::CreateRect("Cards", root, {1, 0.5f}, {-60, 20}, {CARD_SIZE.x * 2 + 40, CARD_SIZE.y * 2 + 30});
    // At CARD_SIZE, two cards and a gap take 380 * 2 + 30 = 790 of the rectangle's 800, and two
    // rows take 300 * 2 + 30 = 630, its full height.
    auto& grid = cards.gameObject().AddComponent<RowLayout>();
    grid.spacing = 30;
    grid.perRow = 2;
    select.holder = &cards.transform();
    // Two rows of perRow; change it together with the rectangle's size, or a page no longer fits.
    select.cardsPerPage = 4;

    // Left of PLAY, clear of the chosen map's title: the page button and which page shows.
    eng::Button& page = IconButton("MapsPage", root, {1, 0}, {-620, 65}, TOUCH, "Arrow", RAISED);
    page.onClick.Add([ref] {
        if (ref) ref->NextPage();
    });
    select.pageButton = &page.gameObject();
    // A child of the page button, so hiding the button hides the number as well.
    select.pageText = &Label("MapsPageNumber", page.transform(), {0, 0.5f}, {-150, 0}, {140, TOUCH}, "", BODY_SIZE, MUTED);
}
