/*
 * Builds the two loading displays, which share one backdrop and one label style. BuildLoadingScene
 * makes a whole scene with its own camera, canvas and progress bar, and hands the label and bar to
 * a GameLoader. BuildLoaderOverlay fills a template root with a high-sorted canvas and hands its
 * label and canvas group to a Loader; it has no bar. Both components get the same base word that
 * the label starts with.
 */
#include "content/startup/StartupContent.h"
#include "content/ui/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/startup/GameLoader.h"
#include "game/startup/Loader.h"

using eng::UIFactory;
using namespace ui_theme;

namespace {

constexpr const char* LOADING_TEXT = "Loading";
// Above the play screens, below the ad overlay.
constexpr int OVERLAY_SORTING_ORDER = 500;

// A full-screen night sky: a darker ground band under a lighter top, and the game's name.
void AddTitleBackdrop(eng::Transform& root) {
    // The layers are created back to front: the full-screen ground colour, then the lighter sky,
    // then the line where they meet.
    UIFactory::CreateImage("Background", root, {0.5f, 0.5f}, {}, {}, NIGHT).rectTransform()->Stretch();
    eng::Image& glow = UIFactory::CreateImage("Glow", root, {0.5f, 1}, {}, {}, NIGHT_TOP);
    // With a zero size the rect is exactly its anchors, so the sky covers the top 55 percent at
    // any resolution.
    glow.rectTransform()->SetAnchors({0, 0.45f}, {1, 1});
    eng::Image& horizon = UIFactory::CreateImage("Horizon", root, {0.5f, 0.45f}, {}, {0, 6}, {ACCENT.r, ACCENT.g, ACCENT.b, 0.35f});
    // Both anchors share the height 0.45, the lower edge of the sky, so the line spans the full
    // width, stays 6 units thick and follows the seam when the screen changes shape.
    horizon.rectTransform()->SetAnchors({0, 0.45f}, {1, 0.45f});

    eng::Text& title = UIFactory::CreateText("Title", root, {0.5f, 0.5f}, {0, 190}, {1400, 200}, "KEL SANDBOX", 150);
    title.bold = true;
    title.outline = true;
    title.outlineWidth = 4;
    UIFactory::CreateText("Subtitle", root, {0.5f, 0.5f}, {0, 70}, {1200, 60}, "Spawn it. Fight it. Drive it.", 44,
                          eng::TextAnchor::MiddleCenter, MUTED);
}

// Left-aligned from a fixed start, so the dots grow without shifting the word.
eng::Text& AddLoadingLabel(eng::Transform& parent, eng::Vector2 position, float fontSize) {
    eng::Text& label = UIFactory::CreateText("LoadingText", parent, {0.5f, 0.5f}, position, {360, 70}, LOADING_TEXT,
                                             fontSize, eng::TextAnchor::MiddleLeft, TEXT);
    // With the pivot on the left edge, the x position is where the word begins: -80 and a width of
    // 360 give a box from -80 to 280 around the centre.
    label.rectTransform()->pivot = {0, 0.5f};
    return label;
}

}  // namespace

void BuildLoadingScene(eng::Scene&) {
    AddBackdropCamera();
    eng::GameObject& canvas = UIFactory::CreateCanvas("LoadingCanvas");
    eng::Transform& root = canvas.transform();
    AddTitleBackdrop(root);

    eng::Image& track = UIFactory::CreateImage("ProgressTrack", root, {0.5f, 0.5f}, {0, -210}, {1000, 34}, TRACK, "Pill");
    eng::Image& fill = UIFactory::CreateImage("ProgressFill", track.transform(), {0.5f, 0.5f}, {}, {}, ACCENT);
    fill.rectTransform()->Stretch(7);
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    // Starts empty, so no progress shows before the GameLoader sets some.
    fill.fillAmount = 0;

    GameLoader& loader = canvas.AddComponent<GameLoader>();
    loader.loadingText = LOADING_TEXT;
    loader.text = &AddLoadingLabel(root, {-80, -290}, 44);
    loader.progressImg = &fill;
}

// The overlay for later scene changes: the same night backdrop over everything, dots moving.
void BuildLoaderOverlay(eng::GameObject& root) {
    root.AddComponent<eng::RectTransform>();
    root.AddComponent<eng::Canvas>().sortingOrder = OVERLAY_SORTING_ORDER;
    AddTitleBackdrop(root.transform());
    Loader& loader = root.AddComponent<Loader>();
    loader.loadingText = LOADING_TEXT;
    // One group on the root covers backdrop and label together, so a single alpha can fade the
    // whole overlay.
    loader.canvasGroup = &root.AddComponent<eng::CanvasGroup>();
    loader.text = &AddLoadingLabel(root.transform(), {-80, -230}, 48);
}
