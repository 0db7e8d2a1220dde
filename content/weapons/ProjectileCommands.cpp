#include "content/weapons/ProjectileCommands.h"

#include "engine/core/Transform.h"
#include "engine/automation/AutomationCommands.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/Projectile.h"

using Orvan::Kel::FPS::Projectile;

namespace {

eng::AutomationJson Json(eng::Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace

void RegisterProjectileCommands() {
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
        for (const auto& [id, list] : pool->pools) {
            pooled[std::to_string(id)] = list.size();
            for (const eng::Ref<eng::GameObject>& object : list) {
                Projectile* p = object ? object->GetComponent<Projectile>() : nullptr;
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
        return {};
    });
}
