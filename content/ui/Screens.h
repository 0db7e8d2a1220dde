#pragma once
#include <filesystem>

namespace eng {
class GameObject;
}

namespace Orvan::Kel::UI {
class UIPlay;
}

// The front end's screens, each on a canvas of its own, laid out for a phone held sideways.
// Register before the data assets load (the map previews are sprites the catalogue names).
void RegisterScreenContent();

// Home scene: the menu with PLAY and the settings button, and the map selection.
void BuildHomeMenu();
void BuildMapSelection();
// Both scenes; only play offers the way home. Returns the part that shows and hides.
eng::GameObject& BuildSettings(bool inPlay);
// Play scene: the HUD over the player's controls, the screens it raises (rating, gun offer),
// the settings and the end screen at death.
void BuildPlayScreens();

// Parts of the play screens.
Orvan::Kel::UI::UIPlay& BuildHud();
eng::GameObject& BuildRatePrompt();
eng::GameObject& BuildEndScreen();
eng::GameObject& BuildUnlockGun();
eng::GameObject& BuildSandboxSlots();

// Parts of the registration.
void RegisterMapPreviews();
// "Preview TITLE" for every map layout without a painted one, from the layout itself; before the
// catalogue loads.
void RegisterLayoutPreviews(const std::filesystem::path& dataDirectory);
void RegisterMapCardTemplate();
void RegisterScreenCommands();
void RegisterCrosshairQuery();

// Canvas orders, bottom first: the HUD over the touch controls, panels over the HUD.
inline constexpr int HUD_SORTING_ORDER = 15;
inline constexpr int SCREEN_SORTING_ORDER = 30;
inline constexpr int PROMPT_SORTING_ORDER = 40;
// Death comes whatever else is open: the end screen lies over every other screen.
inline constexpr int END_SORTING_ORDER = 45;
