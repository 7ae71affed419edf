// The GL backend's submission: the globals block, materials and draw calls of a camera or a blit.
#include "engine/render/gl/GLBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GpuTypes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GLState.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace gl {

// Only one query per target can be open in GL, so two of these scopes must never be alive at once.
// The scope keeps just a pointer to mat, which therefore has to outlive it.
FragmentCountScope::FragmentCountScope(const Material& mat) {
    if (!GLBackend::countFragments) return;
    State& s = S();
    if (!s.countQueries[0]) glGenQueries(2, s.countQueries);
    // A negative canCountShaded means the driver has not been asked yet; the answer is kept as 0
    // or 1, so the extension lookup runs once.
    if (s.canCountShaded < 0) s.canCountShaded = epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query") ? 1 : 0;
    mat_ = &mat;
    glBeginQuery(GL_SAMPLES_PASSED, s.countQueries[0]);
    if (s.canCountShaded) glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, s.countQueries[1]);
}

FragmentCountScope::~FragmentCountScope() {
    // mat_ is set only after the constructor has passed the countFragments test, so the end calls
    // match the begin calls even if that flag changes while the scope is open.
    if (!mat_) return;
    State& s = S();
    glEndQuery(GL_SAMPLES_PASSED);
    if (s.canCountShaded) glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    GLint64 passed = 0, shaded = -1;
    // Asking for GL_QUERY_RESULT waits until the GPU has finished the draw, so with counting on
    // every counted draw stalls here.
    glGetQueryObjecti64v(s.countQueries[0], GL_QUERY_RESULT, &passed);
    if (s.canCountShaded) glGetQueryObjecti64v(s.countQueries[1], GL_QUERY_RESULT, &shaded);
    // Counts are kept per variant: a shader Lit with the keywords A and B is listed as Lit|A|B.
    // The render queue stored with an entry is that of the first material seen under the key.
    std::string key = mat_->shader() ? mat_->shader()->name() : "?";
    for (const auto& k : mat_->keywords()) key += "|" + k;
    auto it = std::find_if(s.fragmentCounts.begin(), s.fragmentCounts.end(),
                           [&](const FragmentCount& c) { return c.shader == key; });
    if (it == s.fragmentCounts.end()) {
        s.fragmentCounts.push_back(FragmentCount{key, mat_->renderQueue(), 0, 0, 0});
        it = s.fragmentCounts.end() - 1;
    }
    ++it->draws;
    it->passed += passed;
    // -1 means the number of shader runs is unknown. It sticks: once an entry holds -1, later
    // draws leave it there rather than give a partial sum.
    it->shaded = shaded < 0 || it->shaded < 0 ? -1 : it->shaded + shaded;
}

