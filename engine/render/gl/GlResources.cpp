/*
 * Builds shader programs and mirrors CPU meshes and textures into GL objects, on first use and
 * again when they change. A mesh or texture carries its own handle, stamped with the context
 * generation; a stale stamp leads to new objects, while a version number or dirty flag decides
 * whether the data is sent again. Programs are cached by shader id and their uniform locations by
 * property id. The scratch vectors are shared between uploads, so their contents last just for one
 * call.
 */
#include "engine/render/gl/GlState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlShaders.h"

// Shader programs, meshes and textures on the GPU.
namespace eng {
using namespace gl;

namespace gl {

// Returns 0 on failure with the compiler log in error; on success error is left untouched.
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
        // A failed compile still owns a shader object, so it is released before returning.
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
        // The vertex stage compiled, and with no program to attach it to it would otherwise leak.
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is merely marked for deletion and goes away with the program, so these
    // calls are correct whether or not the link succeeded.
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

} // namespace gl

namespace {

// GLSL wants the version directive before anything else, so the defines go between it and the
// shared body, which must not have a version line of its own. A lit opaque shader gets LIT alone;
// an emissive blended one that is not lit gets EMISSIVE and ALPHA_BLEND.
std::string WithDefines(const Shader& shader) {
    std::string source = "#version 300 es\n";
    if (shader.lit()) source += "#define LIT\n";
    if (shader.kind() == ShaderKind::Emissive) source += "#define EMISSIVE\n";
    if (shader.blend() != BlendMode::Opaque) source += "#define ALPHA_BLEND\n";
    return source + gl::MESH_FRAGMENT;
}

} // namespace

// Links a program and looks up its common uniforms once, so drawing needs no name lookups for
// them. On failure the returned id is 0 and the caller must check it.
Program GlRenderer::State::Build(const std::string& vertex, const std::string& fragment, const std::string& name) {
    std::string error;
    Program program;
    program.id = Link(vertex, fragment, error);
    if (!program.id) {
        Log::Error("Shader '", name, "' failed to build, drawing it unlit instead: ", error);
        return program;
    }
    // A uniform the shader lacks, or that was optimised away, gets location -1. GL ignores writes
    // to -1, so a shader may leave out what it doesn't use.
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

// The result is stored even when it is a fallback, so a broken custom shader is compiled and
// logged once rather than on each draw.
Program& GlRenderer::State::ProgramFor(const Shader& shader) {
    if (auto it = programs.find(shader.id()); it != programs.end()) return it->second;
    Program program;
    if (shader.kind() == ShaderKind::Custom) {
        // A custom shader without a vertex stage gets the standard mesh one.
        const std::string vertex = shader.vertexSource().empty() ? gl::MESH_VERTEX : shader.vertexSource();
        program = Build(vertex, shader.fragmentSource(), shader.name());
        // Copies the unlit program's record, so both cache entries name the same GL program.
        if (!program.id) program = ProgramFor(*Shader::Builtin(ShaderKind::Unlit));
    } else {
        program = Build(gl::MESH_VERTEX, WithDefines(shader), shader.name());
    }
    return programs.emplace(shader.id(), program).first->second;
}

GLint GlRenderer::State::Location(Program& program, int propertyId) {
    const auto index = static_cast<std::size_t>(propertyId);
    // -2 marks a slot not looked up yet. It can't be -1, which is GL's answer for a missing
    // uniform and is worth caching too. Property 5 on a table of 3 grows it to 6, with slots 3 to
    // 5 set to -2.
    if (index >= program.propertyLocations.size()) program.propertyLocations.resize(index + 1, -2);
    GLint& location = program.propertyLocations[index];
    if (location == -2) location = glGetUniformLocation(program.id, Shader::PropertyName(propertyId).c_str());
    return location;
}

// Creates the buffers and vertex layout once per context, then refills them when the mesh's
// version differs from the one last sent. The returned handle belongs to the mesh.
GlMesh& GlRenderer::State::Upload(const Mesh& mesh) {
    auto* handle = static_cast<GlMesh*>(mesh.gpu());
    if (!handle || handle->generation != contextGeneration) {
        auto created = std::make_unique<GlMesh>();
        handle = created.get();
        glGenVertexArrays(1, &handle->vao);
        glGenBuffers(1, &handle->vertexBuffer);
        glGenBuffers(1, &handle->indexBuffer);
        // The vertex array remembers the attribute layout together with the buffer's name.
        // Refilling or resizing the buffer later keeps that name, so this setup need not be
        // repeated.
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
        // Bound while the vertex array is, which stores it as the index buffer for later draws.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, handle->indexBuffer);
        glBindVertexArray(0);
        // Ownership moves to the mesh; handle still points at the same object.
        mesh.SetGpu(std::move(created));
    }
    // Data reaches the GPU again just when the version has moved, so a change to the mesh must
    // change its version to be seen.
    if (handle->version == mesh.version()) return *handle;
    handle->version = mesh.version();

    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    const auto& uvs = mesh.uv();
    vertexScratch.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A stream shorter than the positions is filled in: normals point up, colours are white
        // and uvs are zero. The interleaved layout needs a value for each vertex.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::up;
        const Color c = i < colors.size() ? colors[i] : Color::white;
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2::zero;
        vertexScratch[i] = {{positions[i].x, positions[i].y, positions[i].z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    indexScratch.clear();
    handle->subMeshStart.assign(static_cast<std::size_t>(mesh.subMeshCount()), 0);
    handle->subMeshCount.assign(static_cast<std::size_t>(mesh.subMeshCount()), 0);
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        // Submeshes are packed one after another into a single index buffer. Lists of 36 and 12
        // indices get starts 0 and 36. Index values stay unchanged because the submeshes share one
        // vertex array.
        handle->subMeshStart[static_cast<std::size_t>(s)] = static_cast<std::uint32_t>(indexScratch.size());
        const auto& list = mesh.triangles(s);
        handle->subMeshCount[static_cast<std::size_t>(s)] = static_cast<std::uint32_t>(list.size());
        indexScratch.insert(indexScratch.end(), list.begin(), list.end());
    }

    // Same size or smaller: overwrite in place rather than reallocating GPU memory.
    glBindVertexArray(0);
    const std::size_t vertexBytes = vertexScratch.size() * sizeof(GpuVertex);
    glBindBuffer(GL_ARRAY_BUFFER, handle->vertexBuffer);
    // Capacity remembers the largest size so far. A mesh shrinking from 4000 to 3000 bytes keeps
    // its 4000-byte buffer, and the old tail isn't drawn because the submesh ranges end before it.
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

// Makes sure the texture exists in this context with current pixels and sampling. An early return
// binds nothing and a full upload leaves the texture bound to the active unit, so callers bind it
// themselves.
GlTexture& GlRenderer::State::Upload(const Texture& texture) {
    auto* handle = static_cast<GlTexture*>(texture.gpu());
    // New to this context (perhaps uploaded into an earlier one): the pixels go up again.
    const bool fresh = !handle || handle->generation != contextGeneration;
    if (fresh) {
        auto created = std::make_unique<GlTexture>();
        handle = created.get();
        glGenTextures(1, &handle->texture);
        if (texture.isRenderTarget()) {
            glBindTexture(GL_TEXTURE_2D, handle->texture);
            // Storage without contents; the picture comes from rendering into it.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            // The depth buffer is a renderbuffer, since it is used for testing and not sampled.
            // Its size must match the colour texture.
            glGenRenderbuffers(1, &handle->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, handle->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
            glGenFramebuffers(1, &handle->framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, handle->framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle->texture, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, handle->depth);
            // An incomplete target is logged and kept, so the message comes once for this handle.
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                Log::Error("Render texture ", texture.width(), "x", texture.height(), " is not usable as a target");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        texture.SetGpu(std::move(created));
    }
    // A fresh handle has to be filled even if the dirty flag was cleared by an upload to an
    // earlier context.
    if (!fresh && !texture.gpuDirty()) return *handle;
    texture.ClearGpuDirty();
    glBindTexture(GL_TEXTURE_2D, handle->texture);
    const bool linear = texture.filter() == TextureFilter::Linear;
    const GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    // What a target holds was drawn on the GPU, and sending the CPU copy would overwrite it. Its
    // mipmaps aren't built either, so the minifying filter must not ask for them.
    if (texture.isRenderTarget()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        return *handle;
    }
    // Rows go up bottom first so that t = 0 is the image's bottom edge, as in a render target.
    const auto rowBytes = static_cast<std::size_t>(texture.width()) * 4;
    std::vector<std::uint8_t>& flipped = uploadScratch;
    flipped.resize(texture.pixels().size());
    // With height 4, upload row 0 takes image row 3 and row 3 takes image row 0.
    for (int y = 0; y < texture.height(); ++y)
        std::copy_n(texture.pixels().data() + static_cast<std::size_t>(texture.height() - 1 - y) * rowBytes, rowBytes,
                    flipped.data() + static_cast<std::size_t>(y) * rowBytes);
    // Rows are width * 4 bytes, so they meet GL's default four-byte row alignment at any width.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Mipmaps are derived from level 0, so this must follow the upload above.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    return *handle;
}

} // namespace eng
