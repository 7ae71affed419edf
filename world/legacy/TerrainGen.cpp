/*
 * Samples a heightmap on a regular grid and builds a mesh, its vertex colours and its collider
 * from it. Init fills the vertex arrays and triangles, then UpdateMesh uploads them and has
 * GenerateRockOnSlopes paint the colours, level the ground at or below zero and plant trees, and
 * UpdateMeshCollider shares the finished mesh. The arrays stay in the component and are edited in
 * place between these steps, so the order matters. Separately, GenCircle and GenCircleOld lay out
 * copies of a template object under a new anchor.
 */
#include "world/legacy/TerrainGen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "world/forest/ForestGenerator.h"
#include "world/terrain/TerrainHeight.h"

using namespace eng;

ZEL_REGISTER(TerrainGen) {
    r.Field("squares", &TerrainGen::squares);
    r.Field("size", &TerrainGen::size);
    r.Field("isWater", &TerrainGen::isWater);
    r.Field("scaleHM", &TerrainGen::scaleHM);
    r.Field("offsetHM", &TerrainGen::offsetHM);
    r.Field("createTangent", &TerrainGen::createTangent);
    r.Field("hmap", &TerrainGen::hmap);
    r.Field("forestMap", &TerrainGen::forestMap);
    r.Field("forestR", &TerrainGen::forestR);
    r.Field("forestG", &TerrainGen::forestG);
    r.Field("forestB", &TerrainGen::forestB);
    r.Field("spread", &TerrainGen::spread);
    r.Field("spreadCircle", &TerrainGen::spreadCircle);
    r.Field("template", &TerrainGen::templateObject);
    r.Field("anchor", &TerrainGen::anchor);
}

float TerrainGen::Spread(float f) const { return !spread.keys().empty() ? spread.Evaluate(f) : f; }

void TerrainGen::Init() {
    scale = TerrainHeight::InitHValues();
    // At least one square keeps the divisions by squares valid, and the upper limit bounds the
    // arrays.
    squares = std::clamp(squares, 1, 1000);
    const int V = squares + 1;
    vert = V;
    realSize = size * squares;
    trianglesCount = 2 * squares * squares;
    vertices.assign(V * V, Vector3::zero);
    verticesY.assign(V * V, 0);
    uv.assign(V * V, Vector2::zero);
    colors.assign(V * V, Color(0, 1, 0, 0));
    // Centres the sampled window in the map: a scaleHM of 0.5 gives o = 0.25, so u runs from 0.25
    // to 0.75 before the offset.
    const float o = (1 - scaleHM) / 2;
    for (int i = 0; i < V; ++i)
        for (int j = 0; j < V; ++j) {
            const float b = Spread(static_cast<float>(i) / squares), c = Spread(static_cast<float>(j) / squares);
            const float u = o + offsetHM.x + b * scaleHM, v = o + offsetHM.y + c * scaleHM;
            const Color hm = hmap ? hmap->GetPixelBilinear(u, v) : Color(0, 0, 0, 0);
            const Color fm = forestMap ? forestMap->GetPixelBilinear(u, v) : Color(0, 0, 0, 0);
            float h = hm.r * scale.x + hm.g * scale.y + hm.b * scale.z;
            if (isWater) h -= 4;
            // Vertices lie row by row, with i along x and j along z, so k + 1 is the next in x and
            // k + V the next in z. The triangles and the neighbour tests rely on this.
            const int k = i + j * V;
            vertices[k] = Vector3(b * realSize - realSize / 2, h, c * realSize - realSize / 2);
            // The height clamped at zero serves only to choose the diagonals below, so depth under
            // zero does not affect the choice.
            verticesY[k] = std::max(h, 0.0f);
            uv[k] = Vector2((b - 0.5f) * 15.4f, (c - 0.5f) * 15.4f);
            float f = fm.r * forestR + fm.g * forestG + fm.b * forestB;
            // No forest on ground lower than 5 or where the weighted map colour is negative.
            f = (f < 0 || h < 5) ? 0 : std::min(f, 1.0f);
            // Blue carries the forest density until GenerateRockOnSlopes reads it. Alpha rises
            // with height: -4 gives 0, 6 gives 0.5, and 16 or more gives 1.
            colors[k] = Color(0, 1, f, std::min((h + 4) / 20, 1.0f));
        }
    triangles.clear();
    triangles.reserve(static_cast<size_t>(trianglesCount) * 3);
    for (int j = 0; j < squares; ++j)
        for (int i = 0; i < squares; ++i) {
            const uint32_t k = i + j * V, k1 = k + 1, kv = k + V, kv1 = k + V + 1;
            // Cuts the square along the diagonal with the smaller height difference. With k at 0,
            // k1 and kv at 5 and kv1 at 10, the differences are 10 and 0, so the cut runs from k1
            // to kv.
            if (std::fabs(verticesY[k] - verticesY[kv1]) > std::fabs(verticesY[k1] - verticesY[kv]))
                triangles.insert(triangles.end(), {k, kv, k1, kv, kv1, k1});
            else
                triangles.insert(triangles.end(), {k, kv, kv1, k, kv1, k1});
        }
    UpdateMesh();
    UpdateMeshCollider();
}

