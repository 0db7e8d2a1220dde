/*
 * Pairs a shader with a property set that starts from defaults, and packs a texture's scale and
 * offset into one vector, scale in x and y, offset in z and w. The scale and offset accessors all
 * go through TextureTransform, which finds that vector under the texture's name plus a suffix.
 */
#include "engine/render/Material.h"

#include <string>

namespace eng {
namespace {

std::string TransformName(std::string_view texture) { return std::string(texture) + "_ST"; }

} // namespace

// A null shader falls back to the built-in Lit one.
Material::Material(std::shared_ptr<Shader> shader) : shader_(shader ? std::move(shader) : Shader::Builtin(ShaderKind::Lit)) {
    properties_.SetColor(COLOR, Color::white);
    properties_.SetVector("_MainTex_ST", {1, 1, 0, 0});
    properties_.SetColor(EMISSION_COLOR, Color::black);
    // Set on every material so one portal's screen-space switch never stays on for the next.
    properties_.SetFloat(SCREEN_SPACE, 0.0f);
}

std::shared_ptr<Material> Material::Create(ShaderKind kind, Color color) {
    auto material = std::make_shared<Material>(Shader::Builtin(kind));
    material->SetColor(color);
    return material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    // Null keeps the current shader; the properties stay as they are either way.
    if (shader) shader_ = std::move(shader);
}

Vector4 Material::TextureTransform(std::string_view texture) const {
    const std::string name = TransformName(texture);
    // A texture without a stored transform reads as scale 1 and offset 0, so setting just its
    // offset doesn't zero the scale.
    return properties_.Has(name) ? properties_.GetVector(name) : Vector4{1, 1, 0, 0};
}

void Material::SetTextureTransform(std::string_view texture, Vector4 st) {
    properties_.SetVector(TransformName(texture), st);
}

void Material::SetTextureOffset(std::string_view texture, Vector2 offset) {
    const Vector4 st = TextureTransform(texture);
    // The scale is read back because both share one vector: offset (0.5, 0) on scale (2, 2) stores
    // (2, 2, 0.5, 0).
    SetTextureTransform(texture, {st.x, st.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view texture, Vector2 scale) {
    const Vector4 st = TextureTransform(texture);
    SetTextureTransform(texture, {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureOffset(std::string_view texture) const {
    const Vector4 st = TextureTransform(texture);
    return {st.z, st.w};
}

Vector2 Material::GetTextureScale(std::string_view texture) const {
    const Vector4 st = TextureTransform(texture);
    return {st.x, st.y};
}

} // namespace eng
