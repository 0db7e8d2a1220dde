#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// How the built-in shader treats a material. Custom shaders carry their own GLSL.
enum class ShaderKind { Lit, Unlit, Emissive, Transparent, Additive, UnlitTransparent, Custom };
enum class BlendMode { Opaque, Alpha, Additive };

// Render queue bands: opaque first, then everything blended, back to front.
inline constexpr int RENDER_QUEUE_GEOMETRY = 2000;
inline constexpr int RENDER_QUEUE_TRANSPARENT = 3000;

// A named shader. Built-ins: "Lit", "Unlit", "Emissive", "Transparent" (lit, alpha blended,
// vertex-colour alpha), "Additive" (unlit glow), "UnlitTransparent" (alpha blended, no lighting:
// particles, lines).
//
// A custom shader brings GLSL ES 3.00 sources. Its vertex shader gets attributes a_position (0),
// a_normal (1), a_color (2), a_uv (3), a_instanceModel (mat4, 5..8), a_instanceColor (9) and the
// uniform u_viewProjection; an empty vertex source uses the built-in one, which passes
// v_worldPosition, v_normal, v_color (vertex colour times the instance colour) and v_uv.
// Every material property is set as the uniform of the same name (_Color, _MainTex,
// _MainTex_ST, ...), plus u_time, u_cameraPosition and u_viewportRect. Uniforms keep their
// last value between draws, so give every material of a custom shader each uniform it reads.
class Shader {
public:
    static std::shared_ptr<Shader> Find(std::string_view name); // nullptr when unknown
    static std::shared_ptr<Shader> Builtin(ShaderKind kind);
    static std::shared_ptr<Shader> Create(std::string name, std::string vertexSource, std::string fragmentSource,
                                          BlendMode blend, int renderQueue = -1);

    Shader(std::string name, ShaderKind kind, BlendMode blend, int renderQueue, std::string vertexSource,
           std::string fragmentSource);

    const std::string& name() const { return name_; }
    // Unique for the process, unlike an address that a later shader may reuse.
    std::uint64_t id() const { return id_; }
    ShaderKind kind() const { return kind_; }
    BlendMode blend() const { return blend_; }
    int renderQueue() const { return renderQueue_; }
    bool lit() const { return kind_ == ShaderKind::Lit || kind_ == ShaderKind::Emissive || kind_ == ShaderKind::Transparent; }
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

    // Property names to small integers, so per-frame lookups compare ints.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

private:
    std::string name_;
    ShaderKind kind_;
    BlendMode blend_;
    int renderQueue_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::uint64_t id_;
};

} // namespace eng