namespace {

// Gathers camera, time, fog, ambient, light and global shader values into the one block in State
// and uploads it whole. It runs before the draws of each camera, warm-up or blit, since they all
// read the same buffer. w and h are divisors and must not be zero.
void FillCameraBlock(const Matrix4x4& view, const Matrix4x4& proj, Vector3 camPos, int w, int h, int cullingMask) {
    State& s = S();
    GlobalBlock& b = s.block;
    CopyMatrix(b.matrixV, view);
    CopyMatrix(b.matrixP, proj);
    CopyMatrix(b.matrixVP, proj * view);
    CopyMatrix(b.matrixInvV, view.inverse());
    Copy4(b.cameraPos, camPos.x, camPos.y, camPos.z, 1);
    // The last two components are one plus the size of a pixel: a 200 by 100 view gives 200, 100,
    // 1.005, 1.01.
    Copy4(b.screenParams, static_cast<float>(w), static_cast<float>(h), 1.0f + 1.0f / w, 1.0f + 1.0f / h);
    float t = Time::time();
    Copy4(b.time, t / 20, t, t * 2, t * 3);
    const Color& a = RenderSettings::ambientLight;
    Copy4(b.ambient, a.r, a.g, a.b, a.a);
    const Color& fc = RenderSettings::fogColor;
    Copy4(b.fogColor, fc.r, fc.g, fc.b, fc.a);
    // Zero is kept for fog switched off, so the enum is shifted up by one: a fogMode of value 0
    // arrives in the shader as 1.
    float mode = !RenderSettings::fog ? 0.0f : 1.0f + static_cast<float>(RenderSettings::fogMode);
    Copy4(b.fogParams, mode, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity);
    // Cleared first because the block persists between cameras; without a directional light the
    // sun's w stays 0, and with one it becomes 1.
    Copy4(b.sunDir, 0, 0, 0, 0);
    Copy4(b.sunColor, 0, 0, 0, 0);
    int points = 0;
    bool sun = false;
    for (Light* l : Light::All()) {
        // A light counts only if its cullingMask shares a bit with the camera's: masks 6 and 2
        // share bit 1, masks 4 and 2 share none.
        if (!(l->gameObject() && l->isActiveAndEnabled()) || (l->cullingMask & cullingMask) == 0) continue;
        Color c = l->color * l->intensity;
        if (l->type == LightType::Directional) {
            // The first directional light that passes the test is the sun; further ones are
            // ignored and do not use up point light slots.
            if (sun) continue;
            sun = true;
            Vector3 toLight = l->transform()->forward() * -1.0f;
            Copy4(b.sunDir, toLight.x, toLight.y, toLight.z, 1);
            Copy4(b.sunColor, c.r, c.g, c.b, 1);
        } else if (points < kMaxPointLights) {
            Vector3 p = l->transform()->position();
            Copy4(b.pointPos[points], p.x, p.y, p.z, l->range);
            Copy4(b.pointColor[points], c.r, c.g, c.b, 1);
            ++points;
        }
    }
    // Slots beyond this count still hold lights of an earlier camera, so a shader has to stop at
    // the count.
    Copy4(b.lightCount, static_cast<float>(points), 0, 0, 0);
    // Stays true whenever sunOnlyPrograms is off; with it on, it is true only if this camera has a
    // point light. It is set here, ahead of any ProgramFor call for the camera.
    s.pointLights = points > 0 || !GLBackend::sunOnlyPrograms;
    const auto& g = Shader::GlobalSlots();
    for (size_t i = 0; i < g.size() && i < static_cast<size_t>(Shader::kMaxGlobals); ++i)
        Copy4(b.globals[i], g[i].x, g[i].y, g[i].z, g[i].w);
    glBindBuffer(GL_UNIFORM_BUFFER, s.ubo);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(GlobalBlock), &b);
}

void BindTexture(int unit, Texture* t, bool cube) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    unsigned name = t ? GLBackend::TextureName(*t) : 0;
    if (!name && !cube) name = GLBackend::TextureName(*Texture2D::whiteTexture());
    glBindTexture(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, name);
}

// Each value is looked up in the renderer's block first, then in the material, then in the shader
// property's default. The glUniform calls write to the program in use, so UseProgram(prog.program)
// must come before this.
void ApplyMaterial(const ShaderProgram& prog, const Material& mat, const MaterialPropertyBlock* block) {
    const MaterialProperties& mp = mat.properties();
    for (const auto& u : prog.uniforms) {
        const ShaderProperty& sp = *u.prop;
        switch (sp.kind) {
            case PropertyKind::Float: {
                const float* f = block ? block->FindFloat(sp.name) : nullptr;
                if (!f) f = mp.FindFloat(sp.name);
                float v = f ? *f : sp.defaultValue.x;
                if (u.isInt) glUniform1i(u.location, static_cast<int>(v));
                else glUniform1f(u.location, v);
                break;
            }
            case PropertyKind::Vector: {
                const Vector4* v = block ? block->FindVector(sp.name) : nullptr;
                if (!v) v = mp.FindVector(sp.name);
                Vector4 x = v ? *v : sp.defaultValue;
                if (u.vecSize == 4) glUniform4f(u.location, x.x, x.y, x.z, x.w);
                else if (u.vecSize == 3) glUniform3f(u.location, x.x, x.y, x.z);
                else if (u.vecSize == 2) glUniform2f(u.location, x.x, x.y);
                break;
            }
            case PropertyKind::VectorArray: {
                const auto* a = block ? block->FindArray(sp.name) : nullptr;
                if (!a) a = mp.FindArray(sp.name);
                if (a && !a->empty() && u.vecSize == 4)
                    glUniform4fv(u.location, static_cast<GLsizei>(std::min<size_t>(a->size(), sp.arraySize)),
                                 &(*a)[0].x);
                break;
            }
            case PropertyKind::Texture: {
                const auto* t = block ? block->FindTexture(sp.name) : nullptr;
                if (!t) t = mp.FindTexture(sp.name);
                // An entry that is found but holds a null texture ends the search: a null in the
                // block leads to the default colour, not to the material's own texture.
                Texture* tex = t ? t->get() : nullptr;
                if (!tex && !u.cube) {
                    tex = u.defaultBlack ? Texture2D::blackTexture().get() : Texture2D::whiteTexture().get();
                }
                BindTexture(u.unit, tex, u.cube);
                if (u.stLocation >= 0) {
                    const Vector4* st = block ? block->FindVector(u.stName) : nullptr;
                    if (!st) st = mp.FindVector(u.stName);
                    // Without a set value the scale is 1 and the offset 0, which leaves the
                    // texture coordinates as they are.
                    Vector4 x = st ? *st : Vector4(1, 1, 0, 0);
                    glUniform4f(u.stLocation, x.x, x.y, x.z, x.w);
                }
                if (u.texelLocation >= 0 && tex) {
                    // One texel's size, then the whole size: a 256 by 128 texture gives
                    // 0.00390625, 0.0078125, 256, 128.
                    glUniform4f(u.texelLocation, 1.0f / tex->width(), 1.0f / tex->height(),
                                static_cast<float>(tex->width()), static_cast<float>(tex->height()));
                }
                break;
            }
        }
    }
    // Global textures come from Shader's own table, so neither the material nor a property block
    // can replace them here.
    for (const auto& u : prog.globalTextures) BindTexture(u.unit, Shader::GetGlobalTexture(u.name).get(), u.cube);
}

