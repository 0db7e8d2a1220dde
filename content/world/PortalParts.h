#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/services/AssetSchema.h"
#include "game/core/GameLayers.h"
#include "game/world/IPortal.h"
#include "game/world/PortalPhysicsAffector.h"
#include "game/world/PortalTransition.h"

// What both kinds of portal are built with.

// Where a layout puts a portal at start: a point on a surface and the surface's outward normal.
struct PortalSpot {
    eng::Vector3 point, normal;
    static void Describe(eng::AssetSchema<PortalSpot>& s) {
        s.field("point", &PortalSpot::point);
        s.field("normal", &PortalSpot::normal);
    }
};

// The "set" of a portal pair: up to two spots, each placed as the portal gun would place it.
struct PortalPairFields {
    std::vector<PortalSpot> placed;
    static void Describe(eng::AssetSchema<PortalPairFields>& s) { s.optional("placed", &PortalPairFields::placed); }
    std::string Problem() const {
        if (placed.size() > 2) return "a portal pair places at most two portals";
        for (const PortalSpot& spot : placed)
            if (spot.normal.magnitude() < 1e-5f) return "a placed portal needs a normal that is not zero";
        return {};
    }
    void Place(Orvan::Kel::FPS::IPortal* const (&pair)[2]) const {
        for (size_t i = 0; i < placed.size(); ++i) {
            eng::RaycastHit hit;
            hit.point = placed[i].point;
            hit.normal = placed[i].normal.normalized();
            pair[i]->MovePortal(hit);
        }
    }
};

// Each portal of a pair has its own hue, so the player tells the two apart.
inline constexpr float PORTAL_HUES[] = {0.58f, 0.08f};

// Loose props and characters near `at` are pushed as the portal opens and pulled as it closes.
inline void AddPortalAffector(eng::GameObject& at, Orvan::Kel::Portal::PortalTransition& transition) {
    auto& affector = at.AddComponent<Orvan::Kel::Portal::PortalPhysicsAffector>();
    affector.portalTransition = &transition;
    affector.physicMask = eng::LayerMask::GetMask({GameLayers::PROP, GameLayers::CHARACTER});
    affector.force = 2000;
}
