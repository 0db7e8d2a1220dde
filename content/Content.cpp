#include "content/Content.h"

#include "content/audio/AudioContent.h"
#include "content/sandbox/SandboxContent.h"
#include "content/startup/StartupContent.h"
#include "game/motion/MotionKinds.h"

void RegisterContent(const ContentSettings& settings) {
    RegisterStartupContent(settings);
    RegisterMotionKinds();  // before the sandbox loads the data files
    RegisterAudioContent();
    RegisterSandboxContent(settings);
}
