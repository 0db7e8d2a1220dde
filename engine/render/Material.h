#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

namespace eng {

// Named property values, read and written the same way on a material and on a renderer's
// override block.
class PropertyAccess {
public:
    void SetColor(std::string_view property, Color value) { properties_.SetColor(property, value); }
    void SetFloat(std::string_view property, float value) { properties_.SetFloat(property, value); }
    void SetVector(std::string_view property, Vector4 value) { properties_.SetVector(property, value); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
        properties_.SetTexture(property, std::move(texture));
    }
    Color GetColor(std::string_view property) const { return properties_.GetColor(property); }
    float GetFloat(std::string_view property) const { return properties_.GetFloat(property); }
    Vector4 GetVector(std::string_view property) const { return properties_.GetVector(property); }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const { return properties_.GetTexture(property); }
    bool HasProperty(std::string_view property) const { return properties_.Has(property); }

    const MaterialProperties& properties() const { return properties_; }

protected:
    MaterialProperties properties_;
};

// A shader plus its property values. Shared between renderers through shared_ptr; copying
// (Clone or the copy constructor) gives an independent material with the same values.
//
// Well-known properties: _Color (main colour, white), _MainTex (nullptr draws white),
// _MainTex_ST (scale xy, offset zw; textures repeat so a scrolled offset wraps),
// _EmissionColor, _ScreenSpace (1 samples _MainTex at the fragment's screen position: portals).
class Material : public PropertyAccess {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    static std::shared_ptr<Material> Create(ShaderKind kind, Color color = Color::white);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    // Repeated meshes with this material go out in one instanced draw.
    bool enableInstancing = true;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);
    // The shader's queue unless set; 3000 and up draws blended, back to front.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    Color color() const { return GetColor(COLOR); }
    void SetColor(Color value) { properties_.SetColor(COLOR, value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { properties_.SetTexture(MAIN_TEXTURE, std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MAIN_TEXTURE); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MAIN_TEXTURE, offset); }
    using PropertyAccess::SetColor;

    // Offset and scale live in the texture's "<name>_ST" vector.
    void SetTextureOffset(std::string_view texture, Vector2 offset);
    void SetTextureScale(std::string_view texture, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view texture) const;
    Vector2 GetTextureScale(std::string_view texture) const;

    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    static constexpr std::string_view EMISSION_COLOR = "_EmissionColor";
    static constexpr std::string_view SCREEN_SPACE = "_ScreenSpace";

private:
    Vector4 TextureTransform(std::string_view texture) const;
    void SetTextureTransform(std::string_view texture, Vector4 st);

    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
};

// Per-renderer overrides laid over its materials without copying them, so renderers that
// differ only in colour still share a material (and an instanced draw).
class MaterialPropertyBlock : public PropertyAccess {
public:
    bool isEmpty() const { return properties_.empty(); }
    void Clear() { properties_.Clear(); }
};

} // namespace eng
