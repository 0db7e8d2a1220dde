/*
 * Holds the GLSL text for drawing meshes, shadow depth, the sky, a vignette and a screen overlay.
 * The mesh pair takes a matrix and colour per instance and applies light, shadow and fog; the
 * shadow pair reads the same position and matrix inputs but leaves only depth. The sky and
 * vignette fragments take v_ndc from the fullscreen vertex shader. Attribute locations and uniform
 * names tie this text to the C++ side, so a change to either has to be made in both. MESH_FRAGMENT
 * carries no version line and does not compile until a prefix supplies one.
 */
#pragma once

// GLSL ES 3.00 sources of the built-in passes. Kept apart from the renderer so the look can be
// tuned in one place.
namespace eng::gl {

// The instance matrix fills locations 5 to 8, which is why the colour sits at 9. Dividing the
// normal by the squared column lengths before multiplying undoes the stretch: with a scale of (2,
// 1, 1), normal (1, 1, 0) becomes (0.25, 1, 0) and then (0.5, 1, 0), tilted away from the
// stretched axis as it should be. The result is not of unit length, so the fragment shader
// normalises it.
inline constexpr const char* MESH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 5) in mat4 a_instanceModel;
layout(location = 9) in vec4 a_instanceColor;
uniform mat4 u_viewProjection;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
void main() {
    vec4 world = a_instanceModel * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    // Inverse-transpose would be exact under non-uniform scale; normalising the model's 3x3 is
    // close enough for boxes stretched along their axes, which is all the game does.
    mat3 m = mat3(a_instanceModel);
    v_normal = m * (a_normal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
    v_color = a_color * a_instanceColor;
    v_uv = a_uv;
    gl_Position = u_viewProjection * world;
}
)";

// Prefixed with #defines LIT, EMISSIVE, ALPHA_BLEND as the material's shader kind needs.
inline constexpr const char* MESH_FRAGMENT = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _EmissionColor;
uniform float _ScreenSpace;
uniform vec3 u_cameraPosition;
uniform vec4 u_viewportRect; // x, y, width, height in pixels
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientEquator;
uniform vec3 u_ambientGround;
uniform vec3 u_fogColor;
uniform vec3 u_fogParams; // start, end, enabled
uniform mat4 u_shadowMatrix;
uniform sampler2DShadow u_shadowMap;
uniform vec3 u_shadowParams; // strength, enabled, texel size
out vec4 fragColor;

float SunVisibility(vec3 normal) {
    if (u_shadowParams.y < 0.5) return 1.0;
    // Pushed out along the normal so flat faces do not shadow themselves.
    vec4 p = u_shadowMatrix * vec4(v_worldPosition + normal * 0.04, 1.0);
    vec3 uvz = p.xyz / p.w;
    if (uvz.x <= 0.0 || uvz.x >= 1.0 || uvz.y <= 0.0 || uvz.y >= 1.0 || uvz.z >= 1.0) return 1.0;
    // 4x4 taps, each a hardware 2x2 compare: a soft edge about three texels wide.
    float lit = 0.0;
    float texel = u_shadowParams.z;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            lit += texture(u_shadowMap, vec3(uvz.xy + (vec2(x, y) - 1.5) * texel, uvz.z));
    lit /= 16.0;
    return mix(1.0, lit, u_shadowParams.x);
}

