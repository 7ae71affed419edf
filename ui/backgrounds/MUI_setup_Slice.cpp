/*
 * Replaces the object's mesh with one cut into cells, so that the texture's borders keep their
 * proportions while the middle stretches. The corner builder cuts both axes using the object's own
 * scale; the others cut one axis, using the texture's aspect and the scales of the whole parent
 * chain. Each works out positions, texture coordinates and triangles, and Apply installs them. The
 * cuts hold only for the scale they were computed from, so a later resize needs a "Calculate"
 * message.
 */
#include "ui/backgrounds/MUI_setup_Slice.h"

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using eng::Vector2;
using eng::Vector3;

ZEL_REGISTER(MUI_setup_SliceCorners) {
    r.Field("marginU", &MUI_setup_SliceCorners::marginU);
    r.Field("marginV", &MUI_setup_SliceCorners::marginV);
    r.Field("borderScale", &MUI_setup_SliceCorners::borderScale);
    r.Field("calculated", &MUI_setup_SliceCorners::calculated);
    r.Message("Calculate", &MUI_setup_SliceCorners::Calculate);
}
ZEL_REGISTER(MUI_setup_SliceSides) {
    r.Field("margin", &MUI_setup_SliceSides::margin);
    r.Message("Calculate", &MUI_setup_SliceSides::Calculate);
}
ZEL_REGISTER(MUI_setup_SliceSides_Vertical) {
    r.Field("margin", &MUI_setup_SliceSides_Vertical::margin);
    r.Message("Calculate", &MUI_setup_SliceSides_Vertical::Calculate);
}
ZEL_REGISTER(MUI_setup_SliceTopDown) {
    r.Field("margin", &MUI_setup_SliceTopDown::margin);
    r.Message("Calculate", &MUI_setup_SliceTopDown::Calculate);
}

namespace {

// What a builder hands to the mesh.
struct SlicedMesh {
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<eng::Vector2> uv2;
    std::vector<uint32_t> indices;
};

eng::MeshFilter* Filter(const eng::Component* c) {
    auto* f = c->GetComponent<eng::MeshFilter>();
    if (!f) eng::Log::Error("MeshFilter not found!");
    return f;
}

// Installs a new mesh instead of editing the current one, which other objects may share. Normals
// and bounds come last because they are derived from the vertices and triangles.
void Apply(eng::MeshFilter* f, SlicedMesh m) {
    auto mesh = std::make_shared<eng::Mesh>();
    f->SetMesh(mesh);
    mesh->Clear();
    mesh->SetVertices(std::move(m.vertices));
    mesh->SetUV(std::move(m.uv));
    // Only the corner builder fills the second set of coordinates.
    if (!m.uv2.empty()) mesh->SetUV2(std::move(m.uv2));
    mesh->SetTriangles(std::move(m.indices));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
}

// A zero divisor gives 0, so a flattened object gets borders of no width and no infinite vertex
// positions.
float SafeDiv(float a, float b) { return b != 0 ? a / b : 0.0f; }

/// The products of the local scales of the object and all its parents.
Vector2 ChainScale(const eng::Transform* t) {
    // A local scale of 2 under a parent scaled by 3 counts as 6; rotations are not considered.
    Vector2 s(1, 1);
    for (; t; t = t->parent()) {
        s.x *= t->localScale().x;
        s.y *= t->localScale().y;
    }
    return s;
}

/// The displayed texture's aspect: texture scale ratio times the texture's pixel ratio.
bool TextureAspect(const eng::Component* c, bool logMissing, float& aspect) {
    auto* r = c->GetComponent<eng::Renderer>();
    eng::Material* m = r ? r->sharedMaterial() : nullptr;
    if (!m) {
        if (logMissing) eng::Log::Error("Missing material on obj: " + c->gameObject()->name());
        return false;
    }
    const Vector2 ts = m->GetTextureScale("_MainTex");
    const auto tex = m->mainTexture();
    // A material without a texture counts as square.
    const float pixels = tex ? SafeDiv(static_cast<float>(tex->width()), static_cast<float>(tex->height())) : 1.0f;
    // A 256 by 128 texture shown at scale (0.5, 1) gives 0.5 * 2 = 1.
    aspect = SafeDiv(ts.x, ts.y) * pixels;
    return true;
}

/// Three cells along y, rows from the bottom: the sides' and top-down builders' surface.
SlicedMesh VerticalSurface(float c, float margin, bool topDown) {
    // Positions use the corrected margin, texture coordinates the plain one. With c 0.5 and margin
    // 0.2 the rows lie at -0.5, -0.4, 0.4 and 0.5, while the texture is cut at 0, 0.2, 0.8 and 1.
    const float ys[4] = {-0.5f, c * margin - 0.5f, 0.5f - c * margin, 0.5f};
    const float vs[4] = {0, margin, 1 - margin, 1};
    SlicedMesh m;
    const float firstX = topDown ? -0.5f : 0.5f;
    for (float x : {firstX, -firstX})
        for (int i = 0; i < 4; ++i) {
            // Top-down numbering starts at the top left, the other at the bottom right. Each order
            // has its own index list below, and both wind clockwise with x to the right and y up,
            // so order and list must change together.
            const int row = topDown ? 3 - i : i;
            m.vertices.emplace_back(x, ys[row], 0);
            m.uv.emplace_back(x < 0 ? 0.0f : 1.0f, vs[row]);
        }
    if (topDown) m.indices = {0, 4, 1, 4, 5, 1, 1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7};
    else m.indices = {4, 1, 0, 5, 1, 4, 6, 2, 5, 2, 1, 5, 6, 3, 2, 7, 3, 6};
    return m;
}

float VerticalFactor(const eng::Component* c, float aspect) {
    // Makes the border's height follow the object's width: at aspect 2 and scale 6 by 3 the factor
    // is 0.5 * 2 = 1, so a margin of 0.2 is 0.6 units high, which is 0.2 * 6 / 2.
    const Vector2 s = ChainScale(c->transform());
    return SafeDiv(1.0f, aspect) * SafeDiv(s.x, s.y);
}

/// The vertical builders; only the sides' builder reports a missing material.
void BuildVertical(const eng::Component* c, float margin, bool topDown) {
    eng::MeshFilter* f = Filter(c);
    if (!f) return;
    float k = 1;
    if (!TextureAspect(c, !topDown, k)) return;
    Apply(f, VerticalSurface(VerticalFactor(c, k), margin, topDown));
}

}  // namespace

