#pragma once

// What the GL back end's files share: resource handles, programs and the renderer's state.
// Internal to engine/render; includes GL and SDL.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"

namespace eng {

class Light;
class Shader;

namespace gl {

inline constexpr int SHADOW_MAP_SIZE = 2048;
inline constexpr GLuint SHADOW_UNIT = 7;
// Attribute slots shared with custom shaders (see Shader.h).
inline constexpr GLuint ATTR_POSITION = 0, ATTR_NORMAL = 1, ATTR_COLOR = 2, ATTR_UV = 3, ATTR_MODEL = 5, ATTR_INSTANCE_COLOR = 9;
inline constexpr int INSTANCE_FLOATS = 20; // mat4 + colour

// GPU objects belong to one context; a handle from an earlier context is rebuilt, and one
// outliving every context is dropped without GL calls.
inline int contextGeneration = 0;
inline bool contextAlive = false;


struct GlTexture final : Texture::GpuHandle {
    int generation = contextGeneration;
    GLuint texture = 0, framebuffer = 0, depth = 0;
    ~GlTexture() override {
        if (!contextAlive || generation != contextGeneration) return;
        glDeleteTextures(1, &texture);
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
    }
};

struct GlMesh final : Mesh::GpuHandle {
    int generation = contextGeneration;
    std::uint64_t version = 0;
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0; // bytes
    std::vector<std::uint32_t> subMeshStart, subMeshCount;
    ~GlMesh() override {
        if (!contextAlive || generation != contextGeneration) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
};

struct Program {
    GLuint id = 0;
    GLint viewProjection = -1, cameraPosition = -1, viewportRect = -1, lightDirection = -1, lightColor = -1,
          ambientSky = -1, ambientEquator = -1, ambientGround = -1, fogColor = -1, fogParams = -1, shadowMatrix = -1,
          shadowMap = -1, shadowParams = -1, time = -1, mainTexture = -1;
    std::vector<GLint> propertyLocations; // by property id; -2 not looked up yet
};

// Interleaved vertex as uploaded: position, normal, colour, uv.
struct GpuVertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

struct QueuedDraw {
    DrawItem item;
    float distance;
    bool inView;
    bool mirrored; // negative scale turns the winding over
    bool inShadow; // casts into this frame's shadow map
    Vector3 center; // of the renderer's bounds
    float radius;
};

inline bool Mirrored(const Matrix4x4& m) {
    const Vector3 x{m.m[0], m.m[1], m.m[2]}, y{m.m[4], m.m[5], m.m[6]}, z{m.m[8], m.m[9], m.m[10]};
    return Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f;
}


GLuint Compile(GLenum type, const std::string& source, std::string& error);
GLuint Link(const std::string& vertex, const std::string& fragment, std::string& error);

inline void SetColor3(GLint location, Color c, float scale = 1.0f) {
    if (location >= 0) glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}


} // namespace gl

struct GlRenderer::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    std::unordered_map<std::uint64_t, gl::Program> programs; // by Shader::id()
    gl::Program shadowProgram;
    GLuint skyProgram = 0, vignetteProgram = 0, overlayProgram = 0;
    GLuint emptyVao = 0;
    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    GLuint overlayVao = 0, overlayVertexBuffer = 0, overlayIndexBuffer = 0;
    std::size_t overlayVertexCapacity = 0, overlayIndexCapacity = 0;
    GLuint whiteTexture = 0;
    GLuint shadowTexture = 0, shadowFramebuffer = 0;

    // Per-frame scratch, kept to avoid allocating every frame.
    std::vector<DrawItem> items;
    std::vector<gl::QueuedDraw> queue;
    std::vector<float> instanceData;
    std::vector<gl::GpuVertex> vertexScratch;
    std::vector<std::uint32_t> indexScratch;
    std::vector<Vertex2D> overlayScratch;
    std::vector<std::uint8_t> uploadScratch;

    Matrix4x4 shadowMatrix;
    bool shadowsThisFrame = false;
    int frameWidth = 0, frameHeight = 0;

    gl::Program& ProgramFor(const Shader& shader);
    gl::Program Build(const std::string& vertex, const std::string& fragment, const std::string& name);
    GLint Location(gl::Program& program, int propertyId);
    gl::GlMesh& Upload(const Mesh& mesh);
    gl::GlTexture& Upload(const Texture& texture);
    void CollectQueue(const Camera& camera, Vector3 cameraPosition);
    void RenderShadowMap(const Camera& camera, const Light& sun, RenderStats& stats);
    void RenderCamera(Camera& camera, RenderStats& stats);
    void DrawQueue(const Matrix4x4& viewProjection, const Camera* camera, bool shadowPass, RenderStats& stats);
    void BindProgram(gl::Program& program, const Matrix4x4& viewProjection, const Camera& camera);
    void ApplyProperties(gl::Program& program, const MaterialProperties& properties, int& unit);
    void UndoOverrides(gl::Program& program, const MaterialProperties& overrides, const MaterialProperties& material);
    void DrawSky(const Camera& camera);
};

} // namespace eng
