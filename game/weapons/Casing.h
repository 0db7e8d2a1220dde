#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/AssetRef.h"
#include "game/catalogue/CaseData.h"

class SoundHandler;

namespace eng {
class Rigidbody;
}

namespace Orvan::Kel::FPS {

// A spent case thrown out of a gun: kicked and spun as it appears, tumbling while it flies, a
// clink as it lands, then hidden. Cases come from a pool keyed by their template, so a shot
// costs no allocation once enough are in flight.
class Casing : public eng::Component {
public:
    eng::Ref<eng::Transform> trans;
    eng::Ref<SoundHandler> soundHandler;  // found among its children
    eng::AssetRef<Monet::CaseData> caseData;

    // A case of `temp` at the socket: an idle pooled one, else a new one.
    static Casing* Throw(const eng::Template& temp, eng::Vector3 position, eng::Quaternion rotation);
    // Cases in flight or idle, over every template (for queries and tests).
    static int PooledCount();

    void Awake() override;
    // The kick waits for the first physics step after enabling: by then the body exists whatever
    // order the template added its components in, and a reused case is kicked afresh.
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Kick(const Monet::CaseData& data);

    eng::Ref<eng::Rigidbody> rb_;
    bool kickPending_ = false;
    float lifeLeft_ = 0;
    float soundIn_ = -1;  // below 0: played, or nothing to play
};

}  // namespace Orvan::Kel::FPS
