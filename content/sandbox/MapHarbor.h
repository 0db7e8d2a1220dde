#pragma once

namespace eng {
class Scene;
}

// "Map Harbor": a quay at dusk between water and a container yard, with cranes, a lighthouse
// and a pier, built from primitives like every map.
void BuildMapHarbor(eng::Scene& scene);
