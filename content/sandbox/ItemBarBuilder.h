#pragma once

namespace eng {
class Transform;
}

// Builds the item bar (tabs, item buttons, close button) on its own canvas; the HUD opens it.
void BuildItemBar();
void RegisterItemBarTemplates();
// "query itembar": whether the bar is shown, its chosen tab and item, and the RECENT row's titles in order.
void RegisterItemBarQuery();
