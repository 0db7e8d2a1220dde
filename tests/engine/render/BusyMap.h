/*
 * Fills the scene with a fixed crowd under one light and one camera: a ground plane, a grid of
 * loose primitives behind, and rows of jointed characters in front. Positions, kinds and colours
 * come from the loop counters alone, with no random numbers, so each call builds the same layout
 * and results can be compared between runs.
 */
#pragma once
// A busy map for the renderer, shared by the draw-call test and the frame-cost benchmark.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace eng::test {

// 2,000 boxes of five meshes and 300 characters of ten jointed primitives each, tinted one by
// one through property blocks: what a busy map looks like to the renderer.
inline void BuildCrowd() {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::Euler(50, 30, 0));
    sun.AddComponent<Light>();
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 25, -60});
    eye.transform().LookAt(Vector3{0, 0, 20});
    eye.AddComponent<Camera>();
    CreatePrimitive(PrimitiveType::Plane, {0.5f, 0.7f, 0.4f}).transform().SetLocalScale({20, 1, 20});

    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder, PrimitiveType::Quad};
    const Color palette[] = {{0.9f, 0.4f, 0.3f}, {0.4f, 0.6f, 0.9f}, {0.95f, 0.8f, 0.35f}, {0.5f, 0.8f, 0.6f}};
    for (int i = 0; i < 2000; ++i) {
        // The cycles of five kinds and four colours repeat together only after 20 boxes; i = 7
        // gives a capsule in the fourth colour.
        MeshRenderer& r = CreatePrimitive(kinds[i % 5], palette[i % 4]);
        // Fifty columns and forty rows, two units apart. The row relies on integer division: i =
        // 123 is column 23, row 2, so x = -4 and z = 4.
        r.transform().SetPosition({static_cast<float>(i % 50) * 2.0f - 50.0f, 0.5f, static_cast<float>(i / 50) * 2.0f});
    }
    MaterialPropertyBlock tint;
    for (int c = 0; c < 300; ++c) {
        GameObject& root = GameObject::Create("Character");
        // Thirty columns and ten rows, three units apart, running from z = -10 towards the camera;
        // c = 65 is column 5, row 2, so x = -30 and z = -16.
        root.transform().SetPosition({static_cast<float>(c % 30) * 3.0f - 45.0f, 0, -10.0f - static_cast<float>(c / 30) * 3.0f});
        // The hue moves by 1/300 per character, so no two share one. Reusing the block is fine
        // because a renderer keeps its own copy of what it is given.
        tint.SetColor("_Color", Color::HSVToRGB(static_cast<float>(c) / 300.0f, 0.5f, 0.9f));
        struct Part {
            PrimitiveType type;
            Vector3 position, scale;
        };
        const Part parts[] = {
            {PrimitiveType::Sphere, {0, 1.75f, 0}, {0.4f, 0.4f, 0.4f}},   {PrimitiveType::Cube, {0, 1.25f, 0}, {0.5f, 0.6f, 0.3f}},
            {PrimitiveType::Cube, {0, 0.85f, 0}, {0.45f, 0.2f, 0.28f}},  {PrimitiveType::Capsule, {-0.35f, 1.3f, 0}, {0.15f, 0.2f, 0.15f}},
            {PrimitiveType::Capsule, {0.35f, 1.3f, 0}, {0.15f, 0.2f, 0.15f}}, {PrimitiveType::Capsule, {-0.35f, 0.95f, 0}, {0.13f, 0.18f, 0.13f}},
            {PrimitiveType::Capsule, {0.35f, 0.95f, 0}, {0.13f, 0.18f, 0.13f}}, {PrimitiveType::Capsule, {-0.12f, 0.55f, 0}, {0.18f, 0.22f, 0.18f}},
            {PrimitiveType::Capsule, {0.12f, 0.55f, 0}, {0.18f, 0.22f, 0.18f}}, {PrimitiveType::Capsule, {-0.12f, 0.18f, 0}, {0.16f, 0.18f, 0.16f}},
        };
        for (const Part& part : parts) {
            MeshRenderer& r = CreatePrimitive(part.type, Color::white, "Joint", &root.transform());
            // Offsets are local to the character's root, which the joint already has as its
            // parent, so the same part table serves every character.
            r.transform().SetLocalPosition(part.position);
            r.transform().SetLocalScale(part.scale);
            r.SetPropertyBlock(tint);
        }
    }
}

}  // namespace eng::test
