#pragma once
#include "content/Content.h"

namespace eng {
class Scene;
}

// The sandbox's share of the content: catalogue record kinds, the templates and their icons and
// the "spawn" and "damage" commands. The catalogue is the content's data, so this also loads the
// data assets, once its record kinds are registered: content with record kinds of its own
// registers them before this is called.
void RegisterSandboxContent(const ContentSettings& settings);

// The templates written as data (content/data/templates), with the kinds, bot brains and painted
// faces they name; after the code templates, which one of the same name replaces.
void RegisterDataTemplates(const std::filesystem::path& dataDirectory);

// Puts what every play scene needs from the sandbox into `scene`: the game controller (kept from
// an earlier scene when one survives), the object, projectile and effect pools, the item bar and
// the button that opens it.
void AddSandboxToPlayScene(eng::Scene& scene);
