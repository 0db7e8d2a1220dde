/*
 * Runs the bike from the start of its engine to its parked state. StartEngine hands over control
 * at once and a coroutine turns the engine on a second later; StopEngine undoes both and parks the
 * bike. BatchUpdate turns the rider's controls into the input record, and BatchFixedUpdate acts on
 * it: it reads the ground, places the visuals, stores speed, roll and pitch, then steers, drives
 * and applies the assists, which work from those stored values. Several of these steps write the
 * same centre of mass and brake torques, so their order decides which value the physics sees.
 */
#include "game/vehicles/MotorBikeController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/CreateAudioSource.h"
#include "game/player/PlayerInput.h"
#include "game/vehicles/PhysicsUtility.h"
#include "game/vehicles/WheelSkidMarkManager.h"

namespace Orvan::Kel::FPS {

using eng::Mathf::Clamp;
using eng::Mathf::Clamp01;
using eng::Mathf::Deg2Rad;
using eng::Quaternion;
using eng::Vector3;

namespace {

// Seconds from StartEngine: the sounds begin at 0.3 and the engine takes over at 1, so the starter
// is heard 0.7 seconds before the bike can drive.
constexpr float START_DELAY = 1, START_SOUND_DELAY = 0.3f;

// Euler angles may come as 0 to 360; a lean of 350 becomes -10, so the assists can compare it with
// limits on either side of zero.
float Wrapped(float degrees) { return eng::Mathf::DeltaAngle(0, degrees); }

// A change of angular velocity about a world axis, in radians per second.
void Turn(eng::Rigidbody& body, Vector3 axis, float amount) { body.AddTorque(axis * amount, eng::ForceMode::VelocityChange); }

// Where two lines of the bike's side plane meet; parallel lines meet at the origin.
eng::Vector2 Intersect(eng::Vector2 p1, eng::Vector2 d1, eng::Vector2 p2, eng::Vector2 d2) {
    // Crossing both lines with d2 removes the second unknown and leaves t along the first. From
    // (0, 0) along (1, 0), against (2, -1) along (0, 1): cross is 1, t is 2 and the lines meet at
    // (2, 0).
    const float cross = d1.x * d2.y - d1.y * d2.x;
    if (std::fabs(cross) < 1e-6f) return {0, 0};
    const eng::Vector2 between = p2 - p1;
    const float t = (between.x * d2.y - between.y * d2.x) / cross;
    return p1 + d1 * t;
}

// Drops the sideways axis: x points to the rear and y up. MoveFrontVisuals negates x again when it
// goes back to bike space.
eng::Vector2 SidePlane(Vector3 bikeSpace) { return {-bikeSpace.z, bikeSpace.y}; }

}  // namespace

void MotorBikeController::Awake() {
    trans = &transform();
    targetRigidbody = GetComponent<eng::Rigidbody>();
}

void MotorBikeController::Start() { Initialize(); }

// Called by Start and by StartEngine, whichever comes first. It must take effect once only,
// because it rescales the steering curve, brake power and torque in place and a second pass would
// scale them again.
void MotorBikeController::Initialize() {
    if (initialized) return;
    initialized = true;
    rearWheelFrictionEffect.Initialize(transform(), nullptr, WheelSkidMarkManager::Instance());

    // Stretches the curve to km/h and degrees. With the default ranges a key at (0.5, 0.2) becomes
    // 30 degrees at 50 km/h.
    std::vector<eng::Keyframe> keys = steerAngleCurve.keys();
    for (eng::Keyframe& key : keys) {
        key.time = steerAngleAtSpeed.min + (steerAngleAtSpeed.max - steerAngleAtSpeed.min) * Clamp01(key.time);
        key.value = steerAngleRange.min + (steerAngleRange.max - steerAngleRange.min) * Clamp01(key.value);
    }
    steerAngleCurve.SetKeys(std::move(keys));

    if (com) normalCOMLocation = com->localPosition();
    if (wheelieData.centerOfMass) wheelieCOMLocation = wheelieData.centerOfMass->localPosition();
    if (eng::Rigidbody* body = targetRigidbody.get()) {
        // The inertia is read before the centre of mass moves and written back after it, so the
        // move cannot alter how readily the body turns. The constraints found here are the ones
        // Park restores.
        const Vector3 inertia = body->inertiaTensor();
        body->SetCenterOfMass(normalCOMLocation);
        body->SetInertiaTensor(inertia);
        parkedConstraints = body->constraints();
    }
    frontBrakePower *= 30;
    engineTorque *= 20;
    pendulumnAvailable = pendulumnUpTransform && pendulumnDownTransform;
    steeringHelper.angularVelocityChangeBlending = steeringHelper.linearVelocityRotateBlending = 1;
    leanBalance.magnitudeBlending = 1;
    // Kept because SetControlled puts zero in the colliders when the rider leaves and needs these
    // values to restore them.
    if (frontWheelCollider) frontWheelforceAppPointDistance = frontWheelCollider->forceAppPointDistance();
    if (rearWheelCollider) rearWheelforceAppPointDistance = rearWheelCollider->forceAppPointDistance();

    eng::Transform& t = transform();
    engineStartAS = &CreateAudioSource::NewAudioSource(t, "EngineStart", 5, 50, 1, nullptr, false);
    engineIdleAS = &CreateAudioSource::NewAudioSource(t, "EngineIdle", 5, 50, 0, nullptr, true);
    engineHighAS = &CreateAudioSource::NewAudioSource(t, "EngineHigh", 5, 50, 0, nullptr, true);
}

// A call that changes nothing returns early and leaves torques and input alone. Leaving clears
// both brakes, so a caller that wants the bike held has to brake it afterwards, as StopEngine does
// through Park.
void MotorBikeController::SetControlled(bool flag) {
    if (flag == isControlled) return;
    isControlled = flag;
    eng::WheelCollider* front = frontWheelCollider.get();
    eng::WheelCollider* rear = rearWheelCollider.get();
    if (flag) {
        for (eng::WheelCollider* wheel : {front, rear})
            if (wheel) wheel->brakeTorque = 0;  // off the stand's brake
        if (front) front->SetForceAppPointDistance(frontWheelforceAppPointDistance);
        if (rear) rear->SetForceAppPointDistance(rearWheelforceAppPointDistance);
        return;
    }
    for (eng::WheelCollider* wheel : {front, rear}) {
        if (!wheel) continue;
        wheel->SetForceAppPointDistance(0);
        wheel->motorTorque = wheel->brakeTorque = 0;
    }
    // Nothing held on the way out rides on.
    input.Reset();
}

void MotorBikeController::StartEngine() {
    if (isEngineOn || starting_) return;
    // Has to come before SetControlled, which writes the wheels' force distances that Initialize
    // records, and before the routine, which plays the audio sources it creates.
    Initialize();
    SetControlled(true);
    starting_ = StartCoroutine(StartEngineDelayed(START_DELAY, START_SOUND_DELAY));
}

// A start still under way is called off too, so a rider who leaves at once leaves no engine
// running behind.
void MotorBikeController::StopEngine() {
    if (!isEngineOn && !starting_) return;
    if (starting_) StopCoroutine(starting_);
    starting_ = {};
    isEngineOn = false;
    SetControlled(false);
    for (eng::AudioSource* audio : {engineStartAS.get(), engineIdleAS.get(), engineHighAS.get()})
        if (audio) audio->Stop();
    // Last, since SetControlled has just released the brakes that Park puts on.
    Park();
}

eng::Routine MotorBikeController::StartEngineDelayed(float delayed, float soundDelayed) {
    const std::pair<eng::AudioSource*, const std::string*> sounds[] = {
        {engineStartAS.get(), &engineStartAudioClip}, {engineIdleAS.get(), &engineIdleAudioClip}, {engineHighAS.get(), &engineHigheAudioClip}};
    // Clips are looked up on the first start and kept. The two loops begin silent;
    // UpdateEngineSound raises them once the engine is on.
    for (auto [audio, clip] : sounds) {
        if (!audio) continue;
        if (!audio->clip && !clip->empty()) audio->clip = eng::AudioClip::Find(*clip);
        audio->volume = audio == engineStartAS.get() ? 1.0f : 0.0f;
        audio->PlayDelayed(soundDelayed);
    }
    co_await eng::WaitForSeconds{delayed};
    // The handle is dropped as the engine comes on, so isStarting and isEngineOn do not overlap.
    // Only now are the parked constraints lifted; through the wait the bike still stands on them,
    // though the rider already has control.
    starting_ = {};
    isEngineOn = true;
    if (eng::Rigidbody* body = targetRigidbody.get()) {
        body->SetConstraints(eng::RIGIDBODY_CONSTRAINTS_NONE);
        body->SetIsKinematic(false);
    }
}

// Stood up on its wheels, keeping its heading, and held there with both brakes on, however it
// was left: a bike nobody rides neither falls over nor rolls away.
void MotorBikeController::Park() {
    wheelieBlending = 0;
    stiffPowerGain = 0;
    steerAngle = 0;
    if (frontWheelCollider) frontWheelCollider->steerAngle = 0;
    for (eng::WheelCollider* wheel : {frontWheelCollider.get(), rearWheelCollider.get()})
        if (wheel) wheel->brakeTorque = frontBrakePower;
    eng::Rigidbody* body = targetRigidbody.get();
    if (!body) return;
    SetCenterOfMass(normalCOMLocation);
    eng::Transform& t = transform();
    // 0.999 is the cosine of about 2.6 degrees: a smaller tilt is left as it is, a larger one is
    // snapped upright. The spin is cleared with it, or the body would carry on tipping from its
    // new pose.
    if (Vector3::Dot(t.up(), Vector3::up) < 0.999f) {
        t.SetRotation(Quaternion::Euler(0, t.eulerAngles().y, 0));
        body->SetAngularVelocity(Vector3::zero);
    }
    body->SetConstraints(parkedConstraints);
}

// The tyres grip weakly near a standstill, so a parked bike would creep on its brakes; below
// walking pace on both wheels it is stopped outright.
void MotorBikeController::HoldParked(eng::Rigidbody& body) {
    if (isEngineOn || starting_ || !isFrontWheelGrounded || !isRearWheelGrounded) return;
    const Vector3 v = body.velocity();
    // Squared horizontal speed, so 0.25 means 0.5 m/s, or 1.8 km/h. The lower bound spares a body
    // that is already still, and the vertical part is kept so the suspension can settle.
    const float crawl = v.x * v.x + v.z * v.z;
    if (crawl > 1e-8f && crawl < 0.25f) body.SetVelocity({0, v.y, 0});
}

void MotorBikeController::ClearVelocity() {
    speed = 0;
    if (eng::Rigidbody* body = targetRigidbody.get()) {
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
}

// Locks both wheels, but only until something else writes the torques: with the engine on and a
// rider giving no input, the next Drive sets them back to zero.
void MotorBikeController::ClearEngine() {
    steerAngle = 0;
    if (frontWheelCollider) frontWheelCollider->steerAngle = 0;
    for (eng::WheelCollider* wheel : {frontWheelCollider.get(), rearWheelCollider.get()}) {
        if (!wheel) continue;
        wheel->motorTorque = 0;
        wheel->brakeTorque = std::numeric_limits<float>::max();
    }
}

void MotorBikeController::BatchUpdate(float deltaTime) {
    if (!isEngineOn) return;
    if (isControlled) ReadInput(deltaTime);
    UpdateEngineSound();
}

void MotorBikeController::ReadInput(float deltaTime) {
    const PlayerInput* player = PlayerInput::instance.get();
    if (!player) return;
    const InputData& data = player->inputData;
    input.gas = Clamp01(data.axisMove.y);
    // The brake builds up over one second of holding and lets go at 300 per second, which at 60
    // frames a second is 5 a frame, so it is gone in one.
    input.brake = data.jump ? std::min(input.brake + deltaTime, 1.0f) : std::max(input.brake - 300 * deltaTime, 0.0f);
    input.steer = data.axisMove.x * 0.8f;
    // Each press switches the wheelie, which the bike itself drops below 10 km/h; the rear brake
    // follows its control. Both are taken on a change only, as other panels write them too.
    if (data.wheelie && !wheelieHeld_) input.wheelie = !input.wheelie;
    if (data.rearBrake != rearBrakeHeld_) input.rearBrake = data.rearBrake;
    wheelieHeld_ = data.wheelie;
    rearBrakeHeld_ = data.rearBrake;
}

// Without a maximum rpm set there is no ratio to speak of: the engine idles.
float MotorBikeController::EngineRatio() const {
    // Written as a negated test so that a NaN maximum counts as unset too. The ratio ignores
    // direction: -3000 of 6000 gives 0.5.
    if (!(engineMaxRPM > 0) || !std::isfinite(engineRPM)) return 0;
    return Clamp01(std::fabs(engineRPM / engineMaxRPM));
}

void MotorBikeController::UpdateEngineSound() {
    // Crossfades the loops. At a ratio of 0.25 the idle plays at pitch 1.2 and three quarters of
    // its volume, the high loop at pitch 0.2 and one quarter.
    const float r = EngineRatio();
    if (eng::AudioSource* idle = engineIdleAS.get()) {
        idle->pitch = 1 + 0.8f * r;
        idle->volume = engineIdleVolume * (1 - r);
    }
    if (eng::AudioSource* high = engineHighAS.get()) {
        high->pitch = 0.8f * r;
        high->volume = engineHighVolume * r;
    }
}

void MotorBikeController::BatchFixedUpdate(float dt) {
    eng::Rigidbody* body = targetRigidbody.get();
    if (!body || !initialized || dt <= 0) return;
    // The ground comes first, as the slider, the skid marks, HoldParked and the assists all use
    // its hits. The visuals come before the check for a rider, so a parked bike's wheels still
    // follow its suspension.
    ReadGround();
    MoveFrontVisuals(dt);
    MoveRearVisuals(dt);
    if (!isControlled) {
        HoldParked(*body);
        return;
    }

    fixedDeltaTime = dt;
    velocity = body->velocity();
    // From m/s to km/h, the unit of the thresholds and curves below; 10 m/s is 36.
    speed = velocity.magnitude() * 3.6f;
    const Vector3 euler = transform().localEulerAngles();
    rollAngle = Wrapped(euler.z);
    pitchAngle = Wrapped(euler.x);
    if (isEngineOn) {
        // Both drags grow with speed: at 100 km/h the linear one is about 0.21 and the angular one
        // about 8.4. A spinning bike gets no angular drag, so nothing damps its turn.
        body->SetDrag(GetRigidbodyDragBySpeed(speed));
        body->SetAngularDrag(isSpinning ? 0 : GetRigidbodyAngularDragBySpeed(speed));
    }
    Steer();
    if (isEngineOn) {
        Drive();
    } else {
        RearStiffness();
        if (frontWheelCollider) PhysicsUtility::SetForwardFrictionStiffness(*frontWheelCollider, 3);
    }
    HandleLeanBalance();
    HandleSteeringHelper();
    WheelieHandle();
    // Comes last to override the centre of mass that Drive or WheelieHandle chose in this step.
    if (isSpinning) SetCenterOfMass(spinCOMLocation);
}

void MotorBikeController::ReadGround() {
    if (eng::WheelCollider* front = frontWheelCollider.get()) {
        isFrontWheelGrounded = front->GetGroundHit(frontWheelHit);
        // A wheel in the air keeps no old contact, so later steps do not work with the normal of
        // ground it has left.
        if (!isFrontWheelGrounded) frontWheelHit = {};
    }
    if (eng::WheelCollider* rear = rearWheelCollider.get()) {
        isRearWheelGrounded = rear->GetGroundHit(rearWheelHit);
        if (!isRearWheelGrounded) rearWheelHit = {};
    }
}

void MotorBikeController::SetCenterOfMass(Vector3 local) {
    // Skips the write when the centre is already within a millionth of a unit.
    if (eng::Rigidbody* body = targetRigidbody.get(); body && (body->centerOfMass() - local).sqrMagnitude() > 1e-12f)
        body->SetCenterOfMass(local);
}

void MotorBikeController::Steer() {
    eng::WheelCollider* front = frontWheelCollider.get();
    if (!front) return;
    const float target = steerAngleCurve.Evaluate(speed) * input.steer;
    // Closes a fixed share of the gap each physics step: at the default 0.15, a target of 20
    // degrees gives 3 after one step and 5.55 after two.
    steerAngle += (target - steerAngle) * Clamp01(steerAngleFollowSpeed);
    front->steerAngle = steerAngle;
    if (eng::Transform* fork = steerTransform.get())
        fork->SetRotation(front->transform().rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up));
}

void MotorBikeController::Drive() {
    eng::WheelCollider* front = frontWheelCollider.get();
    eng::WheelCollider* rear = rearWheelCollider.get();
    if (!front || !rear) return;
    const float rearRpm = rear->rpm();
    const float ratio = GearRatio.empty() ? 0 : GearRatio[static_cast<size_t>(std::clamp<int>(currentGear, 0, static_cast<int>(GearRatio.size()) - 1))];
    engineRPM = rearRpm * ratio;
    // Past the limit the value drops to the maximum exactly, which still meets the upshift test in
    // ShiftGears. A new gear shows in engineRPM from the next step on.
    if (engineRPM > engineLimitRPM) engineRPM = engineMaxRPM;
    ShiftGears(rearRpm);

    bool braked = false;
    if (input.gas > 0) {
        rear->motorTorque = input.gas * engineTorque;
        // A reverse left on the front wheel would fight the rear.
        front->motorTorque = 0;
        front->brakeTorque = 0;
        SetCenterOfMass(normalCOMLocation);
        forward = true;
    }
    if (input.brake > 0) {
        // Leans the centre of mass to the steered side, from nothing at 1 km/h to the full 0.13 at
        // 15. At 8 km/h with steer 0.8 the shift is 0.052.
        const float k = 0.13f * Clamp01((speed - 1) / 14);
        const Vector3 shifted{k * input.steer, normalCOMLocation.y, normalCOMLocation.z};
        // The brake slows the bike while forward is set. Once it is held at 1 km/h or less,
        // forward clears and the same control reverses; it goes on reversing above 1 km/h until
        // gas is given again.
        if (speed > 1 && forward) {
            front->brakeTorque = input.brake * frontBrakePower;
            rear->motorTorque = 0;
            targetRigidbody->SetDrag(5 * GetRigidbodyDragBySpeed(speed));
            braked = true;
        } else {
            // Signed: the push backward fades as the bike rolls back and turns into a brake at
            // the bound, instead of growing into a forward drive with the unsigned speed.
            const float backward = -Vector3::Dot(velocity, transform().forward()) * 3.6f;
            // With a scaled engineTorque of 4000 and full brake the torque is -500 at rest and
            // reaches zero at 10 km/h backward.
            front->motorTorque = 50 * backward - 0.125f * input.brake * engineTorque;
            front->brakeTorque = 0;
            forward = false;
        }
        SetCenterOfMass(shifted);
    }
    // Coasting clears all torques, and so does braking with the front wheel off the ground.
    if ((input.gas == 0 && !input.rearBrake && input.brake == 0) || (input.brake > 0 && !isFrontWheelGrounded)) {
        front->motorTorque = front->brakeTorque = rear->motorTorque = rear->brakeTorque = 0;
        SetCenterOfMass({0, normalCOMLocation.y, normalCOMLocation.z});
    }
    // Follows the clearing above, so a held rear brake gets its torque back.
    RearStiffness();
    PhysicsUtility::SetForwardFrictionStiffness(*front, braked ? 5 : 3);
}

// Shifts up to the lowest gear that would stay under the maximum, and down to the highest that
// would stay over the minimum; if none fits, the gear stays. Take ratios 12, 8, 5 and limits 2000
// and 6000: in gear 0 a wheel at 550 rpm gives 6600, so gear 1 with 4400 is chosen; slowed to 240
// it gives 1920, and gear 0 with 2880 returns.
void MotorBikeController::ShiftGears(float rearRpm) {
    const int gears = static_cast<int>(GearRatio.size());
    if (engineRPM >= engineMaxRPM)
        for (int i = 0; i < gears; ++i)
            if (rearRpm * GearRatio[static_cast<size_t>(i)] < engineMaxRPM) {
                currentGear = i;
                break;
            }
    if (engineRPM <= engineMinRPM)
        for (int i = gears - 1; i >= 0; --i)
            if (rearRpm * GearRatio[static_cast<size_t>(i)] > engineMinRPM) {
                currentGear = i;
                break;
            }
}

void MotorBikeController::RearStiffness() {
    eng::WheelCollider* front = frontWheelCollider.get();
    eng::WheelCollider* rear = rearWheelCollider.get();
    if (!front || !rear) return;
    if (!input.rearBrake) {
        rear->brakeTorque = 0;
        // Grip returns gradually after a slide: a gain of 0.9 takes 129 steps to fade, and the
        // stronger lean balance takes 100 to fall from 3 to 1.
        stiffPowerGain = std::max(stiffPowerGain - 0.007f, 0.0f);
        PhysicsUtility::SetSidewayFrictionStiffness(*front, 1 - stiffPowerGain);
        PhysicsUtility::SetSidewayFrictionStiffness(*rear, 2 - 2 * stiffPowerGain);
        leanBalance.magnitudeBlending = std::max(leanBalance.magnitudeBlending - 0.02f, 1.0f);
    } else {
        rear->brakeTorque = 0.5f * frontBrakePower;
        // The slide is looser at low speed. At 60 km/h the gain is 0.7, which leaves sideways
        // stiffness at 0.65 in front and 0.6 behind, so the rear breaks away first.
        stiffPowerGain = 0.9f - speed / 300;
        PhysicsUtility::SetSidewayFrictionStiffness(*front, 1 - 0.5f * stiffPowerGain);
        PhysicsUtility::SetSidewayFrictionStiffness(*rear, 2 - 2 * stiffPowerGain);
        leanBalance.magnitudeBlending = 3;
    }
}

void MotorBikeController::HandleLeanBalance() {
    eng::Rigidbody& body = *targetRigidbody;
    const Vector3 axis = transform().forward();
    // While steering, the rider may lean freely up to the curve's limit; only the excess is pushed
    // back, counted up to 3 degrees so a deep lean is not thrown upright.
    if (input.steer != 0) {
        const float e = leanBalance.maxLeanAngleBySpeed.Evaluate(speed);
        if (rollAngle > e) Turn(body, axis, -std::min(rollAngle - e, 3.0f) * Deg2Rad * leanBalance.magnitude);
        if (rollAngle < -e) Turn(body, axis, std::min(-e - rollAngle, 3.0f) * Deg2Rad * leanBalance.magnitude);
        return;
    }
    // Without steering the bike is drawn upright, with 15 percent strength at rest and full
    // strength from 50 km/h. By default a roll of 20 counts as 10, and at 25 km/h that gives about
    // 0.2 rad/s per step.
    const float r = Clamp(rollAngle, -leanBalance.maxAngle, leanBalance.maxAngle);
    if (std::fabs(r) > leanBalance.angleThreshold)
        Turn(body, axis,
             (0.15f + 0.85f * Clamp01(speed / 50)) * (-r * Deg2Rad * leanBalance.magnitude * leanBalance.magnitudeBlending));
}

void MotorBikeController::HandleSteeringHelper() {
    const SteeringHelper& helper = steeringHelper;
    if (!helper.enabled || !isRearWheelGrounded || speed <= helper.speedThreshold || input.steer == 0) return;
    eng::Rigidbody& body = *targetRigidbody;
    const eng::Transform& t = transform();
    const Vector3 local = t.InverseTransformDirection(body.velocity());
    // Angle between heading and travel, in degrees. A front wheel at 30 with a slip of 5 leaves 25
    // to make up, past the default threshold of 15; the path then turns by 0.75 degrees a step.
    const float slip = std::atan2(local.x, local.z) * eng::Mathf::Rad2Deg;
    const float frontAngle = frontWheelCollider ? frontWheelCollider->steerAngle : 0;
    const float d = Clamp(frontAngle - slip, -helper.maxAngle, helper.maxAngle);
    if (std::fabs(d) <= helper.angleThreshold) return;
    // BatchFixedUpdate rejects a step of zero and stores the length before calling this, so the
    // division holds.
    const float desired = d / fixedDeltaTime;
    const float current = t.InverseTransformDirection(body.angularVelocity()).y * eng::Mathf::Rad2Deg;
    const float step = 0.2f + 0.1f * Clamp01((speed - 10) / 90);
    const float next = eng::Mathf::MoveTowards(current, desired, step);
    // Worked out in degrees per second and applied as it stands: the step limit is tuned so.
    Turn(body, t.up(), (next - current) * helper.angularVelocityChangeScale * helper.angularVelocityChangeBlending);
    body.SetVelocity(Quaternion::AngleAxis(d * helper.linearVelocityRotateScale * helper.linearVelocityRotateBlending, Vector3::up) *
                     body.velocity());
}

void MotorBikeController::WheelieHandle() {
    // Slower bikes rear up and drop faster: at 10 km/h the blend rises in 5 steps and falls in 13,
    // at 100 km/h in 10 and 100.
    const float s = Clamp01((speed - 10) / 90);
    if (input.wheelie && speed > 10) {
        wheelieBlending += 0.2f - 0.1f * s;
    } else {
        // Clearing the request here also turns off the switch on the MBCUIController panel, which
        // follows this flag.
        input.wheelie = false;
        wheelieBlending -= 0.08f - 0.07f * s;
    }
    if (wheelieBlending < 0) {
        wheelieBlending = 0;
        return;
    }
    if (wheelieBlending > 1) wheelieBlending = 1;
    // At zero blend the centre of mass that Drive set is left in place.
    if (wheelieBlending == 0) return;
    const float blend = wheelieBlending;
    SetCenterOfMass(normalCOMLocation + (wheelieCOMLocation - normalCOMLocation) * blend);
    eng::Rigidbody& body = *targetRigidbody;
    const eng::Transform& t = transform();
    // Nose up is negative pitch, so p is the error from the wanted angle. At full blend and -25
    // degrees it is 15, capped to 10 by default, and the turn lifts the nose further; within 4
    // degrees nothing is done.
    const float p = Clamp(pitchAngle + wheelieData.wheelieAngle * blend, -wheelieData.pitchBalanceMaxAngle, wheelieData.pitchBalanceMaxAngle);
    if (std::fabs(p) > 4) Turn(body, t.right(), -p * Deg2Rad * wheelieData.pitchAdjustMagnitude * blend);
    const float frontAngle = frontWheelCollider ? frontWheelCollider->steerAngle : 0;
    // Balances around a lean that follows the steering: by default a front wheel at 25 degrees
    // settles at a roll of -5. steerAngleRange.max is a divisor and must not be zero.
    const float q = Clamp(rollAngle + frontAngle * wheelieData.maxRollAngle / steerAngleRange.max, -wheelieData.rollBalanceMaxAngle,
                          wheelieData.rollBalanceMaxAngle);
    if (q != 0) Turn(body, t.forward(), -q * Deg2Rad * wheelieData.rollAdjustMagnitude * blend);
}

void MotorBikeController::MoveRearVisuals(float dt) {
    eng::WheelCollider* rear = rearWheelCollider.get();
    if (!rear) return;
    Vector3 position;
    Quaternion rotation;
    rear->GetWorldPose(position, rotation);
    if (eng::Transform* model = rearWheelVisualTransform.get()) model->SetPositionAndRotation(position, rotation);
    if (pendulumnAvailable) {
        eng::Transform& end = *pendulumnDownTransform;
        end.SetPosition(position);
        // Both positions are local, so the two ends need the same parent for the direction to
        // hold. The length check keeps a zero vector out of LookRotation.
        const Vector3 toPivot = pendulumnUpTransform->localPosition() - end.localPosition();
        if (toPivot.sqrMagnitude() > 1e-8f) end.SetLocalRotation(Quaternion::LookRotation(toPivot));
    }
    // The live motion, not the last ridden step's: a bike left to roll or fall lays no marks it
    // did not make.
    if (rearWheelFrictionEffect.enabled) {
        const Vector3 live = targetRigidbody->velocity();
        rearWheelFrictionEffect.Update(rearWheelHit, live, live.magnitude() * 3.6f, dt, isRearWheelGrounded);
    }
}

void MotorBikeController::MoveFrontVisuals(float dt) {
    eng::WheelCollider* front = frontWheelCollider.get();
    if (!front) return;
    const eng::Transform& bike = transform();
    Vector3 centre;
    Quaternion spin;
    front->GetWorldPose(centre, spin);
    if (eng::Transform* slider = frontSliderTransform.get(); slider && steerTransform) {
        // Finds where the fork's line through the steering pivot meets a line through the wheel
        // centre. On level ground, a pivot at (-0.6, 1) with fork direction (0.5, 1) and a centre
        // at height 0.3 meet at (-0.95, 0.3), which is 0.95 ahead in bike space. In the air the
        // bike's own up stands in for the ground normal.
        const Vector3 n = bike.InverseTransformDirection(isFrontWheelGrounded ? frontWheelHit.normal : bike.up());
        const Vector3 fork = bike.InverseTransformDirection(slider->up());
        const eng::Vector2 meet = Intersect(SidePlane(bike.InverseTransformPoint(steerTransform->position())), SidePlane(fork),
                                            SidePlane(bike.InverseTransformPoint(centre)), {n.y, -n.z});
        slider->SetPosition(bike.TransformPoint({0, meet.y, -meet.x}));
    }
    // Turns the model by the wheel's spin alone: 300 rpm over a step of 0.02 seconds is 36
    // degrees.
    if (eng::Transform* model = frontWheelVisualTransform.get()) model->Rotate(Vector3::right, front->rpm() / 60 * 360 * dt);
}

}  // namespace Orvan::Kel::FPS
