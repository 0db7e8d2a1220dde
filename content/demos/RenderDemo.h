#pragma once

namespace eng {
class Camera;
}

// The renderer's showcase: a ground plane, boxes, capsules, a sphere and a cylinder in several
// colours under one warm sun. Builds into the current scene and returns its main camera; the
// app registers it as the "RenderDemo" scene and the screenshot tests draw it.
eng::Camera& BuildRenderDemo();

// Adds the demo to the scene list under the name "RenderDemo".
void RegisterRenderDemoScene();
