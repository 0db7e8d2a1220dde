#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

// A block that moves between its points, waiting at each, and hurts and knocks away what it
// touches. One contact costs one hit: what it strikes is thrown clear, pushed every frame for up
// to `THROW_TIME` until `CLEAR_DISTANCE` away, and touches meanwhile (the movement reports one
// every frame it walks into the block) do nothing.
class SpikeTrap : public eng::Component {
public:
    static constexpr float THROW_TIME = 0.3f;      // seconds a struck character is pushed away at most
    static constexpr float CLEAR_DISTANCE = 2.5f;  // metres from the block's middle where the push ends
    float force = 100;
    int dmg = 20;
    eng::Ref<eng::Transform> spikeTrans;  // the moving block
    std::vector<eng::Vector3> points;     // local positions visited in turn
    int pointIndex = 0;
    float timer = 0;  // wait left at the reached point
    float timeInterval = 2;
    std::vector<float> speeds;  // per point: the fraction of the way left covered each frame

    // Empty when the points and speeds can drive the block; else what is wrong with them.
    static std::string Problem(const std::vector<eng::Vector3>& points, const std::vector<float>& speeds);

    void Apply(eng::GameObject& target);
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    struct Thrown {
        eng::Ref<eng::GameObject> target;
        float until;  // game time the throw ends
    };
    std::vector<Thrown> thrown_;

    bool Throwing(const eng::GameObject& target) const;
    void Push(eng::GameObject& target) const;
    void PushThrown();
};

}  // namespace Orvan::Kel::FPS
