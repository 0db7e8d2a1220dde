#pragma once
#include "content/Content.h"

namespace eng {
class Scene;
}

// The sandbox's share of the content: catalogue record kinds, character, next-bot, prop and
// builder templates, their icons, the second map and the "spawn" and "damage" commands.
// Called once by RegisterContent, before the data assets load.
void RegisterSandboxContent(const ContentSettings& settings);

// Puts what every play scene needs from the sandbox into `scene`: the game controller (kept from
// an earlier scene when one survives), the object, projectile and effect pools, the item bar and
// the button that opens it.
void AddSandboxToPlayScene(eng::Scene& scene);
