#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/world/IPortalTransient.h"

namespace Orvan::Kel::Portal {

// A body near the surface: its transform and what crosses for it. `owner` is the component that
// is the transient, so a destroyed one reads as gone. `colliders` counts its colliders inside the
// trigger, so a body of several is forgotten only when the last one leaves; `side` is the side of
// the surface it was last seen on (-1 before it, +1 past it, along the entry plane's z).
struct PortalTransient {
    eng::Ref<eng::Transform> Transform;
    IPortalTransient* Transient = nullptr;
    eng::Ref<eng::Component> owner;
    int colliders = 1;
    float side = -1;
};

// The crossing surface of a see-through portal and whether it is open. Bodies that entered its
// trigger are watched; one that passes the surface over its rectangle, from either side, is put
// at the mirrored place behind the exit.
class PortalTransition : public eng::Component {
public:
    eng::Event<> OnPortalOpen, OnPortalClose;
    eng::Ref<eng::Transform> entryPlane;  // local x and y span the surface, local z points through it
    float transitThreshhold = 0.3f;
    eng::Vector2 planeSize{1, 2};
    eng::Ref<PortalTransition> exit;
    eng::Color gizmosColor = eng::Color::cyan;
    std::vector<PortalTransient> transients;
    bool isPortalOpened = false;

    bool IsPortalOpened() const { return isPortalOpened; }
    void OpenPortal();
    void ClosePortal();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void Update() override;

    // Where a body at `position` turned `rotation` comes out of `to` after going into `from`.
    static void CalculateTransformation(const eng::Transform& from, const eng::Transform& to, eng::Vector3& position,
                                        eng::Quaternion& rotation);

    // A way on foot from `from` to `to` through an open portal, when that is clearly the shorter
    // way: the points a walker passes a little before and a little after its surface, level with
    // the walker. False when there is none.
    static bool Route(eng::Vector3 from, eng::Vector3 to, eng::Vector3& before, eng::Vector3& after);

private:
    // True when the record crossed and is done with.
    bool Transit(PortalTransient& record);
    bool Crossable() const;
};

}  // namespace Orvan::Kel::Portal
