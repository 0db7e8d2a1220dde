/*
 * Calls each content area's registration in one fixed order, and that order is the contract:
 * several steps rely on something an earlier one registered. Only startup and sandbox content
 * receive the full settings.
 */
#include "content/Content.h"

#include "content/audio/AudioContent.h"
#include "content/maps/MapBuilder.h"
#include "content/motion/MotionQuery.h"
#include "content/player/PlayerContent.h"
#include "content/sandbox/SandboxContent.h"
#include "content/startup/StartupContent.h"
#include "content/ui/DamageFeedback.h"
#include "content/weapons/ProjectileCommands.h"
#include "content/weapons/ProjectileTemplates.h"
#include "engine/anim/AnimatorControllerAsset.h"
#include "content/ui/Screens.h"
#include "game/motion/MotionKinds.h"

void RegisterContent(const ContentSettings& settings) {
    RegisterStartupContent(settings);
    RegisterScreenContent();  // before the catalogue, which names the map previews
    RegisterPlayerContent();
    eng::RegisterAnimatorControllerAssets();
    RegisterHandsContent();
    RegisterMotionKinds();  // before the sandbox loads the data files
    RegisterMotionQuery();
    // This registers the sound record kinds as well, so it too has to stay ahead of the sandbox
    // step that loads the data files.
    RegisterAudioContent();
    RegisterProjectileTemplates();
    RegisterProjectileCommands();
    RegisterDamageFeedbackContent();
    RegisterSandboxContent(settings);
    ApplyPlayerInputLayout();
    RegisterMapScenes(settings.dataDirectory);  // from the map records just loaded
}
