/*
 * Runs the four screen registrations, the map preview sprites first.
 */
#include "content/ui/Screens.h"

void RegisterScreenContent() {
    RegisterMapPreviews();
    RegisterMapCardTemplate();
    RegisterScreenCommands();
    RegisterCrosshairQuery();
}
