#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace eng {

class Texture;

// Named values a shader reads: floats, vectors (colours are vectors) and textures. Shared by
// materials and per-renderer overrides. Few properties per material, so a flat list beats a map.
class MaterialProperties {
public:
    enum class Type { Float, Vector, Texture };
    struct Property {
        int id;
        Type type;
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };

    void SetFloat(int id, float value) { Set(id, Type::Float).value = {value, 0, 0, 0}; }
    void SetVector(int id, Vector4 value) { Set(id, Type::Vector).value = value; }
    void SetColor(int id, Color value) { SetVector(id, Vector4(value)); }
    void SetTexture(int id, std::shared_ptr<Texture> texture) { Set(id, Type::Texture).texture = std::move(texture); }

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    // Missing properties read as 0, clear black or no texture.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const;

    const Property* Find(int id) const;
    const std::vector<Property>& properties() const { return properties_; }
    bool empty() const { return properties_.empty(); }
    void Clear() { properties_.clear(); }

private:
    Property& Set(int id, Type type);
    std::vector<Property> properties_;
};

} // namespace eng
