#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class GameObject;
class Transform;

// A template ("prefab") is a named factory that builds an object hierarchy under a given root
// and wires its fields. The root starts active; a factory that leaves it inactive makes the
// template instantiate inactive. Awake and OnEnable run only after the factory has returned.
using TemplateFactory = std::function<void(GameObject& root)>;

class Template {
public:
    Template() = default;
    Template(std::string name, TemplateFactory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(factory_); }

    GameObject& Instantiate(Transform* parent = nullptr) const;
    GameObject& Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

    // The shared library of named templates, filled by the content at start-up.
    static const Template& Register(std::string name, TemplateFactory factory);
    static const Template* Find(std::string_view name);

private:
    std::string name_;
    TemplateFactory factory_;
};

}  // namespace eng
