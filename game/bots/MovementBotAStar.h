#pragma once
#include "engine/core/Ref.h"
#include "game/bots/BotMovementBase.h"

namespace eng {
class NavAgent;
class PathSeeker;
class Rigidbody;
struct NavPath;
}  // namespace eng

namespace Orvan::Kel::FPS {

// Moves a bot along navigation paths: its agent walks the body, and each refresh asks for a few
// more paths to the same end whose nodes get penalised, so the next bots take other ways.
class MovementBotAStar : public BotMovementBase {
public:
    static constexpr int ALTERNATIVE_PATHS = 3;
    static constexpr float PATH_INTERVAL = 0.25f;

    eng::Ref<eng::NavAgent> ai;
    eng::Ref<eng::PathSeeker> seeker;
    float timeRefresh = 1;
    float timerRefresh = 0;
    bool isFinding = false;

    void Awake() override;
    void OnEnable() override;

    void MoveTarget(eng::Vector3 target) override;
    bool CanRefresh();
    void FindAlternativePaths(eng::Vector3 start, eng::Vector3 end, int numberOfPaths);
    void AdjustPenaltyForPath(const eng::NavPath& path);

    void UpdateGrounded() override;
    void UpdateMovement() override;
    bool Sprint(bool isPress) override;
    bool IsMoving() const override;
    void StopImmediately() override;
    void ContinueMoving() override;
    void Freeze() override;
    void UnFreeze() override;
    void AddForce(eng::Vector3 dir, float force) override;
    void Teleported(eng::Quaternion turn) override;

private:
    float AgentSpeed() const;
    // The alternative-path routine, stepped by the movement update.
    void StepAlternativePaths();
    // No penalty on the mesh's nodes along the line between two points.
    static void ClearPenalties(eng::Vector3 from, eng::Vector3 to);

    eng::Ref<eng::Rigidbody> body_;
    eng::Vector3 findStart_;
    eng::Vector3 findEnd_;
    int pathsLeft_ = 0;
    float nextPathAt_ = 0;
};

}  // namespace Orvan::Kel::FPS