// Whether two queued draws can go out as one instanced draw: same material, mesh and sub-mesh, and
// neither renderer overrides material values.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
    // Only b's overrides are tested here. The loop in DrawItems tests a's before it begins to
    // count a run.
    return a.material == b.material && a.mesh == b.mesh && a.submesh == b.submesh &&
           b.renderer->propertyBlock().empty();
}

constexpr size_t kMaxInstances = 512;

// Points the mesh's vertex array at the per-instance matrices (once per vertex array: the buffer
// object stays, only its contents change between draws).
void BindInstanceAttribs(GpuMesh& g) {
    // The caller must have bound g.vao: the enables, pointers and divisors are recorded in
    // whichever vertex array is bound, and each pointer remembers the buffer bound to
    // GL_ARRAY_BUFFER at that moment.
    State& s = S();
    if (g.instanceAttribs) return;
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
    // An instance is two matrices of 16 floats, 128 bytes. A matrix attribute takes four locations
    // of one vec4 each, so object-to-world fills 6 to 9 and world-to-object, from byte 64 on, 10
    // to 13.
    const GLsizei stride = 32 * sizeof(float);
    for (int col = 0; col < 8; ++col) {
        const GLuint loc = static_cast<GLuint>(6 + col);
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<uintptr_t>(col) * 4 * sizeof(float)));
        // A divisor of 1 moves on to the next matrix once per instance instead of once per vertex.
        glVertexAttribDivisor(loc, 1);
    }
    g.instanceAttribs = true;
}

// Draws items[first, first + count) in one call; false when the instanced variant is not available.
bool DrawInstanced(const std::vector<DrawItem>& items, size_t first, size_t count, bool mirrored) {
    // Expects the shared mesh to be uploaded and the sub-mesh index to be in range; DrawItems
    // checks both before it calls.
    State& s = S();
    const DrawItem& it = items[first];
    ShaderProgram* prog = GLBackend::ProgramFor(*it.material, true);
    // This exit comes before any raster, program or buffer change, so DrawItems can simply go on
    // and draw the first item the plain way.
    if (!prog || prog->attrInstanceObjectToWorld < 0) return false;
    const GpuMesh& g = *it.mesh->gpu();
    const auto& range = g.subMeshes[static_cast<size_t>(it.submesh)];
    const bool inverse = prog->attrInstanceWorldToObject >= 0;
    std::vector<float>& data = s.instanceData;
    data.resize(count * 32);
    for (size_t i = 0; i < count; ++i) {
        const Matrix4x4 m = items[first + i].renderer->drawMatrix();
        float* d = &data[i * 32];
        CopyMatrix(d, m);
        // Inverting costs time per instance, so it is skipped when the variant has no such
        // attribute. The second 16 floats then hold leftovers that nothing reads.
        if (inverse) CopyMatrix(d + 16, m.inverse());
    }
    SetRasterState(*it.material->shader(), mirrored);
    UseProgram(prog->program);
    ApplyMaterial(*prog, *it.material, nullptr);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
    // New storage is given to the same buffer name for each draw, so the pointers recorded in the
    // vertex arrays stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    BindInstanceAttribs(const_cast<GpuMesh&>(g));
    FragmentCountScope counted(*it.material);
    // range.first counts indices, and an index is 4 bytes, hence the factor for the byte offset.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<uintptr_t>(range.first) * 4),
                            static_cast<GLsizei>(count));
    ++s.stats.drawCalls;
    // 36 indices drawn for 10 instances add 12 * 10 = 120 triangles, but only one draw call.
    s.stats.triangles += static_cast<int64_t>(range.count / 3) * static_cast<int64_t>(count);
    ++s.stats.instancedDraws;
    s.stats.instances += static_cast<int>(count);
    return true;
}