void MUI_setup_SliceCorners::Start() {
    // The flag is a reflected field, so a value of true set in the scene skips the build here; a
    // "Calculate" message rebuilds regardless.
    if (!calculated) Calculate();
}

void MUI_setup_SliceCorners::Calculate() {
    eng::MeshFilter* f = Filter(this);
    if (!f) return;
    calculated = true;
    const Vector3 s = transform()->localScale();
    // Dividing by the scale gives the border a fixed size: borderScale 1, marginU 0.25 and width 5
    // give 0.05 of the quad, which is 0.25 units again once scaled.
    const float a = SafeDiv(borderScale * marginU, s.x);
    const float b = SafeDiv(borderScale * marginV, s.y);
    const float xs[4] = {-0.5f, a - 0.5f, 0.5f - a, 0.5f};
    const float ys[4] = {0.5f, 0.5f - b, b - 0.5f, -0.5f};
    const float us[4] = {0, marginU, 1 - marginU, 1};
    const float vs[4] = {1, 1 - marginV, marginV, 0};
    SlicedMesh m;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            m.vertices.emplace_back(xs[col], ys[row], 0);
            m.uv.emplace_back(us[col], vs[row]);
            m.uv2.emplace_back(s.x * xs[col] / 5, s.y * ys[row] / 5);  // one pattern repeat per 5 units
        }
    // Each q is the top left vertex of a cell in the 4 by 4 grid; 3 and 7 are left out because
    // they end a row. Cell 0 becomes the triangles 0, 1, 4 and 1, 5, 4.
    for (uint32_t q : {0u, 1u, 2u, 4u, 5u, 6u, 8u, 9u, 10u})
        for (uint32_t i : {q, q + 1, q + 4, q + 1, q + 5, q + 4}) m.indices.push_back(i);
    Apply(f, std::move(m));
}

void MUI_setup_SliceSides::Start() { Calculate(); }

void MUI_setup_SliceSides::Calculate() {
    eng::MeshFilter* f = Filter(this);
    if (!f) return;
    float k = 1;
    if (!TextureAspect(this, true, k)) return;
    const Vector2 s = ChainScale(transform());
    // The inverse of the vertical case, tying border width to height: aspect 1 at scale 4 by 2
    // gives 0.5, so a margin of 0.2 takes 0.1 of the width, or 0.4 units.
    const float e = k * SafeDiv(s.y, s.x);
    const float xs[4] = {-0.5f, e * margin - 0.5f, 0.5f - e * margin, 0.5f};
    const float us[4] = {0, margin, 1 - margin, 1};
    SlicedMesh m;
    for (float y : {0.5f, -0.5f})
        for (int i = 0; i < 4; ++i) {
            m.vertices.emplace_back(xs[i], y, 0);
            m.uv.emplace_back(us[i], y > 0 ? 1.0f : 0.0f);
        }
    // Vertices 0 to 3 are the top edge and 4 to 7 the bottom one, two triangles for each of the
    // three cells.
    m.indices = {0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6};
    Apply(f, std::move(m));
}

void MUI_setup_SliceSides_Vertical::Start() { Calculate(); }

void MUI_setup_SliceSides_Vertical::Calculate() { BuildVertical(this, margin, false); }

void MUI_setup_SliceTopDown::Start() { Calculate(); }

// Without a material this returns quietly and the current mesh stays in place.
void MUI_setup_SliceTopDown::Calculate() { BuildVertical(this, margin, true); }
