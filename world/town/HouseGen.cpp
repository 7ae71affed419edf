/*
 * Builds one mesh for a row of houses along its marker points, then stamps the row into the shadow
 * map. Start runs a routine that waits a frame, draws sizes and textures if asked to, calls Init
 * and stamps the shadows three frames later. Init turns the markers along the line, reads the
 * geometry back from their transforms, fills the vertex and index arrays and passes them to
 * UpdateMesh. During Init the markers' local scale carries depth and height, so it must not be
 * changed in between.
 */
#include "world/town/HouseGen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "missions/Mission.h"
#include "world/lighting/Lightmap.h"
#include "world/roads/SplineCurve.h"

using namespace eng;

// roofTex and roofColor need no field here, because Init overwrites both.
ZEL_REGISTER(HouseGen) {
    r.Field("randomizeOnStart", &HouseGen::randomizeOnStart);
    r.Field("W", &HouseGen::W);
    r.Field("H", &HouseGen::H);
    r.Field("roofH", &HouseGen::roofH);
    r.Field("roofOffsetZ", &HouseGen::roofOffsetZ);
    r.Field("sideTex", &HouseGen::sideTex);
    r.Field("wallTex", &HouseGen::wallTex);
    r.Field("createTangent", &HouseGen::createTangent);
    r.Field("points", &HouseGen::points);
}