// Meshes rebuilt in world space every frame (trails, world-space particles): drawn with the identity.
bool WorldSpaceMesh(const Renderer* r) {
    if (dynamic_cast<const TrailRenderer*>(r)) return true;
    const auto* ps = dynamic_cast<const ParticleSystem*>(r);
    return ps && ps->simulationSpace == ParticleSystemSimulationSpace::World;
}

// A bit of what VertexLayout returns. DrawMerged tests the others: 1 for normals, 3 for uv, 4 for
// uv2 and 5 for colours.
constexpr uint32_t kTangents = 1u << 2;

// How many draws from `first` on can go out as one merged mesh: world-space meshes of one material,
// side by side in the draw order, without overrides, with the same streams (tangents aside).
size_t MergeableRun(const std::vector<DrawItem>& items, size_t first) {
    const DrawItem& a = items[first];
    // The cheap test comes first: most of the work below, the casts and the layout, is spared when
    // the next item has another material. A result of 1 means there is nothing to merge.
    if (first + 1 >= items.size() || items[first + 1].material != a.material) return 1;
    if (!a.renderer->propertyBlock().empty() || !WorldSpaceMesh(a.renderer)) return 1;
    const uint32_t layout = VertexLayout(*a.mesh);
    // DrawMerged copies no tangents, so a mesh that has them must be drawn on its own.
    if (layout & kTangents) return 1;
    size_t run = 1;
    for (size_t i = first + 1; i < items.size(); ++i, ++run) {
        const DrawItem& b = items[i];
        if (b.material != a.material || !b.renderer->propertyBlock().empty() || !WorldSpaceMesh(b.renderer) ||
            VertexLayout(*b.mesh) != layout)
            break;
    }
    return run;
}

template <class T>
void Append(std::vector<T>& dst, const std::vector<T>& src) {
    dst.insert(dst.end(), src.begin(), src.end());
}

// Draws items[first, first + count) as one mesh: one upload and one draw in place of one of each per
// renderer. Their triangles keep their order, so blending gives the same picture.
bool DrawMerged(const std::vector<DrawItem>& items, size_t first, size_t count, bool mirrored) {
    State& s = S();
    const DrawItem& it = items[first];
    ShaderProgram* prog = GLBackend::ProgramFor(*it.material);
    if (!prog) return false;
    // Each merged draw takes the next mesh of the pool, which grows only when all of them are
    // taken, so a later merge does not overwrite the mesh of the one before it.
    if (s.mergedUsed == s.merged.size()) {
        s.merged.push_back(Object::New<Mesh>());
        s.merged.back()->SetName("Merged");
    }
    Mesh& dst = *s.merged[s.mergedUsed++];
    const uint32_t layout = VertexLayout(*it.mesh);
    // These vectors live in State to save allocations and still hold what the last call left in
    // them, so they are emptied before use.
    s.mergedPos.clear(), s.mergedNormals.clear(), s.mergedUV.clear(), s.mergedUV2.clear(), s.mergedColors.clear();
    s.mergedIndices.clear();
    for (size_t i = first; i < first + count; ++i) {
        const Mesh& m = *items[i].mesh;
        // Must be read before the positions are appended: it is the number of vertices already
        // merged. After a first mesh of 4 vertices, index 2 of the second becomes 6.
        const uint32_t base = static_cast<uint32_t>(s.mergedPos.size());
        Append(s.mergedPos, m.vertices());
        if (layout & (1u << 1)) Append(s.mergedNormals, m.normals());
        if (layout & (1u << 3)) Append(s.mergedUV, m.uv());
        if (layout & (1u << 4)) Append(s.mergedUV2, m.uv2());
        if (layout & (1u << 5)) Append(s.mergedColors, m.colors());
        // A stream shorter than the positions reads as the upload pads it.
        const size_t n = s.mergedPos.size();
        if (layout & (1u << 1)) s.mergedNormals.resize(n);
        if (layout & (1u << 3)) s.mergedUV.resize(n);
        if (layout & (1u << 4)) s.mergedUV2.resize(n);
        if (layout & (1u << 5)) s.mergedColors.resize(n, Color(1, 1, 1, 1));
        for (uint32_t index : m.GetTriangles(items[i].submesh)) s.mergedIndices.push_back(base + index);
    }
    // All streams are handed over, the empty ones too, so that a pooled mesh does not keep normals
    // or colours from a run with another layout.
    dst.SwapVertices(s.mergedPos);
    dst.SwapNormals(s.mergedNormals);
    dst.SwapUV(s.mergedUV);
    dst.SwapUV2(s.mergedUV2);
    dst.SwapColors(s.mergedColors);
    // On false nothing has been drawn yet, and DrawItems falls back to drawing the items one by
    // one.
    if (!dst.SwapTriangles(s.mergedIndices)) return false;
    GLBackend::UploadMesh(dst);
    const GpuMesh& g = *dst.gpu();
    const uint32_t indices = g.subMeshes.empty() ? 0 : g.subMeshes[0].count;
    // True, because the run is dealt with: there was nothing to draw, and the caller should step
    // over it rather than try each item again.
    if (indices == 0) return true;
    SetRasterState(*it.material->shader(), mirrored);
    UseProgram(prog->program);
    ApplyMaterial(*prog, *it.material, nullptr);
    // One matrix serves the whole run, since the vertices of every item in it are already in world
    // space.
    const Matrix4x4 m = it.renderer->drawMatrix();
    if (prog->locObjectToWorld >= 0) glUniformMatrix4fv(prog->locObjectToWorld, 1, GL_FALSE, m.m);
    if (prog->locWorldToObject >= 0) glUniformMatrix4fv(prog->locWorldToObject, 1, GL_FALSE, m.inverse().m);
    glBindVertexArray(g.vao);
    FragmentCountScope counted(*it.material);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT, nullptr);
    ++s.stats.drawCalls;
    s.stats.triangles += indices / 3;
    ++s.stats.mergedDraws;
    s.stats.merged += static_cast<int>(count);
    return true;
}

