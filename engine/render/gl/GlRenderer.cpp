/*
 * Opens the window and its OpenGL ES context, then draws a frame in passes. BeginFrame clears the
 * screen and fixes the frame size that the later passes share; RenderCameras draws the scene,
 * DrawPostEffects darkens or tints over it, DrawOverlay puts the 2D list on top and Present shows
 * it. The passes must run in that order, since they blend over what is already in the framebuffer.
 * GL objects and scratch buffers live in state_, and meshes and textures are uploaded on demand
 * through it.
 */
#include "engine/render/gl/GlRenderer.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlState.h"

namespace eng {
using namespace gl;

GlRenderer::GlRenderer(const RenderOptions& options) : state_(std::make_unique<State>()) {
    // Throws in every case, so the code after a failed check can rely on its handle.
    auto fail = [](const std::string& what) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(what + ": " + SDL_GetError() + " (no display? run with --headless)");
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot start SDL video");
    // With no display SDL quietly falls back to a window nobody sees; only a driver the user
    // picked on purpose (SDL_VIDEODRIVER=offscreen for screenshots) may draw unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // SDL reported no error of its own here, so one is set for fail to include in its message.
        SDL_SetError("no display to open a window on");
        fail("Cannot open a window");
    }
    // SDL unloads the GL driver with the last GL window. Held once for the process (and video
    // never shut down here), it stays: a later renderer (each test builds one) starts quicker,
    // and sanitizer leak reports can still name the driver for its own allocations.
    static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverHeld) fail("Cannot load the OpenGL ES driver");
    // The game is played holding the phone sideways.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // SDL picks the window's pixel format and the context type from these attributes, so they must
    // be set before the window is created.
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
    // A new generation makes handles left from an earlier context compare unequal, so Upload
    // creates their GL objects again instead of using names that mean nothing here.
    ++contextGeneration;
    contextAlive = true;

    std::string error;
    // Build logs its own compile errors; the Link calls below report theirs through error.
    s.shadowProgram = s.Build(gl::SHADOW_VERTEX, gl::SHADOW_FRAGMENT, "shadow");
    s.skyProgram = Link(gl::FULLSCREEN_VERTEX, gl::SKY_FRAGMENT, error);
    s.vignetteProgram = Link(gl::FULLSCREEN_VERTEX, gl::VIGNETTE_FRAGMENT, error);
    s.overlayProgram = Link(gl::OVERLAY_VERTEX, gl::OVERLAY_FRAGMENT, error);
    if (!s.shadowProgram.id || !s.skyProgram || !s.vignetteProgram || !s.overlayProgram)
        throw std::runtime_error("Built-in shaders failed to build: " + error);

    glGenVertexArrays(1, &s.emptyVao);
    glGenBuffers(1, &s.instanceBuffer);

    // One opaque white pixel, bound by DrawOverlay for commands that have no texture.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, s.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps. With just level 0 present the texture would be
    // incomplete, so a filter without mipmaps is set.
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
    // Sampling now returns the result of comparing a reference depth with the stored one, passing
    // when it is less or equal. ES 3.0 allows linear filtering of a depth texture in this mode,
    // which softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowTexture, 0);
    // This framebuffer has a depth attachment and no colour, so colour writes and reads are turned
    // off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glGenVertexArrays(1, &s.overlayVao);
    glGenBuffers(1, &s.overlayVertexBuffer);
    glGenBuffers(1, &s.overlayIndexBuffer);
    // The vertex array records the attribute layout below once, so DrawOverlay can restore all of
    // it with a single bind.
    glBindVertexArray(s.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.overlayVertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0 and 0 as 0.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, rgba)));
    // The index buffer binding is stored in the vertex array, so it must be bound while overlayVao
    // is. DrawOverlay relies on this and does not bind the index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.overlayIndexBuffer);
    glBindVertexArray(0);

    int w = 0, h = 0;
    // The drawable size is in pixels and can be larger than the requested window size on a
    // high-density display.
    SDL_GL_GetDrawableSize(s.window, &w, &h);
    Screen::SetSize(w, h);
    // Where the platform knows it (not under the offscreen driver), the UI sizes by it.
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s.window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        Screen::SetDpi(dpi);
}

GlRenderer::~GlRenderer() {
    State& s = *state_;
    // GL names belong to the context, so they are released while it still exists.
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
    // Cleared before the context goes, so the flag is not true while the context is being torn
    // down.
    contextAlive = false;
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    // SDL video stays up with the driver held above; SDL_Quit at exit is the app's.
}