namespace {

// Degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90, which fits the yaw that
// Init passes to Quaternion::Euler.
float Heading(const Vector3& d) { return std::atan2(d.x, d.z) * Mathf::Rad2Deg; }

float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

Vector3 HouseGen::RotateL(const Vector3& v) { return SplineCurve::Rotate90L(v); }

void HouseGen::Start() { StartRoutine(StartUp()); }

Routine HouseGen::StartUp() {
    co_await WaitFrames(1);
    if (randomizeOnStart) Randomize();
    // Replaces the roof height Randomize may just have drawn, so a building started this way has a
    // flat roof; a direct call of Init keeps roofH.
    roofH = 0;
    Init();
    co_await WaitFrames(3);
    GenerateShadows();
}

void HouseGen::Randomize() {
    H = Random::Range(8, 18);
    // Integer division: H is 8 to 17, so H / 8 adds 1 or 2 and W ends up between 9 and 13.
    W = Random::Range(0, 4) + H / 8 + 8;
    roofH = static_cast<int>(Random::Range(2.0f, 4.0f));
    roofOffsetZ = 3.0f * Random::Range(0, 2);
    sideTex = Random::Range(0, 4);
    const size_t n = points.size();
    wallTex.assign(n, 0);
    roofTex.assign(n, 0);
    roofColor.assign(n, Color(1, 1, 1, 1));
    for (size_t i = 0; i < n; ++i) wallTex[i] = Random::Range(0, 12);
}

void HouseGen::RandomizeLow() {
    // Supplies textures and roof offset; height and width are then drawn again, giving H 8 or 9
    // and W 9 to 12. StartUp draws over these values while randomizeOnStart is set.
    Randomize();
    H = Random::Range(8, 10);
    W = Random::Range(0, 4) + H / 8 + 8;
}

void HouseGen::Init() {
    std::vector<Transform*> pts;
    // Dead handles drop out, so n and the arrays indexed by point count live markers. With fewer
    // than two the method returns before touching the old mesh.
    for (const auto& p : points)
        if (GameObject* go = p.get()) pts.push_back(go->transform());
    const int n = static_cast<int>(pts.size());
    if (n < 2) return;
    wallTex.resize(n, 0);
    roofTex.assign(n, 4);
    roofColor.assign(n, Color(1, 1, 1, 1));
    for (Transform* t : pts) {
        Vector3 p = t->localPosition();
        t->SetLocalPosition(Vector3(p.x, 0, p.z));
        // Scratch storage: x becomes the depth D and y the wall height Hh further down, after the
        // corners have adjusted x.
        t->SetLocalScale(Vector3(static_cast<float>(W), static_cast<float>(H), 1));
        if (Mission::on) t->gameObject()->SetActive(false);
    }
    auto face = [](Transform* t, float heading) { t->SetLocalRotation(Quaternion::Euler(0, heading, 0)); };
    face(pts[0], Heading(pts[1]->localPosition() - pts[0]->localPosition()));
    face(pts[n - 1], Heading(pts[n - 1]->localPosition() - pts[n - 2]->localPosition()));
    for (int k = 1; k + 1 < n; ++k) {
        const float h1 = Heading(pts[k + 1]->localPosition() - pts[k]->localPosition());
        const float h2 = Heading(pts[k - 1]->localPosition() - pts[k]->localPosition());
        // The angle may come out half a turn round, because headings wrap: a straight run with h1
        // = 0 and h2 = 180 gives h = 180. The cosine below is then -1, so D turns negative while R
        // points the opposite way, and R * D stays the same. F does flip, but it is used at the
        // two end points only.
        const float h = (h1 + h2 + 180) / 2;
        face(pts[k], h);
        // A mitre, so the building keeps its depth at the corner.
        Vector3 s = pts[k]->localScale();
        // At a right-angled corner h is 45 or 135 degrees off the wall, so a depth of 10 becomes
        // 14.1 in size.
        s.x /= std::cos((h1 - h) * Mathf::Deg2Rad);
        pts[k]->SetLocalScale(s);
    }
    std::vector<Vector3> P(n), R(n), F(n);
    std::vector<float> D(n), Hh(n);
    for (int i = 0; i < n; ++i) {
        P[i] = pts[i]->localPosition();
        R[i] = pts[i]->localRotation() * Vector3::right;
        F[i] = pts[i]->localRotation() * Vector3::forward;
        D[i] = pts[i]->localScale().x;
        Hh[i] = pts[i]->localScale().y;
    }
    const Vector3 up = Vector3::up;
    const float rh = static_cast<float>(roofH);
    // Two gables of 7 vertices plus 16 for each of the n - 1 segments make 16n - 2; the indices
    // are 2 · 9 + 24 · (n - 1) = 24n - 6.
    vertices.assign(16 * n - 2, Vector3::zero);
    uv.assign(16 * n - 2, Vector2::zero);
    colors.assign(16 * n - 2, Color(1, 1, 1, 1));
    triangles.assign(24 * n - 6, 0);

    // Gable ends.
    auto gable = [&](int base, int i, float out, const uint32_t* pattern, int firstIndex) {
        vertices[base] = P[i];
        vertices[base + 1] = P[i] - R[i] * D[i];
        vertices[base + 2] = vertices[base] + up * Hh[i];
        vertices[base + 3] = vertices[base + 1] + up * Hh[i];
        // The peak sits half the depth back and moves along the row by out, inwards at both ends,
        // which slopes the end triangle like a hipped roof.
        vertices[base + 4] = P[i] + up * (Hh[i] + rh) - R[i] * (D[i] / 2) + F[i] * out;
        // The wall's top corners are repeated so the end triangle can have its own texture
        // coordinates and colours.
        vertices[base + 5] = vertices[base + 2];
        vertices[base + 6] = vertices[base + 3];
        for (int j = 0; j < 9; ++j) triangles[firstIndex + j] = pattern[j] + base;
        const float c = sideTex * 0.25f;
        uv[base] = Vector2(c, 0.59375f);
        uv[base + 1] = Vector2(c + 0.25f, 0.59375f);
        uv[base + 2] = Vector2(c, 0.6875f);
        uv[base + 3] = Vector2(c + 0.25f, 0.6875f);
        // A sloped end takes the roof strip and roof colour; an upright one continues the side
        // wall's texture.
        if (roofOffsetZ != 0) {
            const float t = roofTex[i] * 0.0625f + 0.6875f;
            uv[base + 4] = Vector2(0.165f, t + 0.0625f);
            uv[base + 5] = Vector2(0.33f, t);
            uv[base + 6] = Vector2(0, t);
            const Color rc = roofColor[i];
            colors[base + 4] = Color::Lerp(rc, Color(1, 1, 1, 1), rc.a);
            colors[base + 5] = colors[base + 6] = rc;
        } else {
            uv[base + 4] = uv[base + 2] + Vector2(0.125f, -0.015625f);
            uv[base + 5] = uv[base + 2];
            uv[base + 6] = uv[base + 3];
        }
    };
    gable(0, 0, roofOffsetZ, sideTrianglesR, 0);
    // The mirrored index pattern and negative offset make this end face away from the row as the
    // first one does.
    gable(7, n - 1, -roofOffsetZ, sideTrianglesL, 9);

    for (int l = 0; l + 1 < n; ++l) {
        const int A = l, B = l + 1, k = 14 + 16 * l;
        // The ridge has to stop at the gable's peak, so the first and last points shift it by the
        // same offset.
        const Vector3 OA = l == 0 ? F[A] * roofOffsetZ : Vector3::zero;
        const Vector3 OB = B == n - 1 ? F[B] * -roofOffsetZ : Vector3::zero;
        Vector3* v = &vertices[k];
        v[0] = P[A];
        v[1] = P[B];
        v[2] = P[A] + up * Hh[A];
        v[3] = P[B] + up * Hh[B];
        v[4] = v[2];
        v[5] = v[3];
        v[6] = OA + P[A] + up * (Hh[A] + rh) - R[A] * (D[A] / 2);
        v[7] = OB + P[B] + up * (Hh[B] + rh) - R[B] * (D[B] / 2);
        v[8] = v[6];
        v[9] = v[7];
        v[10] = P[A] - R[A] * D[A] + up * Hh[A];
        v[11] = P[B] - R[B] * D[B] + up * Hh[B];
        v[12] = v[10];
        v[13] = v[11];
        v[14] = P[A] - R[A] * D[A];
        v[15] = P[B] - R[B] * D[B];
        int ti = 18 + 24 * l;
        // Four quads follow each other in v: front wall, front roof half, back roof half, back
        // wall. Each keeps its own vertices, so normals are not smoothed across the edges between
        // them.
        for (int q : {k, k + 4, k + 8, k + 12})
            for (int o : {0, 2, 1, 1, 2, 3}) triangles[ti++] = static_cast<uint32_t>(q + o);

        Vector2* u = &uv[k];
        // Whole bays of 5 units, at least one: a wall of 23 gets 4 bays, so u advances by 0.5 and
        // each bay stretches to 5.75.
        const int q5 = std::max(static_cast<int>(HorizontalDistance(v[0], v[1]) / 5), 1);
        const int c = wallTex[A];
        const float ulo = (c % 2) * 0.5f;
        // Textures 0 and 1 share a row 0.125 high; the others lie in pairs above it, 0.09375 high.
        // Number 11 spans 0.5 to 0.59375, where the gable textures begin.
        const float vlo = c < 2 ? 0 : ((c - 2) / 2) * 0.09375f + 0.125f;
        const float vhi = c < 2 ? vlo + 0.125f : vlo + 0.09375f;
        const float uhi = ulo + q5 * 0.125f;
        u[0] = Vector2(ulo, vlo);
        u[1] = Vector2(uhi, vlo);
        u[2] = Vector2(ulo, vhi);
        u[3] = Vector2(uhi, vhi);
        // Mitred corners make the back wall longer or shorter than the front, so its bays are
        // counted separately.
        const int m5 = std::max(static_cast<int>(HorizontalDistance(v[14], v[15]) / 5), 1);
        const float ub = m5 * 0.125f;
        u[14] = Vector2(0, 0.125f);
        u[15] = Vector2(ub, 0.125f);
        u[12] = Vector2(0, 0.21875f);
        u[13] = Vector2(ub, 0.21875f);
        const float t = roofTex[A] * 0.0625f + 0.6875f;
        const float b = q5 * 0.25f;
        u[4] = Vector2(0, t);
        u[5] = Vector2(b, t);
        const Vector3 eave = v[5] - v[4];
        const Vector3 s = SplineCurve::Rotate90L(Vector3(eave.x, 0, eave.z).normalized());
        const Vector3 m1 = v[4] + s * (W / 2.0f);
        const Vector3 m2 = m1 + eave;
        // A mitre or roof offset moves the ridge ends away from the points square to the eave.
        // Dividing by 20 turns that distance into u at the roof's rate of 0.25 per 5 units.
        const float za = HorizontalDistance(m1, v[6]) / 20, ze = HorizontalDistance(m2, v[7]) / 20;
        u[6] = Vector2(za, t + 0.0625f);
        u[7] = Vector2(b - ze, t + 0.0625f);
        u[8] = u[6];
        u[9] = u[7];
        u[10] = l == 0 ? u[4] : u[4] + Vector2(2 * za, 0);
        const bool last = B == n - 1 && l != 0;
        u[11] = last ? u[5] : u[5] - Vector2(2 * ze, 0);
        const Color rc = roofColor[A];
        for (int j : {4, 5, 10, 11}) colors[k + j] = rc;
        for (int j : {6, 7, 8, 9}) colors[k + j] = Color::Lerp(rc, Color(1, 1, 1, 1), rc.a);
    }
    for (Transform* t : pts) t->SetLocalScale(Vector3(3, 3, 3));
    UpdateMesh();
}

void HouseGen::UpdateMesh() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) {
        Log::Error("MeshFilter not found!");
        return;
    }
    // A new mesh each time, so one handed out earlier is not altered.
    mesh = std::make_shared<Mesh>();
    mesh->SetName(gameObject()->name());
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    filter->SetMesh(mesh);
    if (createTangent) gameObject()->SendMessage("CreateTangent", RecordRef::Of(*mesh));
}

void HouseGen::GenerateShadows() {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        GameObject* a = points[i].get();
        GameObject* b = points[i + 1].get();
        if (!a || !b) continue;
        const Vector3 pa = a->transform()->position(), pb = b->transform()->position();
        // Stamps run from 0 to 0.9 of the segment; the joint at its end is covered by the next
        // segment's first stamp.
        for (int f = 0; f < 10; ++f) Lightmap::AddShadowHouse(pa + (pb - pa) * (f * 0.1f));
    }
    if (Lightmap::rt) Lightmap::Apply();
}