// Draws a camera's list. A material is applied only when it changes, or around a renderer that
// overrides its values; runs of one mesh and material (opaque lists only) go out instanced, and runs
// of world-space meshes of one material as one merged mesh.
// Items [farBegin, farEnd) are drawn at the far plane (runs never cross those bounds: a run is of one
// material).
void DrawItems(std::vector<DrawItem>& items, bool mirrored, bool batch, size_t farBegin = 0, size_t farEnd = 0) {
    // The three last... variables describe what the current program's uniforms hold, so that equal
    // neighbours skip the upload. Any path that draws by other means has to reset them.
    State& s = S();
    const Material* lastMat = nullptr;
    const Renderer* lastRenderer = nullptr;
    bool lastHadBlock = false;
    const bool far = farEnd > farBegin;
    for (size_t i = 0; i < items.size(); ++i) {
        // With both ends at 1 every fragment gets depth 1.0, the farthest there is. The switch
        // sits above the continue statements, so it happens even if the item at the bound is
        // skipped.
        if (far && i == farBegin) glDepthRange(1.0, 1.0);
        if (far && i == farEnd) glDepthRange(0.0, 1.0);
        const DrawItem& it = items[i];
        if (GLBackend::mergeWorldSpaceMeshes) {
            const size_t run = MergeableRun(items, i);
            if (run > 1 && DrawMerged(items, i, run, mirrored)) {
                lastMat = nullptr;
                lastRenderer = nullptr;
                lastHadBlock = false;
                // The loop adds one more itself: a run of 3 that starts at item 5 leaves i at 7,
                // and the next pass takes item 8.
                i += run - 1;
                continue;
            }
        }
        Shader* sh = it.material->shader();
        GLBackend::UploadMesh(*it.mesh);
        const GpuMesh& g = *it.mesh->gpu();
        if (it.submesh >= static_cast<int>(g.subMeshes.size())) continue;
        const auto& range = g.subMeshes[static_cast<size_t>(it.submesh)];
        if (range.count == 0) continue;
        if (batch && it.renderer->propertyBlock().empty()) {
            // A run stops at kMaxInstances and the rest starts a new one: 1300 equal items go out
            // as 512, 512 and 276.
            size_t run = 1;
            while (i + run < items.size() && run < kMaxInstances && SameBatch(it, items[i + run])) ++run;
            if (run > 1 && DrawInstanced(items, i, run, mirrored)) {
                // The instanced variant is its own program: the next plain draw applies afresh.
                lastMat = nullptr;
                lastRenderer = nullptr;
                lastHadBlock = false;
                i += run - 1;
                continue;
            }
        }
        ShaderProgram* prog = GLBackend::ProgramFor(*it.material);
        if (!prog) continue;
        SetRasterState(*sh, mirrored);
        // Has to be compared before UseProgram, which makes prog the current program.
        bool newProgram = s.program != prog->program;
        UseProgram(prog->program);
        const MaterialPropertyBlock& block = it.renderer->propertyBlock();
        bool hasBlock = !block.empty();
        // lastHadBlock matters when the material stays the same: the uniforms still hold the
        // previous renderer's overrides and must be set back to the material's values.
        if (newProgram || lastMat != it.material || hasBlock || lastHadBlock) {
            ApplyMaterial(*prog, *it.material, hasBlock ? &block : nullptr);
            lastMat = it.material;
            lastHadBlock = hasBlock;
        }
        // Uniforms belong to a program, so a new one needs the matrices even for the same
        // renderer. Sub-meshes of one renderer drawn in a row with one program share a single
        // upload.
        if (lastRenderer != it.renderer || newProgram) {
            const Matrix4x4 m = it.renderer->drawMatrix();
            if (prog->locObjectToWorld >= 0) glUniformMatrix4fv(prog->locObjectToWorld, 1, GL_FALSE, m.m);
            if (prog->locWorldToObject >= 0) glUniformMatrix4fv(prog->locWorldToObject, 1, GL_FALSE, m.inverse().m);
            lastRenderer = it.renderer;
        }
        glBindVertexArray(g.vao);
        {
            FragmentCountScope counted(*it.material);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(range.first) * 4));
        }
        ++s.stats.drawCalls;
        s.stats.triangles += range.count / 3;
    }
    // A far range that reaches the end of the list never meets i == farEnd inside the loop, so the
    // normal depth range is put back here for the transparent list that follows.
    if (far && farEnd >= items.size()) glDepthRange(0.0, 1.0);
    glBindVertexArray(0);
}

