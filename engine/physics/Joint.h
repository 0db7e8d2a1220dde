#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {

class Rigidbody;
namespace detail {
struct JointState;
class BulletWorld;
}  // namespace detail

// Ties the Rigidbody on its own object to `connectedBody` (or to the world when there is none).
// The constraint is made at the next physics step from the two bodies' poses at that moment,
// and remade whenever either body or the connection changes; deactivating the joint's object
// (or either body's) removes it. Connected bodies do not collide with each other.
class Joint : public Component {
public:
    enum class Kind { Fixed, Hinge, Wheel };

    explicit Joint(Kind kind) : kind_(kind) {}
    ~Joint() override;

    Kind kind() const { return kind_; }
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void MarkDirty() { dirty_ = true; }

private:
    friend class detail::BulletWorld;

    Kind kind_;
    Ref<Rigidbody> connectedBody_;
    detail::JointState* state_ = nullptr;
    bool dirty_ = true;
};

}  // namespace eng
