#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlShaders.h"

namespace eng {
namespace {

constexpr int SHADOW_MAP_SIZE = 2048;
constexpr GLuint SHADOW_UNIT = 7;
// Attribute slots shared with custom shaders (see Shader.h).
constexpr GLuint ATTR_POSITION = 0, ATTR_NORMAL = 1, ATTR_COLOR = 2, ATTR_UV = 3, ATTR_MODEL = 5, ATTR_INSTANCE_COLOR = 9;
constexpr int INSTANCE_FLOATS = 20; // mat4 + colour

// GPU objects belong to one context; a handle from an earlier context is rebuilt, and one
// outliving every context is dropped without GL calls.
int contextGeneration = 0;
bool contextAlive = false;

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
};

bool Mirrored(const Matrix4x4& m) {
    const Vector3 x{m.m[0], m.m[1], m.m[2]}, y{m.m[4], m.m[5], m.m[6]}, z{m.m[8], m.m[9], m.m[10]};
    return Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f;
}

GLuint Compile(GLenum type, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const std::string& vertex, const std::string& fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void SetColor3(GLint location, Color c, float scale = 1.0f) {
    if (location >= 0) glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

} // namespace

struct GlRenderer::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    std::unordered_map<std::uint64_t, Program> programs; // by Shader::id()
    Program shadowProgram;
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
    std::vector<QueuedDraw> queue;
    std::vector<float> instanceData;
    std::vector<GpuVertex> vertexScratch;
    std::vector<std::uint32_t> indexScratch;
    std::vector<Vertex2D> overlayScratch;
    std::vector<std::uint8_t> uploadScratch;

    Matrix4x4 shadowMatrix;
    bool shadowsThisFrame = false;
    int frameWidth = 0, frameHeight = 0;

    Program& ProgramFor(const Shader& shader);
    Program Build(const std::string& vertex, const std::string& fragment, const std::string& name);
    GLint Location(Program& program, int propertyId);
    GlMesh& Upload(const Mesh& mesh);
    GlTexture& Upload(const Texture& texture);
    void CollectQueue(const Camera& camera, Vector3 cameraPosition);
    void RenderShadowMap(const Camera& camera, const Light& sun, RenderStats& stats);
    void RenderCamera(Camera& camera, RenderStats& stats);
    void DrawQueue(const Matrix4x4& viewProjection, const Camera* camera, bool shadowPass, RenderStats& stats);
    void BindProgram(Program& program, const Matrix4x4& viewProjection, const Camera& camera);
    void ApplyProperties(Program& program, const MaterialProperties& properties, int& unit);
    void DrawSky(const Camera& camera);
};

namespace {

std::string WithDefines(const Shader& shader) {
    std::string source = "#version 300 es\n";
    if (shader.lit()) source += "#define LIT\n";
    if (shader.kind() == ShaderKind::Emissive) source += "#define EMISSIVE\n";
    if (shader.blend() != BlendMode::Opaque) source += "#define ALPHA_BLEND\n";
    return source + gl::MESH_FRAGMENT;
}

} // namespace

Program GlRenderer::State::Build(const std::string& vertex, const std::string& fragment, const std::string& name) {
    std::string error;
    Program program;
    program.id = Link(vertex, fragment, error);
    if (!program.id) {
        Log::Error("Shader '", name, "' failed to build, drawing it unlit instead: ", error);
        return program;
    }
    auto at = [&](const char* uniform) { return glGetUniformLocation(program.id, uniform); };
    program.viewProjection = at("u_viewProjection");
    program.cameraPosition = at("u_cameraPosition");
    program.viewportRect = at("u_viewportRect");
    program.lightDirection = at("u_lightDirection");
    program.lightColor = at("u_lightColor");
    program.ambientSky = at("u_ambientSky");
    program.ambientEquator = at("u_ambientEquator");
    program.ambientGround = at("u_ambientGround");
    program.fogColor = at("u_fogColor");
    program.fogParams = at("u_fogParams");
    program.shadowMatrix = at("u_shadowMatrix");
    program.shadowMap = at("u_shadowMap");
    program.shadowParams = at("u_shadowParams");
    program.time = at("u_time");
    program.mainTexture = at("_MainTex");
    return program;
}

Program& GlRenderer::State::ProgramFor(const Shader& shader) {
    if (auto it = programs.find(shader.id()); it != programs.end()) return it->second;
    Program program;
    if (shader.kind() == ShaderKind::Custom) {
        const std::string vertex = shader.vertexSource().empty() ? gl::MESH_VERTEX : shader.vertexSource();
        program = Build(vertex, shader.fragmentSource(), shader.name());
        if (!program.id) program = ProgramFor(*Shader::Builtin(ShaderKind::Unlit));
    } else {
        program = Build(gl::MESH_VERTEX, WithDefines(shader), shader.name());
    }
    return programs.emplace(shader.id(), program).first->second;
}

GLint GlRenderer::State::Location(Program& program, int propertyId) {
    const auto index = static_cast<std::size_t>(propertyId);
    if (index >= program.propertyLocations.size()) program.propertyLocations.resize(index + 1, -2);
    GLint& location = program.propertyLocations[index];
    if (location == -2) location = glGetUniformLocation(program.id, Shader::PropertyName(propertyId).c_str());
    return location;
}

GlMesh& GlRenderer::State::Upload(const Mesh& mesh) {
    auto* handle = static_cast<GlMesh*>(mesh.gpu());
    if (!handle || handle->generation != contextGeneration) {
        auto created = std::make_unique<GlMesh>();
        handle = created.get();
        glGenVertexArrays(1, &handle->vao);
        glGenBuffers(1, &handle->vertexBuffer);
        glGenBuffers(1, &handle->indexBuffer);
        glBindVertexArray(handle->vao);
        glBindBuffer(GL_ARRAY_BUFFER, handle->vertexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
        glEnableVertexAttribArray(ATTR_POSITION);
        glVertexAttribPointer(ATTR_POSITION, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(ATTR_NORMAL);
        glVertexAttribPointer(ATTR_NORMAL, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(ATTR_COLOR);
        glVertexAttribPointer(ATTR_COLOR, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
        glEnableVertexAttribArray(ATTR_UV);
        glVertexAttribPointer(ATTR_UV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, handle->indexBuffer);
        glBindVertexArray(0);
        mesh.SetGpu(std::move(created));
    }
    if (handle->version == mesh.version()) return *handle;
    handle->version = mesh.version();

    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    const auto& uvs = mesh.uv();
    vertexScratch.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::up;
        const Color c = i < colors.size() ? colors[i] : Color::white;
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2::zero;
        vertexScratch[i] = {{positions[i].x, positions[i].y, positions[i].z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    indexScratch.clear();
    handle->subMeshStart.assign(static_cast<std::size_t>(mesh.subMeshCount()), 0);
    handle->subMeshCount.assign(static_cast<std::size_t>(mesh.subMeshCount()), 0);
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        handle->subMeshStart[static_cast<std::size_t>(s)] = static_cast<std::uint32_t>(indexScratch.size());
        const auto& list = mesh.triangles(s);
        handle->subMeshCount[static_cast<std::size_t>(s)] = static_cast<std::uint32_t>(list.size());
        indexScratch.insert(indexScratch.end(), list.begin(), list.end());
    }

    // Same size or smaller: overwrite in place rather than reallocating GPU memory.
    glBindVertexArray(0);
    const std::size_t vertexBytes = vertexScratch.size() * sizeof(GpuVertex);
    glBindBuffer(GL_ARRAY_BUFFER, handle->vertexBuffer);
    if (vertexBytes > handle->vertexCapacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertexScratch.data(), GL_DYNAMIC_DRAW);
        handle->vertexCapacity = vertexBytes;
    } else if (vertexBytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertexScratch.data());
    }
    const std::size_t indexBytes = indexScratch.size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, handle->indexBuffer);
    if (indexBytes > handle->indexCapacity) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indexScratch.data(), GL_DYNAMIC_DRAW);
        handle->indexCapacity = indexBytes;
    } else if (indexBytes > 0) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indexScratch.data());
    }
    return *handle;
}

