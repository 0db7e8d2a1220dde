#pragma once

namespace eng {
class Transform;
}

// Builds the item bar (tabs, item buttons, close button) on its own canvas, and the button that
// opens it, which stands in for the HUD's until the HUD exists.
void BuildItemBar();
void RegisterItemBarTemplates();