// Whether an opaque-list item covers what is behind it for good: drawn without blending and writing
// its depth, so nothing drawn after it at the far plane shows through.
bool Covers(const DrawItem& it) {
    // Fragments that a shader discards write no depth either, so the background still appears
    // through such holes.
    const Shader& sh = *it.material->shader();
    return sh.blend() == BlendMode::Off && sh.zWrite();
}

// The background (sky, sun, far clouds: queues below 2000, drawn without depth writes) is moved behind
// the solid opaque draws that follow it and drawn at the far plane, so it is shaded only where no
// solid surface is: every pixel shows what it showed with the background first. Returns the moved
// range, or an empty one where the background must stay first.
std::pair<size_t, size_t> BackgroundAfterSolid(std::vector<DrawItem>& opaque) {
    // Needs the list in queue order, as the scan stops at the first item from 2000 up.
    size_t background = 0;
    while (background < opaque.size() && opaque[background].queue < 2000) {
        const Shader& sh = *opaque[background].material->shader();
        // At depth 1.0 a fragment must pass against a cleared 1.0 and fail against anything
        // nearer, which is what LessEqual does. One background item with another test, or with
        // depth writes, keeps the whole background first.
        if (sh.zWrite() || sh.zTest() != ZTest::LessEqual) return {0, 0};
        ++background;
    }
    size_t solid = background;
    while (solid < opaque.size() && Covers(opaque[solid])) ++solid;
    if (background == 0 || solid == background) return {0, 0};
    // Rotating keeps the order within both groups. With 3 background and 2 solid items, the solid
    // ones move to 0 and 1, the background to 2 up to 4, and the range returned is {2, 5}.
    std::rotate(opaque.begin(), opaque.begin() + static_cast<long>(background), opaque.begin() + static_cast<long>(solid));
    return {solid - background, solid};
}

// View for a cube face looking along GL's face axis, with GL's face orientation.
Matrix4x4 CubeFaceView(int face, Vector3 eye, bool& mirrored) {
    static const Vector3 fwd[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    static const Vector3 right[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}};
    static const Vector3 up[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
    const Vector3 &f = fwd[face], &r = right[face], &u = up[face];
    // Tells whether the three axes form a mirrored frame, which reverses the winding of triangles
    // on screen; DrawItems passes it on to SetRasterState. For face 0 the cross product is (0, 0,
    // 1) and right is (0, 0, -1), so the result is -1 and mirrored is true. The other five faces
    // give -1 as well.
    mirrored = Vector3::Dot(Vector3::Cross(u, f), r) < 0;
    Matrix4x4 v = Matrix4x4::identity;
    // The rows are the axes, and the last column moves the eye to the origin. The third row is
    // plus forward, so depth grows in the direction of view: for face 0 and an eye at x = 5, a
    // point at x = 8 gets 8 - 5 = 3.
    v(0, 0) = r.x, v(0, 1) = r.y, v(0, 2) = r.z, v(0, 3) = -Vector3::Dot(r, eye);
    v(1, 0) = u.x, v(1, 1) = u.y, v(1, 2) = u.z, v(1, 3) = -Vector3::Dot(u, eye);
    v(2, 0) = f.x, v(2, 1) = f.y, v(2, 2) = f.z, v(2, 3) = -Vector3::Dot(f, eye);
    return v;
}

}  // namespace
}  // namespace gl

