#pragma once

namespace eng {

// How two touching materials' values combine: the rule of the pair is the higher-ranked of the
// two (Maximum > Multiply > Minimum > Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Surface response of a collider. Defaults: friction 0.6 (static and dynamic), bounciness 0,
// both combined by Average. A bouncing projectile sets bounciness near 1 with Maximum.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
        const PhysicMaterialCombine rule = ruleA > ruleB ? ruleA : ruleB;
        switch (rule) {
            case PhysicMaterialCombine::Minimum: return a < b ? a : b;
            case PhysicMaterialCombine::Multiply: return a * b;
            case PhysicMaterialCombine::Maximum: return a > b ? a : b;
            case PhysicMaterialCombine::Average: break;
        }
        return (a + b) * 0.5f;
    }
};

}  // namespace eng
