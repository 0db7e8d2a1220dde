#pragma once

namespace eng {
class Animator;
class Transform;
}
namespace Orvan::Kel::FPS {
class HumanController;
}

// The camera's procedural motion on `cameraPoint`, the first-person camera anchor under the look
// pivot: the held gun's camera recoil and the "PlayerFeel" camera sway, read from `human`.
// The anchor's pose is the motion alone, so the applier overrides it.
void AddCameraMotion(eng::Transform& cameraPoint, Orvan::Kel::FPS::HumanController& human);

// The held weapon's procedural motion on the arms' weapon socket: the gun's recoil, the item sway
// and the weapon's hold in the pose the arms' animator shows, felt as the weapon's own preset
// (else "PlayerFeel"). The animator poses the socket
// every frame, so the applier adds to that pose.
void AddHeldItemMotion(eng::Transform& socket, Orvan::Kel::FPS::HumanController& human, eng::Animator& arms);