using namespace gl;

void GLBackend::RenderCamera(Camera& cam, RenderTexture* target, int face) {
    State& s = S();
    if (!s.ready) return;
    int tw = 0, th = 0;
    if (!BindTarget(target, face, tw, th)) return;
    ++s.stats.cameras;
    Rect r = cam.rect;
    int vx = static_cast<int>(r.x * tw), vy = static_cast<int>(r.y * th);
    // The rect is a fraction of the target and is cut to whole pixels; at least one pixel is kept,
    // so the size is never zero where it is divided by later.
    int vw = std::max(1, static_cast<int>(r.width * tw)), vh = std::max(1, static_cast<int>(r.height * th));
    bool cubeFace = face >= 0;
    // A cube face is always drawn whole; the camera's rect does not apply.
    if (cubeFace) vx = vy = 0, vw = tw, vh = th;
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport, so the scissor box keeps it from wiping the parts of the
    // target outside this camera's rect.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    if (cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox) {
        const Color& c = cam.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        // glClear leaves depth alone while the depth mask is off, as an earlier draw may have left
        // it. s.zwrite records the change so that the cached state agrees with GL.
        glDepthMask(GL_TRUE);
        s.zwrite = 1;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clearFlags == CameraClearFlags::Depth) {
        glDepthMask(GL_TRUE);
        s.zwrite = 1;
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    Vector3 eye = cam.transform()->position();
    bool mirrored = false;
    Matrix4x4 view, proj;
    if (cubeFace) {
        view = CubeFaceView(face, eye, mirrored);
        // 90 degrees at an aspect of 1 makes the six faces meet without gap or overlap.
        proj = Matrix4x4::Perspective(90.0f, 1.0f, cam.nearClipPlane, cam.farClipPlane);
    } else {
        view = cam.worldToCameraMatrix();
        proj = cam.projectionMatrix();
    }
    FillCameraBlock(view, proj, eye, vw, vh, cam.cullingMask);
    const auto planes = FrustumPlanes(proj * view);
    // Row 2 of the view matrix is the forward axis, in CubeFaceView as well.
    Vector3 camFwd(view(2, 0), view(2, 1), view(2, 2));

    std::vector<DrawItem>& opaque = s.opaque;
    std::vector<DrawItem>& transparent = s.transparent;
    QueueDraws(cam, planes, eye, camFwd, opaque, transparent);
    // What a camera that keeps the depth it finds has drawn before is no far plane to test against.
    const bool clearsDepth = cam.clearFlags != CameraClearFlags::Nothing;
    const auto far = GLBackend::backgroundAfterOpaque && clearsDepth ? BackgroundAfterSolid(opaque)
                                                                      : std::pair<size_t, size_t>{0, 0};
    DrawItems(opaque, mirrored, GLBackend::instancing, far.first, far.second);
    DrawItems(transparent, mirrored, false);
    if (target && target->useMipMap && target->autoGenerateMips) GenerateMips(*target);
}

