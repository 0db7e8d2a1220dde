/*
 * Makes a material's emission rise and fall. Start takes the material and its first emission
 * colour, and Emission starts the coroutine that scales this colour. The pulse ends once the
 * object is inactive, so it has to be started again through Emission.
 */
#include "game/weapons/EmissionObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameUtility.h"

namespace Orvan::Kel::FPS {

void EmissionObject::Start() {
    if (!meshRenderer) meshRenderer = GetComponentInChildren<eng::MeshRenderer>(true);
    if (!meshRenderer) return;
    mat = meshRenderer->material();
    color = mat->GetColor(GameUtility::EMISSIONCOLOR);
    Emission();
}

void EmissionObject::Emission() {
    if (mat) StartCoroutine(Pulse());
}

eng::Routine EmissionObject::Pulse() {
    float t = 0;
    float d = 1;
    while (gameObject().activeInHierarchy()) {
        t += eng::Time::deltaTime() * d;
        // With time 2 and range 3, t = 1 gives 1.5 times the starting colour.
        mat->SetColor(GameUtility::EMISSIONCOLOR, color * (range * t / time));
        if (t < 0 || t > time) d = -d;
        co_await eng::WaitForNextFrame{};
    }
}

}  // namespace Orvan::Kel::FPS
