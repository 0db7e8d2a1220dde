#pragma once

namespace eng {
class Transform;
}

// Builds the item bar (tabs, item buttons, close button) on its own canvas; the HUD opens it.
void BuildItemBar();
void RegisterItemBarTemplates();