// Llvmpipe compiles a variant of a program, and uploads a mesh or texture, the first time a draw needs
// it; a whole location met in one frame of flight stalls that frame. Drawing each new pairing of
// material and mesh once into one pixel of the screen, out of frustum, does that work up front.
int GLBackend::WarmUp(Camera& cam) {
    State& s = S();
    if (!s.ready || cam.targetTexture) return 0;
    int tw = 0, th = 0;
    if (!BindTarget(nullptr, -1, tw, th)) return 0;
    const int vx = static_cast<int>(cam.rect.x * tw), vy = static_cast<int>(cam.rect.y * th);
    glViewport(vx, vy, std::max(1, static_cast<int>(cam.rect.width * tw)),
               std::max(1, static_cast<int>(cam.rect.height * th)));
    const Vector3 eye = cam.transform()->position();
    const Matrix4x4 view = cam.worldToCameraMatrix();
    FillCameraBlock(view, cam.projectionMatrix(), eye, tw, th, cam.cullingMask);
    std::array<Vector4, 6> everywhere;
    everywhere.fill(Vector4(0, 0, 0, 1));  // every box passes
    QueueDraws(cam, everywhere, eye, Vector3(view(2, 0), view(2, 1), view(2, 2)), s.opaque, s.transparent);
    // Only pairings not met before, and every item of such a pairing, so runs still go out instanced.
    int fresh = 0;
    auto keep = [&](std::vector<DrawItem>& items) {
        size_t n = 0;
        for (const DrawItem& it : items) {
            const auto key = std::make_pair(it.material->InstanceId(), it.mesh->InstanceId());
            // warmed lasts across calls, warmedNow only for this one. Items A, A, B with B met
            // earlier keep both A: the first enters both sets, the second passes because warmedNow
            // has it, and fresh rises by one.
            if (s.warmed.count(key) && !s.warmedNow.count(key)) continue;
            if (s.warmed.insert(key).second) s.warmedNow.insert(key), ++fresh;
            // Compacts in place: n never passes the item being read, so nothing is overwritten
            // before it has been looked at.
            items[n++] = it;
        }
        items.resize(n);
    };
    keep(s.opaque);
    keep(s.transparent);
    s.warmedNow.clear();
    if (fresh == 0) return 0;
    const RenderStats before = s.stats;
    glEnable(GL_SCISSOR_TEST);
    // The viewport keeps its full size, but the scissor lets only the corner pixel through, so the
    // draws cost next to no shading.
    glScissor(vx, vy, 1, 1);
    DrawItems(s.opaque, false, GLBackend::instancing);
    DrawItems(s.transparent, false, false);
    // The pixel shows what the screen showed before.
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    s.zwrite = 1;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // The frame's own figures stay as they were; uploads are the warm-up's to count.
    const int warmUpDraws = before.warmUpDraws + s.stats.drawCalls - before.drawCalls;
    const int textureUploads = s.stats.textureUploads, meshUploads = s.stats.meshUploads;
    const int64_t meshUploadBytes = s.stats.meshUploadBytes;
    s.stats = before;
    s.stats.warmUpDraws = warmUpDraws;
    s.stats.textureUploads = textureUploads;
    s.stats.meshUploads = meshUploads;
    s.stats.meshUploadBytes = meshUploadBytes;
    return fresh;
}

// The reference leads into State: later counted draws change the list and ClearFragmentCounts
// empties it, so copy it to keep a result.
const std::vector<FragmentCount>& GLBackend::fragmentCounts() { return S().fragmentCounts; }
void GLBackend::ClearFragmentCounts() { S().fragmentCounts.clear(); }

// Draws src over the whole of dst with mat, or with the built-in Blit material, which is created
// on first use and then kept.
void GLBackend::Blit(Texture* src, RenderTexture* dst, Material* mat) {
    State& s = S();
    if (!s.ready) return;
    if (!mat) {
        if (!s.blitMaterial) s.blitMaterial = Material::Create("Blit");
        mat = s.blitMaterial.get();
    }
    if (!mat->shader()) return;
    int w = 0, h = 0;
    if (!BindTarget(dst, 0, w, h)) return;
    glViewport(0, 0, w, h);
    // The identity matrices leave the quad's positions untouched, and a mask of -1 has every bit
    // set, so no light is dropped for its layer.
    FillCameraBlock(Matrix4x4::identity, Matrix4x4::identity, Vector3(), w, h, -1);
    ShaderProgram* prog = ProgramFor(*mat);
    if (!prog) return;
    UseProgram(prog->program);
    MaterialPropertyBlock block;
    // The empty owner makes a pointer that does not keep src alive or delete it; src only has to
    // last until this call returns. Without a src the material's own textures are used.
    if (src) block.SetTexture("_MainTex", std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, src));
    ApplyMaterial(*prog, *mat, src ? &block : nullptr);
    if (prog->locObjectToWorld >= 0) glUniformMatrix4fv(prog->locObjectToWorld, 1, GL_FALSE, Matrix4x4::identity.m);
    if (prog->locWorldToObject >= 0) glUniformMatrix4fv(prog->locWorldToObject, 1, GL_FALSE, Matrix4x4::identity.m);
    SetBlend(mat->shader()->blend());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Culling was switched off behind the cache's back, so the cached mode is made invalid.
    s.cull = -1;
    glBindVertexArray(s.blitVao);
    glVertexAttrib4f(1, 0, 0, -1, 1);  // the quad faces the viewer; meshes without normals read none
    {
        FragmentCountScope counted(*mat);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    // The constant value of an attribute is context state, not part of a vertex array, so it is
    // set back to GL's default for the draws that follow.
    glVertexAttrib4f(1, 0, 0, 0, 1);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    ++s.stats.drawCalls;
    if (dst && dst->useMipMap && dst->autoGenerateMips) GenerateMips(*dst);
}

}  // namespace eng