void main() {
    vec2 uv = v_uv;
    if (_ScreenSpace > 0.5) uv = (gl_FragCoord.xy - u_viewportRect.xy) / u_viewportRect.zw;
    vec4 albedo = texture(_MainTex, uv * _MainTex_ST.xy + _MainTex_ST.zw) * v_color;
    vec3 color = albedo.rgb;
#ifdef LIT
    // A degenerate normal (zero from a collapsed face) shades as facing up rather than as NaN.
    vec3 n = dot(v_normal, v_normal) > 1e-12 ? normalize(gl_FrontFacing ? v_normal : -v_normal) : vec3(0.0, 1.0, 0.0);
    float up = n.y;
    vec3 ambient = up >= 0.0 ? mix(u_ambientEquator, u_ambientSky, up) : mix(u_ambientEquator, u_ambientGround, -up);
    float sun = max(dot(n, -u_lightDirection), 0.0);
    if (sun > 0.0) sun *= SunVisibility(n);
    color = albedo.rgb * (ambient + u_lightColor * sun);
#endif
#ifdef EMISSIVE
    color += _EmissionColor.rgb;
#endif
    if (u_fogParams.z > 0.5) {
        float distance = length(v_worldPosition - u_cameraPosition);
        float fog = clamp((distance - u_fogParams.x) / max(u_fogParams.y - u_fogParams.x, 0.001), 0.0, 1.0);
        color = mix(color, u_fogColor, fog);
    }
#ifdef ALPHA_BLEND
    fragColor = vec4(color, albedo.a);
#else
    fragColor = vec4(color, 1.0);
#endif
}
)";

// Uses locations 0 and 5 just as the mesh shader does, so one vertex array and instance layout
// serve both passes. The view-projection given here is the light's, not the camera's.
inline constexpr const char* SHADOW_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 5) in mat4 a_instanceModel;
uniform mat4 u_viewProjection;
void main() { gl_Position = u_viewProjection * a_instanceModel * vec4(a_position, 1.0); }
)";

// Depth is written without any help from the shader, so the body stays empty and no colour output
// is declared.
inline constexpr const char* SHADOW_FRAGMENT = R"(#version 300 es
precision mediump float;
void main() {}
)";

// One triangle over the whole viewport; v_ndc runs -1..1 across it.
inline constexpr const char* FULLSCREEN_VERTEX = R"(#version 300 es
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is carried back to the far plane, divided by w, and the camera position taken off to
// get a view direction. Exponents below 1 make the colour change fastest near the horizon: at y =
// 0.25 it is already about 47 percent of the way to the top colour. The light direction points
// away from the sun, hence the minus sign; looking straight at it adds 0.6 + 0.12 = 0.72 of the
// light colour.
inline constexpr const char* SKY_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyBottom;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
out vec4 fragColor;
void main() {
    vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - u_cameraPosition);
    float y = direction.y;
    vec3 color = y >= 0.0 ? mix(u_skyHorizon, u_skyTop, pow(y, 0.55)) : mix(u_skyHorizon, u_skyBottom, pow(-y, 0.4));
    // A soft glow where the sun is.
    float toSun = max(dot(direction, -u_lightDirection), 0.0);
    color += u_lightColor * (pow(toSun, 256.0) * 0.6 + pow(toSun, 12.0) * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

inline constexpr const char* VIGNETTE_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 v_ndc;
uniform vec4 u_color;
uniform vec2 u_params; // intensity, smoothness
out vec4 fragColor;
void main() {
    float d = length(v_ndc) * 0.70710678; // 0 centre, 1 corners
    float edge = smoothstep(1.0 - u_params.y - 0.45, 1.05, d);
    fragColor = vec4(u_color.rgb, clamp(edge * u_params.x * 1.6, 0.0, 1.0) * u_color.a);
}
)";

// Positions are in pixels from the top left with y pointing down, so y is flipped for clip space.
// On an 800 by 600 screen, (200, 150) lands at (-0.5, 0.5). Both parts of u_screenSize must be
// above zero.
inline constexpr const char* OVERLAY_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.x / u_screenSize.x * 2.0 - 1.0, 1.0 - a_position.y / u_screenSize.y * 2.0, 0.0, 1.0);
}
)";

// The texture is multiplied by the vertex colour, so a white texture gives plain coloured shapes
// through the same program.
inline constexpr const char* OVERLAY_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() { fragColor = texture(u_texture, v_uv) * v_color; }
)";

} // namespace eng::gl
