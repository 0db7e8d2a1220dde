/*
 * Draws the scene for one camera at a time. RenderCamera leads: CollectQueue fills the shared
 * queue, a sort puts like draws side by side, RenderShadowMap may mark and draw the casters from
 * the sun's side, and then the camera's target is cleared and the same queue drawn in colour. Both
 * passes go through DrawQueue, which packs one matrix and colour per draw into a single instance
 * buffer and issues runs of equal draws together. The shadow pass must come before the colour
 * pass, because BindProgram hands its matrix and on/off flag to the mesh shaders.
 */
#include "engine/render/gl/GlState.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

// One camera's view: gather, sort, shadow map, sky, then batched and instanced draws.
namespace eng {
using namespace gl;

// Rebuilds the queue in renderer order; sorting is left to the caller. The items list is scratch
// space, emptied for each renderer, and all draws of one renderer share its bounding sphere and
// distance.
void GlRenderer::State::CollectQueue(const Camera& camera, Vector3 cameraPosition) {
    queue.clear();
    Plane planes[6];
    camera.CalculateFrustumPlanes(planes);
    for (Renderer* renderer : Renderer::all()) {
        if (!renderer->enabled() || !camera.cullingMask.Contains(renderer->gameObject().layer())) continue;
        const Bounds box = renderer->bounds();
        // The length of the extents is the radius of a sphere around the whole box, whatever way
        // it is turned: extents (1, 2, 2) give 3. The test below can keep a box that is just out
        // of view but does not drop one that is in it.
        const float radius = box.extents.magnitude();
        bool inView = true;
        for (const Plane& plane : planes)
            if (plane.GetDistanceToPoint(box.center) < -radius) inView = false;
        // A caster outside the frustum can still throw its shadow into view, so it stays queued
        // with inView false and the colour pass leaves it out.
        if (!inView && !renderer->castShadows) continue;
        items.clear();
        renderer->CollectDraws(camera, items);
        // Left squared, since only the order of distances matters to the sort.
        const float distance = (box.center - cameraPosition).sqrMagnitude();
        for (const DrawItem& item : items)
            queue.push_back({item, distance, inView, Mirrored(item.model), false, box.center, radius});
    }
}

// Fits an orthographic box around the near part of the camera's view, marks the queued draws that
// can cast into it, and draws their depth. Expects the queue to be sorted already, so that equal
// meshes form runs. It leaves its own framebuffer and viewport set, which RenderCamera then
// replaces.
void GlRenderer::State::RenderShadowMap(const Camera& camera, const Light& sun, RenderStats& stats) {
    const RenderSettings& settings = RenderSettings::current();
    // A sphere around the visible slice of the frustum, so the map does not swim as the view turns.
    const float farEdge = Mathf::Min(camera.farClipPlane, settings.shadowDistance);
    const float nearEdge = camera.nearClipPlane;
    const float tanHalf = Mathf::Tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Distance from the view axis to a frustum corner, per unit of depth. With a 90 degree field
    // of view and square aspect it is 1.414; with a far edge of 40 and a near edge close to 0,
    // middle is 20 and the radius sqrt(20² + 56.57²) = 60. The near corners lie closer to the
    // axis, so the sphere holds them too.
    const float halfDiagonal = tanHalf * Mathf::Sqrt(1.0f + camera.aspect() * camera.aspect());
    const float middle = (nearEdge + farEdge) * 0.5f;
    const float radius = Mathf::Max(Mathf::Sqrt((farEdge - middle) * (farEdge - middle) +
                                                (farEdge * halfDiagonal) * (farEdge * halfDiagonal)),
                                    1.0f);
    Vector3 center = camera.transform().position() + camera.transform().forward() * middle;

    const Vector3 direction = sun.transform().forward();
    // LookRotation needs an up vector that is not parallel to the direction, so a sun shining
    // almost straight up or down takes forward instead.
    const Quaternion rotation = Quaternion::LookRotation(direction, Mathf::Abs(direction.y) > 0.99f ? Vector3::forward : Vector3::up);
    // Snap the centre to whole texels in light space: static edges then stay still.
    const float texel = 2.0f * radius / static_cast<float>(SHADOW_MAP_SIZE);
    Vector3 local = Quaternion::Inverse(rotation) * center;
    // The texel size depends on the lens and the distance settings, not on where the camera
    // stands, so the grid holds still as it moves. With a texel of 0.25, 3.4 becomes 3.25 and -3.4
    // becomes -3.5. Depth needs no snapping, as it does not shift the picture sideways.
    local.x = Mathf::Floor(local.x / texel) * texel;
    local.y = Mathf::Floor(local.y / texel) * texel;
    center = rotation * local;

    const float casterReach = 60.0f; // casters this far towards the sun still count
    // The eye backs off far enough for the casters in reach to lie in front of it. With a radius
    // of 40 it sits 100 before the centre, and the depth range of 140 ends 40 behind the centre,
    // at the far side of the sphere.
    const Vector3 eye = center - direction * (radius + casterReach);
    const Matrix4x4 view = Matrix4x4::TRS(eye, rotation, Vector3::one).inverse();
    const Matrix4x4 projection = Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + casterReach);
    const Matrix4x4 viewProjection = projection * view;
    // From clip space to 0..1 texture and depth coordinates.
    Matrix4x4 bias = Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    // Halving and then adding a half maps -1 to 0 and 1 to 1 on each axis, so the result serves
    // directly as a texture coordinate and a depth to compare.
    bias(0, 3) = bias(1, 3) = bias(2, 3) = 0.5f;
    // Kept after this pass: a later camera that clears only depth samples the same map through the
    // same matrix.
    shadowMatrix = bias * viewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE);
    // Clearing depth obeys the depth mask, so writes must be on before the clear or the old map
    // would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE); // thin planes and quads cast too
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the light, more so on steep slopes, so that lit surfaces do
    // not shade themselves in stripes.
    glPolygonOffset(1.5f, 3.0f);
    // Only what can throw a shadow into the box: beside it across the light, and not beyond it.
    for (QueuedDraw& draw : queue) {
        Vector3 offset = draw.center - center;
        // Negative towards the sun, positive away from it. What is left of offset after the next
        // step is the sideways distance from the light's axis.
        const float along = Vector3::Dot(offset, direction);
        offset -= direction * along;
        // The map is square, so its corners lie radius times the square root of 2 from the axis.
        // With a radius of 40 and a draw radius of 2, a caster passes up to 58.6 sideways and from
        // -102 to 42 along the light.
        draw.inShadow = draw.item.castShadows && offset.magnitude() <= radius * Mathf::Sqrt(2.0f) + draw.radius &&
                        along <= radius + draw.radius && along >= -(radius + casterReach + draw.radius);
    }
    // The camera may be null here because DrawQueue reads it only in the colour pass.
    DrawQueue(viewProjection, nullptr, true, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Sets the values that stay the same for all draws of one program within a pass. DrawQueue calls
// it when the program changes, not per draw. Uniform writes go to the program in use, so
// glUseProgram has to come first; a negative location means the program does not have that
// uniform.
void GlRenderer::State::BindProgram(Program& program, const Matrix4x4& viewProjection, const Camera& camera) {
    const RenderSettings& settings = RenderSettings::current();
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, viewProjection.data());
    const Vector3 eye = camera.transform().position();
    if (program.cameraPosition >= 0) glUniform3f(program.cameraPosition, eye.x, eye.y, eye.z);
    const Rect r = camera.pixelRect();
    if (program.viewportRect >= 0) glUniform4f(program.viewportRect, r.x, r.y, r.width, r.height);
    const Light* sun = Light::sun();
    // Without a sun the direction is still a valid unit vector, and the black light colour takes
    // its effect away.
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
    // The last value is the spacing of the shader's 4x4 taps, in texture coordinates. Soft shadows
    // step a whole texel, so the outer taps lie 1.5 texels from the middle; hard ones step 0.35,
    // which draws them in to about 0.53 and sharpens the edge.
    if (program.shadowParams >= 0)
        glUniform3f(program.shadowParams, strength, shadowsThisFrame ? 1.0f : 0.0f,
                    (soft ? 1.0f : 0.35f) / static_cast<float>(SHADOW_MAP_SIZE));
    if (program.time >= 0) glUniform1f(program.time, Time::time());
}