void TerrainGen::UpdateMesh() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) {
        Log::Error("MeshFilter not found!");
        return;
    }
    mesh = std::make_shared<Mesh>();
    mesh->SetName("Terrain");
    filter->SetMesh(mesh);
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    // The normals must exist before GenerateRockOnSlopes, which reads them to find steep ground.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    GenerateRockOnSlopes();
    if (createTangent) gameObject()->SendMessage("CreateTangent", RecordRef::Of(*mesh));
}

void TerrainGen::GenerateRockOnSlopes() {
    rockOnSlope = 0.82f;
    const int V = vert;
    // The normals are edited in this array and written back at the end together with the vertices
    // and colours.
    std::vector<Vector3> normals = mesh->normals();
    for (int i = 0; i < V; ++i)
        for (int j = 0; j < V; ++j) {
            const int k = i + j * V;
            Color& c = colors[k];
            c.g = Random::Range(0.0f, 0.1f);
            // A normal's y falls as the slope steepens, so values under 0.82 count as rock. Rock
            // is tested first, which keeps trees off steep ground however dense the forest map is.
            if (normals[k].y < rockOnSlope && vertices[k].y > 0) {
                c.r = 1;
                c.g = 0;
            } else if (c.b > 0.3f) {
                ForestGenerator::AddTreesAroundPos(vertices[k], c.b > 0.8f);
                c.r = 0;
                c.g = 1;
            } else if (c.b > 0) {
                // Forest too thin to plant is erased from the colour as well.
                c.b = 0;
            }
        }
    // The border is left out because each vertex here needs all four neighbours.
    for (int i = 1; i + 1 < V; ++i)
        for (int j = 1; j + 1 < V; ++j) {
            const int k = i + j * V;
            const bool wetNeighbourAbove = vertices[k - 1].y > 0 || vertices[k + 1].y > 0 ||
                                           vertices[k - V].y > 0 || vertices[k + V].y > 0;
            if (vertices[k].y <= 0) {
                // Levelling in place does not disturb later neighbour tests: a vertex set to 0
                // still counts as not above zero.
                vertices[k].y = 0;
                normals[k] = Vector3::up;
                if (wetNeighbourAbove) {
                    colors[k].a = 0.1f;
                    colors[k].g = 1;
                } else {
                    colors[k].g = 0.1f;
                }
            } else if (vertices[k - 1].y <= 0 || vertices[k + 1].y <= 0 || vertices[k - V].y <= 0 ||
                       vertices[k + V].y <= 0) {
                colors[k].g = 1;
            }
        }
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetColors(colors);
    mesh->RecalculateBounds();
}

void TerrainGen::UpdateMeshCollider() {
    auto* collider = GetComponent<MeshCollider>();
    if (!collider) {
        Log::Error("MeshCollider not found!");
        return;
    }
    if (mesh) collider->SetSharedMesh(mesh);
}

// Makes a copy of the template as the parent for a layout; null when there is no template, and the
// callers then stop. The template itself is moved too.
GameObject* TerrainGen::NewAnchor() {
    GameObject* tpl = templateObject.get();
    if (!tpl) return nullptr;
    tpl->transform()->SetPosition(Vector3(0, 100, 0));
    GameObject* a = GameObject::Instantiate(tpl);
    anchor = Handle<GameObject>(a);
    return a;
}

void TerrainGen::GenCircle() {
    GameObject* a = NewAnchor();
    if (!a) return;
    float heading = 0, dist = 55;
    int count = 0;
    for (int i = 10; i < 2010; ++i) {
        // The angle step shrinks as the radius grows, so neighbours stay about 79 units apart
        // along the spiral: at i = 100 the step is 9 degrees and the radius 505.
        heading = std::fmod(heading + 900.0f / i, 360.0f);
        const Vector3 at(std::sin(heading * Mathf::Deg2Rad) * dist, 100, std::cos(heading * Mathf::Deg2Rad) * dist);
        GameObject* c = GameObject::Instantiate(templateObject.get(), at, Quaternion::Euler(0, heading, 0));
        c->transform()->SetParent(a->transform());
        dist += 5;
        ++count;
    }
    Log::Info(std::to_string(count));
}

void TerrainGen::GenCircleOld() {
    GameObject* a = NewAnchor();
    if (!a) return;
    int count = 0;
    for (int i = 0; i < 30; ++i) {
        const float radius = std::trunc(spreadCircle.Evaluate(i / 30.0f) * 8500);
        // Ring 0 gets one copy and ring i gets 4 * i, which makes 1741 copies over the 30 rings.
        const int n = std::max(1, 4 * i);
        for (int k = 0; k < n; ++k) {
            const float heading = 360.0f * k / n;
            const Vector3 at(std::sin(heading * Mathf::Deg2Rad) * radius, 100,
                             std::cos(heading * Mathf::Deg2Rad) * radius);
            GameObject* c = GameObject::Instantiate(templateObject.get(), at, Quaternion::Euler(0, heading, 0));
            c->transform()->SetParent(a->transform());
            ++count;
        }
    }
    Log::Info(std::to_string(count));
}
