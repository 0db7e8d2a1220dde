#pragma once

namespace eng {
class Scene;
}

// A sample screen that exercises the widgets: a floating joystick, a look drag area, buttons
// with a click counter, a slider driving a radial fill, and the built-in icons. Registered as
// the scene "UIDemo" for `--scene UIDemo`.
void BuildUIDemo(eng::Scene& scene);
void RegisterUIDemoScene();