void GlRenderer::State::UndoOverrides(Program& program, const MaterialProperties& overrides,
                                      const MaterialProperties& material) {
    // Uniforms keep their values into the next draw with this program: one renderer's override
    // must not reach the renderers drawn after it.
    for (const auto& p : overrides.properties()) {
        const GLint location = Location(program, p.id);
        if (location < 0) continue;
        const auto* own = material.Find(p.id);
        // The material's own value goes back, or zero where the material does not set the
        // property.
        const Vector4 v = own ? own->value : Vector4{};
        switch (p.type) {
        case MaterialProperties::Type::Float: glUniform1f(location, v.x); break;
        case MaterialProperties::Type::Vector: glUniform4f(location, v.x, v.y, v.z, v.w); break;
        case MaterialProperties::Type::Texture:
            if (!own) glUniform1i(location, 0); // plain white
            break;
        }
    }
}

// Writes each property the program has a uniform for. The unit counter is shared between calls: if
// a material's textures took units 1 and 2, an override's texture goes to 3 and its sampler is
// pointed there, so the later call wins.
void GlRenderer::State::ApplyProperties(Program& program, const MaterialProperties& properties, int& unit) {
    for (const auto& p : properties.properties()) {
        const GLint location = Location(program, p.id);
        if (location < 0) continue;
        switch (p.type) {
        case MaterialProperties::Type::Float: glUniform1f(location, p.value.x); break;
        case MaterialProperties::Type::Vector: glUniform4f(location, p.value.x, p.value.y, p.value.z, p.value.w); break;
        case MaterialProperties::Type::Texture:
            if (unit >= static_cast<int>(SHADOW_UNIT)) break; // units past this one hold the shadow map
            // The unit is chosen before Upload runs, because uploading binds on the active unit. A
            // first upload then touches only the unit that is about to be bound anyway.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, p.texture ? Upload(*p.texture).texture : whiteTexture);
            glUniform1i(location, unit);
            ++unit;
            break;
        }
    }
}

