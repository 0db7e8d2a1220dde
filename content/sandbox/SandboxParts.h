#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameLayers.h"

// The layers the sandbox's own objects use. Spawned characters are what bots target.
namespace sandbox_layers {
inline constexpr int CHARACTER = GameLayers::CHARACTER;
inline constexpr int PROP = GameLayers::PROP;
inline constexpr int ICON = 31;  // the icon studio's subjects, seen by its cameras alone
}  // namespace sandbox_layers

// One visible primitive of a template, placed in its parent's space.
inline eng::MeshRenderer& Part(eng::Transform& parent, eng::PrimitiveType type, eng::Color color, const char* name,
                               eng::Vector3 position, eng::Vector3 scale, eng::Vector3 euler = {}) {
    eng::MeshRenderer& part = eng::CreatePrimitive(type, color, name, &parent);
    part.transform().SetLocalPositionAndRotation(position, eng::Quaternion::Euler(euler));
    part.transform().SetLocalScale(scale);
    return part;
}

// An empty pivot a rig bends at.
inline eng::Transform& Joint(eng::Transform& parent, const char* name, eng::Vector3 position, eng::Vector3 euler = {}) {
    eng::Transform& joint = eng::GameObject::Create(name, &parent).transform();
    joint.SetLocalPositionAndRotation(position, eng::Quaternion::Euler(euler));
    return joint;
}

inline void SetLayerRecursively(eng::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (eng::Transform* child : object.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

// The spawnable items' templates are data (content/data/templates), registered under the item
// titles of the catalogue, each with its icon. A character's body and rig without its bot brain
// is registered too, as its title followed by BODY_SUFFIX, for scenes that animate it themselves.
inline constexpr const char* BODY_SUFFIX = " Body";
// The bot brains the characters' templates name; before the templates load.
void RegisterBotBrains();
// The next bots' painted faces, the materials their templates name.
void RegisterNextBotFaces();
