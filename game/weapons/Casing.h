#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/AssetRef.h"
#include "game/catalogue/CaseData.h"

class SoundHandler;

namespace eng {
class Renderer;
class Rigidbody;
}

namespace Orvan::Kel::FPS {

// A spent case thrown out of a gun: kicked and spun as it appears, tumbling while it flies, a
// clink as it lands, then put to rest. Cases come from a pool keyed by their template, so a shot
// costs no allocation once enough are in flight. A case at rest stays enabled, unseen and still
// far below the world: switching its body off and on would rebuild it in the physics world.
class Casing : public eng::Component {
public:
    eng::Ref<eng::Transform> trans;
    eng::Ref<SoundHandler> soundHandler;  // found among its children
    eng::AssetRef<Monet::CaseData> caseData;

    // A case of `temp` at the socket: an idle pooled one, else a new one.
    static Casing* Throw(const eng::Template& temp, eng::Vector3 position, eng::Quaternion rotation);
    // Cases in flight or at rest, over every template, and those in flight (for queries and tests).
    static int PooledCount();
    static int FlyingCount();

    // The resting place, out of every map.
    static constexpr eng::Vector3 REST_POSITION{0, -5000, 0};

    void Awake() override;
    // The kick waits for the first physics step after a throw: by then the body exists whatever
    // order the template added its components in, and a reused case is kicked afresh.
    void OnEnable() override { Launch(); }
    void Update() override;
    void FixedUpdate() override;
    bool IsResting() const { return resting_; }

private:
    void Launch();
    void Rest();
    void Kick(const Monet::CaseData& data);

    std::vector<eng::Ref<eng::Renderer>> renderers_;
    bool resting_ = false;

    eng::Ref<eng::Rigidbody> rb_;
    bool kickPending_ = false;
    float lifeLeft_ = 0;
    float soundIn_ = -1;  // below 0: played, or nothing to play
};

}  // namespace Orvan::Kel::FPS