// Walks the queue twice with the same filter: first to pack the instance data, then to draw. The
// second walk finds its data by counting, so both must accept the same draws in the same order.
// The camera must be given unless this is the shadow pass.
void GlRenderer::State::DrawQueue(const Matrix4x4& viewProjection, const Camera* camera, bool shadowPass,
                                  RenderStats& stats) {
    static const int COLOR_ID = Shader::PropertyToID(Material::COLOR);
    // Instanced runs need equal mesh, part and material, and no overrides beyond the colour.
    auto batchable = [](const DrawItem& item) {
        // A colour override does not break a run, since the colour travels with each instance; any
        // other override is a uniform and would apply to the whole run.
        return item.material->enableInstancing &&
               (!item.overrides || (item.overrides->properties().size() == 1 && item.overrides->Find(COLOR_ID)));
    };
    // The override comes first, then the material's colour, then white, which leaves the vertex
    // colours as they are.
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
        if (shadowPass ? !draw.inShadow : !draw.inView) continue;
        // Sixteen floats of matrix and four of colour per draw. INSTANCE_FLOATS has to match this
        // layout, as the offsets below are built from it.
        instanceData.insert(instanceData.end(), draw.item.model.m, draw.item.model.m + 16);
        const Vector4 c = instanceColor(draw.item);
        instanceData.insert(instanceData.end(), {c.x, c.y, c.z, c.w});
    }
    stats.cpuMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const std::size_t bytes = instanceData.size() * sizeof(float);
    // Growing to twice the need keeps reallocation rare: 100 draws take 8000 bytes and reserve
    // 16000. The shadow and colour passes both write from offset 0; GL keeps commands in order, so
    // draws already issued still use the earlier contents.
    if (bytes > instanceCapacity) {
        instanceCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData.data());

    if (shadowPass) {
        glUseProgram(shadowProgram.id);
        glUniformMatrix4fv(shadowProgram.viewProjection, 1, GL_FALSE, viewProjection.data());
    }
    // The shadow pass keeps one program throughout; the colour pass starts with none, so its first
    // draw always binds.
    Program* bound = shadowPass ? &shadowProgram : nullptr;
    auto drawn = [shadowPass](const QueuedDraw& draw) { return shadowPass ? draw.inShadow : draw.inView; };
    auto opaque = [](const DrawItem& item) { return item.material->shader()->blend() == BlendMode::Opaque; };
    // Index of the run's first entry in the instance buffer. It counts only gathered draws and so
    // falls behind i wherever the pass leaves items out.
    std::size_t instance = 0;
    for (std::size_t i = 0; i < queue.size();) {
        const QueuedDraw& first = queue[i];
        if (!drawn(first)) {
            ++i;
            continue;
        }
        // A run goes on past items this pass leaves out; their instances were never gathered.
        std::size_t count = 1, end = i + 1;
        if (batchable(first.item))
            for (; end < queue.size(); ++end) {
                const QueuedDraw& next = queue[end];
                if (!drawn(next)) continue;
                // Depth alone does not depend on material or winding, so the shadow pass may join
                // draws of different materials as long as they agree on being opaque. The colour
                // pass needs the same material and the same front face for the whole run.
                const bool same = next.item.mesh == first.item.mesh && next.item.subMesh == first.item.subMesh &&
                                  batchable(next.item) &&
                                  (shadowPass ? opaque(next.item) == opaque(first.item)
                                              : next.item.material == first.item.material && next.mirrored == first.mirrored);
                if (!same) break;
                ++count;
            }
        // In the shadow pass transparent and additive things cast nothing.
        const bool skip = shadowPass && !opaque(first.item);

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
                    // Alpha gets its own factors so that coverage adds up in the target: 0.5 drawn
                    // over 1 stays 1, where the colour factors would leave 0.75.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    // Blended surfaces are still tested against depth but do not write it, so they
                    // cannot hide other blended ones drawn later.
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
                // Unit 0 keeps the white texture, which samplers without a texture fall back on.
                int unit = 1;
                ApplyProperties(program, first.item.material->properties(), unit);
                if (first.item.overrides) ApplyProperties(program, *first.item.overrides, unit);
            }
            // A mirroring matrix reverses the winding of the triangles, so the front face is
            // swapped or culling would remove the visible side. The shadow pass does not cull and
            // needs no such care.
            if (!shadowPass) glFrontFace(first.mirrored ? GL_CCW : GL_CW);
            glBindVertexArray(mesh.vao);
            // Each attribute pointer remembers the buffer bound when it is set, so the instance
            // buffer must be bound here, after the mesh's vertex array. The start of the run is
            // given as a byte offset: instance 3 begins at 3 * 20 * 4 = 240, and its colour at
            // 304.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            const auto stride = static_cast<GLsizei>(INSTANCE_FLOATS * sizeof(float));
            const std::size_t base = instance * INSTANCE_FLOATS * sizeof(float);
            // A mat4 attribute takes four consecutive locations, one per column. The divisor of 1
            // moves them on once per instance instead of once per vertex.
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
            // A part number beyond the mesh's parts gives no indices, and the draw is passed over
            // without an error.
            const std::uint32_t indexCount = part < mesh.subMeshCount.size() ? mesh.subMeshCount[part] : 0;
            if (indexCount > 0) {
                glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                                        reinterpret_cast<void*>(mesh.subMeshStart[part] * sizeof(std::uint32_t)),
                                        static_cast<GLsizei>(count));
                ++stats.drawCalls;
                if (count > 1) ++stats.instancedBatches;
                // Counts all instances: 36 indices drawn 10 times add 120 triangles.
                stats.triangles += static_cast<int>(indexCount / 3 * count);
            }
            if (!shadowPass && first.item.overrides)
                UndoOverrides(*bound, *first.item.overrides, first.item.material->properties());
        }
        // Advances for skipped runs too, because their instances were gathered and take up room in
        // the buffer.
        instance += count;
        i = end;
    }
    glBindVertexArray(0);
    // The next clear of depth works only with depth writes on, and the last draw may have turned
    // them off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Fills the viewport behind everything else. It neither tests nor writes depth, so it has to run
