#include "content/Content.h"

#include "content/sandbox/SandboxContent.h"
#include "content/startup/StartupContent.h"

void RegisterContent(const ContentSettings& settings) {
    RegisterStartupContent(settings);
    RegisterSandboxContent(settings);
}
