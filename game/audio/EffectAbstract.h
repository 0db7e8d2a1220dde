#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Base of every pooled effect: whether it is in use, activation at a place, and sticking to a
// moving object so a hit mark rides along with what was hit.
class EffectAbstract : public eng::Component {
public:
    bool isUsing = false;
    eng::Ref<eng::Transform> t;
    eng::Ref<eng::Transform> parent;  // where it hung when first used: the pool's holder
    eng::Ref<eng::Transform> followedTarget;
    eng::Vector3 defaultScale;
    eng::Vector3 localPosFollow;  // in the followed object's space

    virtual void Hide();
    // Sticks the effect to `target` at world point `pos`.
    virtual EffectAbstract& SetParent(eng::Transform& target, eng::Vector3 pos);
    // Follows the target's position and turning.
    void Update() override;
    virtual EffectAbstract& Active() { return *this; }
    virtual EffectAbstract& Active(eng::Vector3 pos) { (void)pos; return *this; }
    virtual EffectAbstract& Active(eng::Vector3 pos, eng::Vector3 direction) { (void)pos, (void)direction; return *this; }
    virtual EffectAbstract& Active(eng::Vector3 pos, float size) { (void)pos, (void)size; return *this; }
    virtual EffectAbstract& ActiveLocalPos(eng::Vector3 pos, eng::Vector3 direction, eng::Vector3 rot) {
        (void)pos, (void)direction, (void)rot;
        return *this;
    }
    virtual bool IsUsing() const = 0;
    virtual void Deactive();
    void SetActive();

    // A disabled effect lets go of what it followed shortly after, once the pool is done with it.
    void OnDisable() override;
    void ClearParent();

protected:
    // Caches the own transform, its holder and scale on first use, then lets go of any target.
    void Initialise();
    eng::Vector3 FollowedPosition() const;

private:
    bool initialised_ = false;
};