// before the scene's draws, which then cover it. RenderCamera turns the depth test on again
// afterwards.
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
    // The glow follows the sun's intensity only up to 1: at 3 it looks the same as at 1.
    SetColor3(glGetUniformLocation(skyProgram, "u_lightColor"), sun ? sun->color : Color::black,
              sun ? Mathf::Min(sun->intensity, 1.0f) : 0.0f);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao);
    // No vertex buffer is read. The shader derives the corners (-1, -1), (3, -1) and (-1, 3) from
    // the vertex number, one triangle that reaches past the viewport on two sides.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Runs the whole sequence for one camera. The queue must be complete and sorted before either
// pass, and the target is bound only after the shadow pass, which binds a framebuffer of its own.
void GlRenderer::State::RenderCamera(Camera& camera, RenderStats& stats) {
    const auto started = std::chrono::steady_clock::now();
    const Vector3 eye = camera.transform().position();
    CollectQueue(camera, eye);
    // Opaque front to back by material for fewer state changes; blended ones back to front.
    std::stable_sort(queue.begin(), queue.end(), [](const QueuedDraw& a, const QueuedDraw& b) {
        const int qa = a.item.material->renderQueue(), qb = b.item.material->renderQueue();
        if (qa != qb) return qa < qb;
        // Blending depends on order, so the farthest come first; at equal distance the stable sort
        // keeps the order of gathering.
        if (qa >= RENDER_QUEUE_TRANSPARENT) return a.distance > b.distance;
        // The order of the pointers means nothing in itself. It brings equal shaders, materials,
        // meshes and parts together, which is what lets DrawQueue form long runs and change
        // programs rarely.
        if (a.item.material->shader() != b.item.material->shader())
            return a.item.material->shader() < b.item.material->shader();
        if (a.item.material != b.item.material) return a.item.material < b.item.material;
        if (a.item.mesh != b.item.mesh) return a.item.mesh < b.item.mesh;
        if (a.item.subMesh != b.item.subMesh) return a.item.subMesh < b.item.subMesh;
        return a.mirrored < b.mirrored;
    });
    stats.cpuMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    const Light* sun = Light::sun();
    // A camera that clears only depth draws over an earlier picture, so it makes no map of its own
    // and leaves both the map and the flag as the camera before it set them.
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
    // Clears ignore the viewport but obey the scissor box; without it, a camera with a partial
    // rectangle would wipe the rest of the target.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
    // Colour needs no clear, since the sky writes every pixel of the viewport.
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

} // namespace eng
