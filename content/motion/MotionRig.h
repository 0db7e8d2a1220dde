#pragma once

namespace eng {
class Transform;
}
namespace Orvan::Kel::FPS {
class HumanController;
}

// The camera's procedural motion on `cameraPoint`, the first-person camera anchor under the look
// pivot: the held gun's camera recoil and the "PlayerFeel" camera sway, read from `human`.
// The anchor's pose is the motion alone, so the applier overrides it.
void AddCameraMotion(eng::Transform& cameraPoint, Orvan::Kel::FPS::HumanController& human);
