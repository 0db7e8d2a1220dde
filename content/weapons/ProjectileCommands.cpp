/*
 * Registers three automation commands for firing shots and watching their effect: one launches a
 * projectile, and two queries write state into the JSON object they are given. The firing command
 * and the projectile query both need the scene's ProjectilePooling instance and return a message
 * without it. Handlers report failure by returning text and success by returning an empty string.
 */
#include "content/weapons/ProjectileCommands.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/automation/AutomationCommands.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/Casing.h"
#include "game/weapons/Projectile.h"

using Orvan::Kel::FPS::Casing;
using Orvan::Kel::FPS::Projectile;

namespace {

eng::AutomationJson Json(eng::Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace

void RegisterProjectileCommands() {
    // The signature is one int and six floats, matching the reads a.Int(0) and a.Float(1) to
    // a.Float(6) below; the two must change together.
    eng::AutomationCommands::Register("fire-projectile", "iffffff", [](const eng::AutomationArgs& a) -> std::string {
        if (!ProjectilePooling::instance) return "no projectile pool in this scene";
        if (!Projectile::Fire(a.Int(0), {a.Float(1), a.Float(2), a.Float(3)}, {a.Float(4), a.Float(5), a.Float(6)}, nullptr))
            return "no projectile number " + a[0];
        return {};
    });
    eng::AutomationCommands::RegisterQuery("projectiles", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        ProjectilePooling* pool = ProjectilePooling::instance.get();
        if (!pool) return "no projectile pool in this scene";
        eng::AutomationJson flying = eng::AutomationJson::array();
        eng::AutomationJson pooled = eng::AutomationJson::object();
        // The pooled count takes in flying entries too: a list of 10 with 2 in flight gives 10
        // here and adds 2 records to flying.
        for (const auto& [id, list] : pool->pools) {
            pooled[std::to_string(id)] = list.size();
            for (const eng::Ref<eng::GameObject>& object : list) {
                Projectile* p = object ? object->GetComponent<Projectile>() : nullptr;
                // An entry whose object is gone, or that has no Projectile, is skipped here but
                // still counted in pooled.
                if (!p || p->IsDeactive()) continue;
                flying.push_back({{"id", p->ID()},
                                  {"name", object->name},
                                  {"position", Json(p->transform().position())},
                                  {"velocity", Json(p->Velocity())},
                                  {"dmg", p->dmg},
                                  {"life", p->deactiveTimer}});
            }
        }
        out["flying"] = std::move(flying);
        out["pooled"] = std::move(pooled);
        out["casings"] = {{"pooled", Casing::PooledCount()}, {"flying", Casing::FlyingCount()}};
        return {};
    });
    // Where a loose body is and how it moves, to see what a hit pushed: the first active rigid
    // body whose object is named like NAME.
    eng::AutomationCommands::RegisterQuery("body", "s", [](const eng::AutomationArgs& a, eng::AutomationJson& out) -> std::string {
        std::vector<eng::Rigidbody*> bodies;
        eng::FindObjectsOfType(bodies);
        // The match is a case-sensitive substring, so "Crate" also finds "Crate (2)", and an empty
        // name would match the first body.
        for (const eng::Rigidbody* body : bodies)
            if (body->gameObject().name.find(a[0]) != std::string::npos) {
                out["name"] = body->gameObject().name;
                out["position"] = Json(body->position());
                out["renderedPosition"] = Json(body->renderedPosition());
                out["velocity"] = Json(body->velocity());
                return {};
            }
        return "no active body named like '" + a[0] + "'";
    });
}