void GlRenderer::BeginFrame(RenderStats& stats) {
    State& s = *state_;
    stats = {};
    // Kept for the whole frame: the later passes, the scissor maths and ReadScreen all use this
    // one size.
    SDL_GL_GetDrawableSize(s.window, &s.frameWidth, &s.frameHeight);
    // The window may have been resized since input last reported it.
    if (s.frameWidth != Screen::width() || s.frameHeight != Screen::height()) Screen::SetSize(s.frameWidth, s.frameHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.frameWidth, s.frameHeight);
    // glClear obeys the scissor box and the depth mask, so both are reset first. Otherwise part of
    // the old picture or depth could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::RenderCameras(std::span<Camera* const> cameras, RenderStats& stats) {
    for (Camera* camera : cameras) state_->RenderCamera(*camera, stats);
    // A camera may have drawn into its own target. DrawPostEffects binds no framebuffer, so the
    // screen has to be bound again here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, state_->frameWidth, state_->frameHeight);
}

void GlRenderer::DrawPostEffects(RenderStats& stats) {
    if (!QualitySettings::postProcessing()) return;
    const PostProcessVolume* volume = PostProcessVolume::active();
    if (!volume || !volume->profile) return;
    const Vignette& vignette = volume->profile->vignette;
    // The volume's weight scales the effect: intensity 0.8 at weight 0.5 gives 0.4. A result of
    // zero skips the pass altogether.
    const float intensity = Mathf::Clamp01(vignette.intensity * volume->weight);
    if (!vignette.enabled || intensity <= 0.0f) return;
    State& s = *state_;
    glUseProgram(s.vignetteProgram);
    glUniform4f(glGetUniformLocation(s.vignetteProgram, "u_color"), vignette.color.r, vignette.color.g, vignette.color.b, 1.0f);
    glUniform2f(glGetUniformLocation(s.vignetteProgram, "u_params"), intensity, Mathf::Clamp01(vignette.smoothness));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Colour is blended by the source alpha, while the factors zero and one leave the
    // framebuffer's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The vertex array feeds no attributes, so the vertex shader must place the three corners
    // itself. One triangle is enough to cover the screen.
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    ++stats.drawCalls;
}

// Copies the whole list into the stream buffers first, then issues one draw for each command that
// has indices. An empty list returns before any GL state is touched.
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
    // Alpha uses its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The list's v = 0 is the top row; textures are stored bottom row first.
    std::vector<Vertex2D>& vertices = s.overlayScratch;
    // The list is const, so the flip below works on a copy. The scratch vector is kept between
    // frames to reuse its memory.
    vertices.assign(list.vertices().begin(), list.vertices().end());
    for (Vertex2D& v : vertices) v.v = 1.0f - v.v;
    glBindVertexArray(s.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.overlayVertexBuffer);
    const std::size_t vertexBytes = vertices.size() * sizeof(Vertex2D);
    // Growing to twice the need keeps a slowly growing overlay from reallocating every frame: 1000
    // bytes against a capacity of 800 allocates 2000. The null pointer just reserves storage,
    // which the call after this block fills.
    if (vertexBytes > s.overlayVertexCapacity) {
        s.overlayVertexCapacity = vertexBytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.overlayVertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    const std::size_t indexBytes = list.indices().size() * sizeof(std::uint32_t);
    // Acts on the index buffer held by overlayVao, which must therefore still be bound.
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
            // GL measures the scissor box from the bottom left, the clip from the top. In a frame
            // 720 high, a clip at y = 100 with height 50 ends at 150, so its GL origin is 720 -
            // 150 = 570. Negative sizes are a GL error, hence the floor of zero.
            glScissor(Mathf::RoundToInt(c.x), Mathf::RoundToInt(static_cast<float>(s.frameHeight) - c.yMax()),
                      std::max(0, Mathf::RoundToInt(c.width)), std::max(0, Mathf::RoundToInt(c.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Upload may bind textures of its own, but it returns before this bind takes effect. If it
        // creates a render target it leaves framebuffer 0 bound, so drawing still goes to the
        // screen.
        glBindTexture(GL_TEXTURE_2D, command.texture ? s.Upload(*command.texture).texture : s.whiteTexture);
        // The last argument is a byte offset into the bound index buffer: firstIndex 6 starts at
        // byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(command.firstIndex * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    // The last command's clip must not carry over into later drawing.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

namespace {

// GL reads rows bottom first; callers get them top first.
void ReadRows(int width, int height, std::vector<std::uint8_t>& rgba) {
    // Reads from whichever framebuffer is bound, so callers bind theirs first.
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    // Swaps rows in pairs from the outside in. With height 5, rows 0 and 4 then 1 and 3 trade
    // places, and the middle row stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes),
                         rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * rowBytes),
                         rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * rowBytes));
}

} // namespace

// Uses the size taken by BeginFrame and returns false if that is empty. Call it before Present,
// because a swap leaves the back buffer's contents undefined.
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
    // Creates the framebuffer if this target has not been used in the current context yet.
    GlTexture& handle = state_->Upload(target);
    glBindFramebuffer(GL_FRAMEBUFFER, handle.framebuffer);
    // Fills the CPU copy without marking the texture dirty, since the GPU already holds the same
    // pixels.
    ReadRows(target.width(), target.height(), target.mutablePixels());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlRenderer::Present() { SDL_GL_SwapWindow(state_->window); }

} // namespace eng