GlTexture& GlRenderer::State::Upload(const Texture& texture) {
    auto* handle = static_cast<GlTexture*>(texture.gpu());
    if (!handle || handle->generation != contextGeneration) {
        auto created = std::make_unique<GlTexture>();
        handle = created.get();
        glGenTextures(1, &handle->texture);
        if (texture.isRenderTarget()) {
            glBindTexture(GL_TEXTURE_2D, handle->texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glGenRenderbuffers(1, &handle->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, handle->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
            glGenFramebuffers(1, &handle->framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, handle->framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle->texture, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, handle->depth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                Log::Error("Render texture ", texture.width(), "x", texture.height(), " is not usable as a target");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        texture.SetGpu(std::move(created));
    }
    if (!texture.gpuDirty()) return *handle;
    texture.ClearGpuDirty();
    glBindTexture(GL_TEXTURE_2D, handle->texture);
    const bool linear = texture.filter() == TextureFilter::Linear;
    const GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    if (texture.isRenderTarget()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        return *handle;
    }
    // Rows go up bottom first so that t = 0 is the image's bottom edge, as in a render target.
    const auto rowBytes = static_cast<std::size_t>(texture.width()) * 4;
    std::vector<std::uint8_t>& flipped = uploadScratch;
    flipped.resize(texture.pixels().size());
    for (int y = 0; y < texture.height(); ++y)
        std::copy_n(texture.pixels().data() + static_cast<std::size_t>(texture.height() - 1 - y) * rowBytes, rowBytes,
                    flipped.data() + static_cast<std::size_t>(y) * rowBytes);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    return *handle;
}

GlRenderer::GlRenderer(const RenderOptions& options) : state_(std::make_unique<State>()) {
    auto fail = [](const std::string& what) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(what + ": " + SDL_GetError() + " (no display? run with --headless)");
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot start SDL video");
    // SDL unloads the GL driver with the last GL window. Held once for the process (and video
    // never shut down here), it stays: a later renderer (each test builds one) starts quicker,
    // and sanitizer leak reports can still name the driver for its own allocations.
    static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverHeld) fail("Cannot load the OpenGL ES driver");
    // The game is played holding the phone sideways.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    State& s = *state_;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) fail("Cannot open a window");
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        SDL_DestroyWindow(s.window);
        fail("Cannot create an OpenGL ES 3.0 context");
    }
    SDL_GL_MakeCurrent(s.window, s.context);
    // Pacing is ours (target frame rate); vsync would stall offscreen runs.
    SDL_GL_SetSwapInterval(0);
    ++contextGeneration;
    contextAlive = true;

    std::string error;
    s.shadowProgram = s.Build(gl::SHADOW_VERTEX, gl::SHADOW_FRAGMENT, "shadow");
    s.skyProgram = Link(gl::FULLSCREEN_VERTEX, gl::SKY_FRAGMENT, error);
    s.vignetteProgram = Link(gl::FULLSCREEN_VERTEX, gl::VIGNETTE_FRAGMENT, error);
    s.overlayProgram = Link(gl::OVERLAY_VERTEX, gl::OVERLAY_FRAGMENT, error);
    if (!s.shadowProgram.id || !s.skyProgram || !s.vignetteProgram || !s.overlayProgram)
        throw std::runtime_error("Built-in shaders failed to build: " + error);

    glGenVertexArrays(1, &s.emptyVao);
    glGenBuffers(1, &s.instanceBuffer);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, s.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &s.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, s.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glGenVertexArrays(1, &s.overlayVao);
    glGenBuffers(1, &s.overlayVertexBuffer);
    glGenBuffers(1, &s.overlayIndexBuffer);
    glBindVertexArray(s.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.overlayVertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, rgba)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.overlayIndexBuffer);
    glBindVertexArray(0);

    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(s.window, &w, &h);
    Screen::SetSize(w, h);
}

GlRenderer::~GlRenderer() {
    State& s = *state_;
    for (auto& [shader, program] : s.programs)
        if (program.id) glDeleteProgram(program.id);
    glDeleteProgram(s.shadowProgram.id);
    glDeleteProgram(s.skyProgram);
    glDeleteProgram(s.vignetteProgram);
    glDeleteProgram(s.overlayProgram);
    glDeleteVertexArrays(1, &s.emptyVao);
    glDeleteVertexArrays(1, &s.overlayVao);
    const GLuint buffers[] = {s.instanceBuffer, s.overlayVertexBuffer, s.overlayIndexBuffer};
    glDeleteBuffers(3, buffers);
    glDeleteTextures(1, &s.whiteTexture);
    glDeleteTextures(1, &s.shadowTexture);
    glDeleteFramebuffers(1, &s.shadowFramebuffer);
    contextAlive = false;
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    // SDL video stays up with the driver held above; SDL_Quit at exit is the app's.
}

void GlRenderer::BeginFrame(RenderStats& stats) {
    State& s = *state_;
    stats = {};
    SDL_GL_GetDrawableSize(s.window, &s.frameWidth, &s.frameHeight);
    // The window may have been resized since input last reported it.
    if (s.frameWidth != Screen::width() || s.frameHeight != Screen::height()) Screen::SetSize(s.frameWidth, s.frameHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.frameWidth, s.frameHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::State::CollectQueue(const Camera& camera, Vector3 cameraPosition) {
    queue.clear();
    Plane planes[6];
    camera.CalculateFrustumPlanes(planes);
    for (Renderer* renderer : Renderer::all()) {
        if (!renderer->enabled() || !camera.cullingMask.Contains(renderer->gameObject().layer())) continue;
        const Bounds box = renderer->bounds();
        const float radius = box.extents.magnitude();
        bool inView = true;
        for (const Plane& plane : planes)
            if (plane.GetDistanceToPoint(box.center) < -radius) inView = false;
        if (!inView && !renderer->castShadows) continue;
        items.clear();
        renderer->CollectDraws(camera, items);
        const float distance = (box.center - cameraPosition).sqrMagnitude();
        for (const DrawItem& item : items) queue.push_back({item, distance, inView, Mirrored(item.model)});
    }
}

void GlRenderer::State::RenderShadowMap(const Camera& camera, const Light& sun, RenderStats& stats) {
    const RenderSettings& settings = RenderSettings::current();
    // A sphere around the visible slice of the frustum, so the map does not swim as the view turns.
    const float farEdge = Mathf::Min(camera.farClipPlane, settings.shadowDistance);
    const float nearEdge = camera.nearClipPlane;
    const float tanHalf = Mathf::Tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float halfDiagonal = tanHalf * Mathf::Sqrt(1.0f + camera.aspect() * camera.aspect());
    const float middle = (nearEdge + farEdge) * 0.5f;
    const float radius = Mathf::Max(Mathf::Sqrt((farEdge - middle) * (farEdge - middle) +
                                                (farEdge * halfDiagonal) * (farEdge * halfDiagonal)),
                                    1.0f);
    Vector3 center = camera.transform().position() + camera.transform().forward() * middle;

    const Vector3 direction = sun.transform().forward();
    const Quaternion rotation = Quaternion::LookRotation(direction, Mathf::Abs(direction.y) > 0.99f ? Vector3::forward : Vector3::up);
    // Snap the centre to whole texels in light space: static edges then stay still.
    const float texel = 2.0f * radius / static_cast<float>(SHADOW_MAP_SIZE);
    Vector3 local = Quaternion::Inverse(rotation) * center;
    local.x = Mathf::Floor(local.x / texel) * texel;
    local.y = Mathf::Floor(local.y / texel) * texel;
    center = rotation * local;

    const float casterReach = 60.0f; // casters this far towards the sun still count
    const Vector3 eye = center - direction * (radius + casterReach);
    const Matrix4x4 view = Matrix4x4::TRS(eye, rotation, Vector3::one).inverse();
    const Matrix4x4 projection = Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + casterReach);
    const Matrix4x4 viewProjection = projection * view;
    // From clip space to 0..1 texture and depth coordinates.
    Matrix4x4 bias = Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    bias(0, 3) = bias(1, 3) = bias(2, 3) = 0.5f;
    shadowMatrix = bias * viewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE); // thin planes and quads cast too
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    DrawQueue(viewProjection, nullptr, true, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::State::BindProgram(Program& program, const Matrix4x4& viewProjection, const Camera& camera) {
    const RenderSettings& settings = RenderSettings::current();
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, viewProjection.data());
    const Vector3 eye = camera.transform().position();
    if (program.cameraPosition >= 0) glUniform3f(program.cameraPosition, eye.x, eye.y, eye.z);
    const Rect r = camera.pixelRect();
    if (program.viewportRect >= 0) glUniform4f(program.viewportRect, r.x, r.y, r.width, r.height);
    const Light* sun = Light::sun();
    const Vector3 direction = sun ? sun->transform().forward() : Vector3::down;
    if (program.lightDirection >= 0) glUniform3f(program.lightDirection, direction.x, direction.y, direction.z);
    SetColor3(program.lightColor, sun ? sun->color : Color::black, sun ? sun->intensity : 0.0f);
    SetColor3(program.ambientSky, settings.ambientSkyColor, settings.ambientIntensity);
    SetColor3(program.ambientEquator, settings.ambientEquatorColor, settings.ambientIntensity);
    SetColor3(program.ambientGround, settings.ambientGroundColor, settings.ambientIntensity);
    SetColor3(program.fogColor, settings.fogColor);
    if (program.fogParams >= 0)
        glUniform3f(program.fogParams, settings.fogStartDistance, settings.fogEndDistance, settings.fog ? 1.0f : 0.0f);
    if (program.shadowMatrix >= 0) glUniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, shadowMatrix.data());
    if (program.shadowMap >= 0) glUniform1i(program.shadowMap, static_cast<GLint>(SHADOW_UNIT));
    const float strength = sun ? sun->shadowStrength : 0.0f;
    const bool soft = sun && sun->shadows == LightShadows::Soft;
    if (program.shadowParams >= 0)
        glUniform3f(program.shadowParams, strength, shadowsThisFrame ? 1.0f : 0.0f,
                    (soft ? 1.0f : 0.35f) / static_cast<float>(SHADOW_MAP_SIZE));
    if (program.time >= 0) glUniform1f(program.time, Time::time());
}

void GlRenderer::State::ApplyProperties(Program& program, const MaterialProperties& properties, int& unit) {
    for (const auto& p : properties.properties()) {
        const GLint location = Location(program, p.id);
        if (location < 0) continue;
        switch (p.type) {
        case MaterialProperties::Type::Float: glUniform1f(location, p.value.x); break;
        case MaterialProperties::Type::Vector: glUniform4f(location, p.value.x, p.value.y, p.value.z, p.value.w); break;
        case MaterialProperties::Type::Texture:
            if (unit >= static_cast<int>(SHADOW_UNIT)) break; // units past this one hold the shadow map
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, p.texture ? Upload(*p.texture).texture : whiteTexture);
            glUniform1i(location, unit);
            ++unit;
            break;
        }
    }
}

