#pragma once

namespace eng {
class Scene;
}

// Agents walking round obstacles to the point last tapped (or clicked) on the ground. The mesh
// comes from the scene's static colliders, so the engine needs a NavSystem fed by
// StaticColliderGeometry. Registered as the scene "NavDemo" for `--scene NavDemo`.
void BuildNavDemo(eng::Scene& scene);
void RegisterNavDemoScene();
