/*
 * Keeps shader values in a flat list with at most one entry per integer id. Calls by name turn the
 * name into an id through Shader::PropertyToID, then go through Set to write or Find to read.
 * Reads never add an entry, and they return the stored field without checking its type.
 */
#include "engine/render/MaterialProperties.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace eng {

// Overwrites the entry in place or appends one. The reference is good only until the next append,
// so callers fill it at once.
MaterialProperties::Property& MaterialProperties::Set(int id, Type type) {
    for (auto& p : properties_)
        if (p.id == id) {
            p.type = type;
            return p;
        }
    return properties_.push_back({id, type, {}, nullptr}), properties_.back();
}

const MaterialProperties::Property* MaterialProperties::Find(int id) const {
    for (const auto& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

void MaterialProperties::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void MaterialProperties::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialProperties::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}

float MaterialProperties::GetFloat(std::string_view name) const {
    const Property* p = Find(Shader::PropertyToID(name));
    // A float sits in x, so GetVector on a float of 2 gives (2, 0, 0, 0).
    return p ? p->value.x : 0.0f;
}
Vector4 MaterialProperties::GetVector(std::string_view name) const {
    const Property* p = Find(Shader::PropertyToID(name));
    return p ? p->value : Vector4{};
}
Color MaterialProperties::GetColor(std::string_view name) const { return Color(GetVector(name)); }
std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const Property* p = Find(Shader::PropertyToID(name));
    return p ? p->texture : nullptr;
}
bool MaterialProperties::Has(std::string_view name) const { return Find(Shader::PropertyToID(name)) != nullptr; }

} // namespace eng