void GlRenderer::State::DrawQueue(const Matrix4x4& viewProjection, const Camera* camera, bool shadowPass,
                                  RenderStats& stats) {
    static const int COLOR_ID = Shader::PropertyToID(Material::COLOR);
    // Instanced runs need equal mesh, part and material, and no overrides beyond the colour.
    auto batchable = [](const DrawItem& item) {
        return item.material->enableInstancing &&
               (!item.overrides || (item.overrides->properties().size() == 1 && item.overrides->Find(COLOR_ID)));
    };
    auto instanceColor = [](const DrawItem& item) {
        if (item.overrides)
            if (const auto* p = item.overrides->Find(COLOR_ID)) return p->value;
        const auto* p = item.material->properties().Find(COLOR_ID);
        return p ? p->value : Vector4{1, 1, 1, 1};
    };

    // Gather instance data for the whole pass, upload it once, then draw run by run.
    const auto started = std::chrono::steady_clock::now();
    instanceData.clear();
    for (const QueuedDraw& draw : queue) {
        if (shadowPass ? !draw.item.castShadows : !draw.inView) continue;
        instanceData.insert(instanceData.end(), draw.item.model.m, draw.item.model.m + 16);
        const Vector4 c = instanceColor(draw.item);
        instanceData.insert(instanceData.end(), {c.x, c.y, c.z, c.w});
    }
    stats.cpuMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const std::size_t bytes = instanceData.size() * sizeof(float);
    if (bytes > instanceCapacity) {
        instanceCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData.data());

    if (shadowPass) {
        glUseProgram(shadowProgram.id);
        glUniformMatrix4fv(shadowProgram.viewProjection, 1, GL_FALSE, viewProjection.data());
    }
    const Program* bound = shadowPass ? &shadowProgram : nullptr;
    std::size_t instance = 0;
    for (std::size_t i = 0; i < queue.size();) {
        const QueuedDraw& first = queue[i];
        if (shadowPass ? !first.item.castShadows : !first.inView) {
            ++i;
            continue;
        }
        std::size_t count = 1;
        if (batchable(first.item))
            while (i + count < queue.size()) {
                const QueuedDraw& next = queue[i + count];
                if ((shadowPass ? !next.item.castShadows : !next.inView) || next.item.mesh != first.item.mesh ||
                    next.item.subMesh != first.item.subMesh || next.mirrored != first.mirrored ||
                    (!shadowPass && next.item.material != first.item.material) || !batchable(next.item))
                    break;
                ++count;
            }
        // In the shadow pass transparent and additive things cast nothing.
        const bool skip = shadowPass && first.item.material->shader()->blend() != BlendMode::Opaque;

        if (!skip) {
            GlMesh& mesh = Upload(*first.item.mesh);
            if (!shadowPass) {
                const Shader& shader = *first.item.material->shader();
                Program& program = ProgramFor(shader);
                if (&program != bound) {
                    BindProgram(program, viewProjection, *camera);
                    bound = &program;
                }
                switch (shader.blend()) {
                case BlendMode::Opaque: glDisable(GL_BLEND); glDepthMask(GL_TRUE); break;
                case BlendMode::Alpha:
                    glEnable(GL_BLEND);
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    glDepthMask(GL_FALSE);
                    break;
                case BlendMode::Additive:
                    glEnable(GL_BLEND);
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    glDepthMask(GL_FALSE);
                    break;
                }
                // Sampler uniforms outlive the draw: point the main one back at plain white
                // (unit 0) in case this material has no texture.
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, whiteTexture);
                if (program.mainTexture >= 0) glUniform1i(program.mainTexture, 0);
                int unit = 1;
                ApplyProperties(program, first.item.material->properties(), unit);
                if (first.item.overrides) ApplyProperties(program, *first.item.overrides, unit);
            }
            if (!shadowPass) glFrontFace(first.mirrored ? GL_CCW : GL_CW);
            glBindVertexArray(mesh.vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            const auto stride = static_cast<GLsizei>(INSTANCE_FLOATS * sizeof(float));
            const std::size_t base = instance * INSTANCE_FLOATS * sizeof(float);
            for (GLuint column = 0; column < 4; ++column) {
                glEnableVertexAttribArray(ATTR_MODEL + column);
                glVertexAttribPointer(ATTR_MODEL + column, 4, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
                glVertexAttribDivisor(ATTR_MODEL + column, 1);
            }
            glEnableVertexAttribArray(ATTR_INSTANCE_COLOR);
            glVertexAttribPointer(ATTR_INSTANCE_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + 16 * sizeof(float)));
            glVertexAttribDivisor(ATTR_INSTANCE_COLOR, 1);
            const auto part = static_cast<std::size_t>(first.item.subMesh);
            const std::uint32_t indexCount = part < mesh.subMeshCount.size() ? mesh.subMeshCount[part] : 0;
            if (indexCount > 0) {
                glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                                        reinterpret_cast<void*>(mesh.subMeshStart[part] * sizeof(std::uint32_t)),
                                        static_cast<GLsizei>(count));
                ++stats.drawCalls;
                if (count > 1) ++stats.instancedBatches;
                stats.triangles += static_cast<int>(indexCount / 3 * count);
            }
        }
        instance += count;
        i += count;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::State::DrawSky(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::current();
    glUseProgram(skyProgram);
    const Matrix4x4 inverse = camera.viewProjectionMatrix().inverse();
    glUniformMatrix4fv(glGetUniformLocation(skyProgram, "u_inverseViewProjection"), 1, GL_FALSE, inverse.data());
    const Vector3 eye = camera.transform().position();
    glUniform3f(glGetUniformLocation(skyProgram, "u_cameraPosition"), eye.x, eye.y, eye.z);
    SetColor3(glGetUniformLocation(skyProgram, "u_skyTop"), settings.skyTopColor);
    SetColor3(glGetUniformLocation(skyProgram, "u_skyHorizon"), settings.skyHorizonColor);
    SetColor3(glGetUniformLocation(skyProgram, "u_skyBottom"), settings.skyBottomColor);
    const Light* sun = Light::sun();
    const Vector3 direction = sun ? sun->transform().forward() : Vector3::down;
    glUniform3f(glGetUniformLocation(skyProgram, "u_lightDirection"), direction.x, direction.y, direction.z);
    SetColor3(glGetUniformLocation(skyProgram, "u_lightColor"), sun ? sun->color : Color::black,
              sun ? Mathf::Min(sun->intensity, 1.0f) : 0.0f);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlRenderer::State::RenderCamera(Camera& camera, RenderStats& stats) {
    const auto started = std::chrono::steady_clock::now();
    const Vector3 eye = camera.transform().position();
    CollectQueue(camera, eye);
    // Opaque front to back by material for fewer state changes; blended ones back to front.
    std::stable_sort(queue.begin(), queue.end(), [](const QueuedDraw& a, const QueuedDraw& b) {
        const int qa = a.item.material->renderQueue(), qb = b.item.material->renderQueue();
        if (qa != qb) return qa < qb;
        if (qa >= RENDER_QUEUE_TRANSPARENT) return a.distance > b.distance;
        if (a.item.material->shader() != b.item.material->shader())
            return a.item.material->shader() < b.item.material->shader();
        if (a.item.material != b.item.material) return a.item.material < b.item.material;
        if (a.item.mesh != b.item.mesh) return a.item.mesh < b.item.mesh;
        if (a.item.subMesh != b.item.subMesh) return a.item.subMesh < b.item.subMesh;
        return a.mirrored < b.mirrored;
    });
    stats.cpuMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    const Light* sun = Light::sun();
    const bool wantShadows = QualitySettings::shadows() && sun && sun->shadows != LightShadows::None &&
                             sun->shadowStrength > 0.0f && camera.clearFlags != CameraClearFlags::Depth;
    if (wantShadows) {
        RenderShadowMap(camera, *sun, stats);
        shadowsThisFrame = true;
    } else if (camera.clearFlags != CameraClearFlags::Depth) {
        shadowsThisFrame = false;
    }
    GLuint framebuffer = 0;
    if (camera.targetTexture) framebuffer = Upload(*camera.targetTexture).framebuffer;
    // After the upload above, which binds on the active unit.
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const Rect r = camera.pixelRect();
    const GLint x = Mathf::RoundToInt(r.x), y = Mathf::RoundToInt(r.y);
    const GLsizei w = Mathf::RoundToInt(r.width), h = Mathf::RoundToInt(r.height);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
    case CameraClearFlags::Skybox: glClear(GL_DEPTH_BUFFER_BIT); DrawSky(camera); break;
    case CameraClearFlags::SolidColor:
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, camera.backgroundColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // left-handed world, clockwise fronts
    DrawQueue(camera.viewProjectionMatrix(), &camera, false, stats);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    if (framebuffer) {
        // The target is a texture others sample: it changed.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frameWidth, frameHeight);
    }
}

void GlRenderer::RenderCameras(const std::vector<Camera*>& cameras, RenderStats& stats) {
    for (Camera* camera : cameras) state_->RenderCamera(*camera, stats);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, state_->frameWidth, state_->frameHeight);
}

void GlRenderer::DrawPostEffects(RenderStats& stats) {
    if (!QualitySettings::postProcessing()) return;
    const PostProcessVolume* volume = PostProcessVolume::active();
    if (!volume || !volume->profile) return;
    const Vignette& vignette = volume->profile->vignette;
    const float intensity = Mathf::Clamp01(vignette.intensity * volume->weight);
    if (!vignette.enabled || intensity <= 0.0f) return;
    State& s = *state_;
    glUseProgram(s.vignetteProgram);
    glUniform4f(glGetUniformLocation(s.vignetteProgram, "u_color"), vignette.color.r, vignette.color.g, vignette.color.b, 1.0f);
    glUniform2f(glGetUniformLocation(s.vignetteProgram, "u_params"), intensity, Mathf::Clamp01(vignette.smoothness));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    ++stats.drawCalls;
}

void GlRenderer::DrawOverlay(const DrawList2D& list, RenderStats& stats) {
    if (list.commands().empty()) return;
    State& s = *state_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.frameWidth, s.frameHeight);
    glUseProgram(s.overlayProgram);
    glUniform2f(glGetUniformLocation(s.overlayProgram, "u_screenSize"), static_cast<float>(s.frameWidth),
                static_cast<float>(s.frameHeight));
    glUniform1i(glGetUniformLocation(s.overlayProgram, "u_texture"), 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The list's v = 0 is the top row; textures are stored bottom row first.
    std::vector<Vertex2D>& vertices = s.overlayScratch;
    vertices.assign(list.vertices().begin(), list.vertices().end());
    for (Vertex2D& v : vertices) v.v = 1.0f - v.v;
    glBindVertexArray(s.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.overlayVertexBuffer);
    const std::size_t vertexBytes = vertices.size() * sizeof(Vertex2D);
    if (vertexBytes > s.overlayVertexCapacity) {
        s.overlayVertexCapacity = vertexBytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.overlayVertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    const std::size_t indexBytes = list.indices().size() * sizeof(std::uint32_t);
    if (indexBytes > s.overlayIndexCapacity) {
        s.overlayIndexCapacity = indexBytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.overlayIndexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), list.indices().data());

    glActiveTexture(GL_TEXTURE0);
    for (const DrawCommand2D& command : list.commands()) {
        if (command.indexCount == 0) continue;
        if (command.clipped) {
            glEnable(GL_SCISSOR_TEST);
            const Rect c = command.clip;
            glScissor(Mathf::RoundToInt(c.x), Mathf::RoundToInt(static_cast<float>(s.frameHeight) - c.yMax()),
                      std::max(0, Mathf::RoundToInt(c.width)), std::max(0, Mathf::RoundToInt(c.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, command.texture ? s.Upload(*command.texture).texture : s.whiteTexture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(command.firstIndex * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

namespace {

// GL reads rows bottom first; callers get them top first.
void ReadRows(int width, int height, std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes),
                         rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * rowBytes),
                         rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * rowBytes));
}

} // namespace

bool GlRenderer::ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width = state_->frameWidth;
    height = state_->frameHeight;
    if (width <= 0 || height <= 0) return false;
    ReadRows(width, height, rgba);
    return true;
}

bool GlRenderer::ReadTexture(Texture& target) {
    if (!target.isRenderTarget()) return false;
    GlTexture& handle = state_->Upload(target);
    glBindFramebuffer(GL_FRAMEBUFFER, handle.framebuffer);
    ReadRows(target.width(), target.height(), target.mutablePixels());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlRenderer::Present() { SDL_GL_SwapWindow(state_->window); }

} // namespace eng
