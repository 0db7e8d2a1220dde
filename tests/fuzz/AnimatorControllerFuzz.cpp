// Animator controller JSON: any text either parses or throws the loader's own error, and a
// controller that parses plays on a rig for a few frames with every parameter pulled, so
// transitions, cross-fades, curves and events all run.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

void PullEveryParameter(eng::Animator& animator, const eng::AnimatorController& controller) {
    for (const eng::AnimatorParameter& p : controller.parameters) {
        switch (p.type) {
            case eng::AnimatorParameterType::Float: animator.SetFloat(p.id, 1.0f); break;
            case eng::AnimatorParameterType::Int: animator.SetInt(p.id, 1); break;
            case eng::AnimatorParameterType::Bool: animator.SetBool(p.id, true); break;
            case eng::AnimatorParameterType::Trigger: animator.SetTrigger(p.id); break;
        }
    }
}

eng::Engine& AnimatingEngine() {
    static eng::Engine* engine = [] {
        fuzz::SilenceLog();
        auto* made = new eng::Engine;
        made->AddSystem<eng::AnimatorSystem>();
        return made;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = AnimatingEngine();
    std::shared_ptr<eng::AnimatorController> controller;
    try {
        controller = eng::AnimatorController::Parse(fuzz::Text(data, size), "controller.json");
    } catch (const eng::AnimatorControllerError&) {
        return 0;
    }
    // Tracks bind to children by path; the seeds' rigs name these.
    eng::GameObject& rig = eng::GameObject::Create("Rig");
    for (const char* part : {"Body", "Leg", "Arm"}) eng::GameObject::Create(part, &rig.transform());
    auto& animator = rig.AddComponent<eng::Animator>(controller);
    for (int frame = 0; frame < 4; ++frame) {
        PullEveryParameter(animator, *controller);
        engine.Frame(0.05f);
    }
    eng::Destroy(&rig);
    engine.Frame(0.05f);
    return 0;
}
