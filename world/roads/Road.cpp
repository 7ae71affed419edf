/*
 * Turns a SplineCurve into a road mesh. BuildRoadMesh first picks the low-lying segments and has a
 * bridge placed on each, then lays rows of four vertices over the ground and passes the result on
 * to the mesh filter, the collider and the tree planting. The shared base reaches Road and House
 * through virtual methods for ground probes and bridges. The curve has to be calculated and the
 * widths set before the build runs; Road sets its widths in Start.
 */
#include "world/roads/Road.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "forces/AIPilot.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "world/forest/ForestGenerator.h"
#include "world/roads/Bridge.h"
#include "world/roads/RoadManager.h"
#include "world/roads/SplineCurve.h"

using namespace eng;

ZEL_REGISTER(RoadStrip) {
    r.Field("width", &RoadStrip::width);
    r.Field("sideWidth", &RoadStrip::sideWidth);
    r.Field("createTangent", &RoadStrip::createTangent);
    r.Field("createPhysics", &RoadStrip::createPhysics);
    r.Field("mapMaterial", &RoadStrip::mapMaterial);
    r.Message("BuildRoadMesh", &RoadStrip::BuildRoadMesh);
}

ZEL_REGISTER(Road) {}

ZEL_REGISTER(House) {
    r.Field("uMul", &House::uMul);
    r.Field("wall", &House::wall);
    r.Field("bridgeType", &House::bridgeType);
}

// The ray starts at height 2000 and is 2000 long, so ground below height 0 is out of reach and
// reads as 0. On a miss lastNormal keeps the normal of an earlier hit.
float RoadStrip::GroundHeight(const Vector3& p, Vector3& lastNormal) {
    RaycastHit hit;
    if (Physics::Raycast(Vector3(p.x, 2000, p.z), Vector3::down, hit, 2000, AIPilot::groundLayerMask)) {
        lastNormal = hit.normal;
        return hit.point.y;
    }
    return 0;
}

// Probes the straight line between the segment's ends at 50 %, then at 35 and 65 %; one reading
// under 0.6 is enough for a bridge. The last segment never becomes one.
bool RoadStrip::IsBridge(int i) {
    if (i > spline->SegmentsNum() - 2) return false;
    const Vector3 a = spline->pos[i], b = spline->pos[i + 1];
    if (Probe((a + b) * 0.5f) < 0.6f) return true;
    return std::min(Probe(a * 0.35f + b * 0.65f), Probe(a * 0.65f + b * 0.35f)) < 0.6f;
}

void RoadStrip::BuildRoadMesh() {
    spline = GetComponent<SplineCurve>();
    if (!spline || spline->SegmentsNum() < 1) {
        Log::Error("Road without a curve: " + gameObject()->name());
        return;
    }
    const int segs = spline->SegmentsNum();
    bridgeSegment.assign(segs, false);
    // Every segment gets at least one row, so the list holds every row and vehicles drive the whole road.
    vert = 0;
    for (int i = 0; i < segs; ++i) {
        if (IsBridge(i)) {
            spline->MakeBridge(i);
            bridgeSegment[i] = true;
            BuildBridge(i);
        }
    }
    // Counted after the bridge pass, because a bridge takes one row whatever its length: segments
    // with 3 sectors, a bridge and 0 sectors give 3 + 1 + 1 rows, so vert is 20.
    for (int i = 0; i < segs; ++i) vert += 4 * (bridgeSegment[i] ? 1 : std::max(spline->Sectors(i), 1));

    vertices.assign(vert, Vector3::zero);
    norm.assign(vert, Vector3::up);
    uv.assign(vert, Vector2::zero);
    colors.assign(vert, Color(1, 1, 1, 1));
    bridge.assign(vert, false);

    const float B = width / 2, C = B + sideWidth;
    int row = 0;
    float length = 0, prevH = 0;
    Vector3 prevC;
    bool prevBridge = false;
    for (int i = 0; i < segs && row * 4 < vert; ++i) {
        const int e = bridgeSegment[i] ? 1 : spline->Sectors(i);
        const int rows = std::max(e, 1);
        for (int k = 0; k < rows && row * 4 < vert; ++k, ++row) {
            // t stops short of 1, since a segment's end is row 0 of the next one; 4 rows sit at 0,
            // 0.25, 0.5 and 0.75.
            const float t = static_cast<float>(k) / rows;
            const int v = row * 4;
            const bool isBridge = bridgeSegment[i];
            for (int j = 0; j < 4; ++j) bridge[v + j] = isBridge;
            const Vector3 c = spline->GetPoint(i, t);
            const Vector3 s = SplineCurve::Rotate90L(spline->GetDirection(i, t));
            Vector3 p[4] = {c - s * C, c - s * B, c + s * B, c + s * C};
            const float w = 0.45f / rows;
            const Vector3 ahead = t < 1 - w ? spline->GetPoint(i, t + w) : c;
            const Vector3 behind = t > w ? spline->GetPoint(i, t - w) : c;
            float g[4];
            g[0] = Probe(p[0]);
            // Every probe that hits overwrites the shared last normal, so the outer normals are
            // read straight after the probes of p[0] and p[3].
            norm[v] = ProbeNormal();
            g[1] = Probe(p[1]);
            g[2] = Probe(p[2]);
            g[3] = Probe(p[3]);
            norm[v + 3] = ProbeNormal();
            norm[v + 1] = norm[v + 2] = Vector3::up;
            float H;
            // The row after a bridge lies where the span ends, so it takes over the deck height
            // and the road leaves the bridge level.
            if (row > 0 && prevBridge) {
                H = prevH;
            } else if (isBridge) {
                H = Bridge::kDeckHeight;
            } else {
                H = std::max(g[1], g[2]) + 0.5f;
                // Ground between two rows may rise above both carriageway edges, so the centre
                // line is also probed almost half a row ahead and behind. Edges at 10 and 11 give
                // H = 11.5; ground at 14 ahead gives A = 14.5 and lifts H to 16.5.
                const float A = std::max(Probe(ahead), Probe(behind)) + 0.5f;
                if (H < A) H = A + 2;
            }
            vertices[v] = Vector3(p[0].x, g[0], p[0].z);
            vertices[v + 1] = Vector3(p[1].x, H, p[1].z);
            vertices[v + 2] = Vector3(p[2].x, H, p[2].z);
            vertices[v + 3] = Vector3(p[3].x, g[3], p[3].z);
            // Measured in full strip widths, so the texture keeps its proportions on any road:
            // with C = 10, u grows by 1 every 20 m.
            if (row > 0) length += Vector3::Distance(c, prevC) / (2 * C);
            static constexpr float kV[4] = {1, 0.75f, 0.25f, 0};
            for (int j = 0; j < 4; ++j) uv[v + j] = Vector2(length, kV[j]);
            colors[v] = colors[v + 3] = Color(1, 1, 1, 0);
            // Alpha follows the height of the bank: 6 m gives 0.5, and anything under 2.4 m stays
            // at 0.2.
            colors[v + 1] = colors[v + 2] = Color(1, 1, 1, std::clamp(std::fabs(g[0] - H) / 12, 0.2f, 1.0f));
            prevC = c;
            prevH = H;
            prevBridge = isBridge;
        }
    }
    if (row > 0) {
        colors[1].a = colors[2].a = 0;
        colors[(row - 1) * 4 + 1].a = colors[(row - 1) * 4 + 2].a = 0;
    }
    triangles.clear();
    triangles.reserve(static_cast<size_t>(std::max(row - 1, 0)) * 18);
    static constexpr uint32_t kQuad[18] = {0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6};
    for (int k = 0; k + 1 < row; ++k) {
        // The stretch from a bridge row to the next row gets no faces; it is left to the bridge
        // object.
        if (bridge[k * 4]) continue;
        for (uint32_t q : kQuad) triangles.push_back(static_cast<uint32_t>(k * 4) + q);
    }
    trianglesCount = static_cast<int>(triangles.size());
    // Runs before the collider update, which shares the mesh made here.
    UpdateMesh();
    UpdateMeshCollider();
    PlantTrees();
}

void RoadStrip::UpdateMesh() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) {
        Log::Error("MeshFilter not found!");
        return;
    }
    mesh = std::make_shared<Mesh>();
    mesh->SetName(gameObject()->name());
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetNormals(norm);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    filter->SetMesh(mesh);
    if (createTangent) gameObject()->SendMessage("CreateTangent", RecordRef::Of(*mesh));
}

void RoadStrip::UpdateMeshCollider() {
    if (!createPhysics) return;
    auto* collider = GetComponent<MeshCollider>();
    if (!collider) {
        Log::Error("MeshCollider not found!");
        return;
    }
    if (mesh) collider->SetSharedMesh(mesh);
}

// Needs the finished vertices. Each pair of neighbouring rows asks for one tree, on outer vertex 0
// or 3, within the first 80 % of the way to the next row.
void RoadStrip::PlantTrees() {
    const int rows = vert / 4;
    for (int k = 0; k + 1 < rows; ++k) {
        const int side = Random::Range(0, 2) == 0 ? 0 : 3;
        const float f = Random::Range(0.0f, 0.8f);
        const Vector3 a = vertices[k * 4 + side], b = vertices[(k + 1) * 4 + side];
        ForestGenerator::AddTree(a + (b - a) * f);
    }
}

float RoadStrip::DistanceToRoad(const Vector3& p) const {
    // Squared distances are compared, and 81000000 is 9000 squared. A curve without segments
    // leaves that value, so RoadManager, which stops at 6000, passes the road over.
    float best = 81000000;
    const SplineCurve* curve = spline ? spline : GetComponent<SplineCurve>();
    if (!curve) return std::sqrt(best);
    static constexpr float kT[4] = {0, 0.25f, 0.5f, 0.75f};
    for (int i = 0; i < curve->SegmentsNum(); ++i)
        for (float t : kT) {
            const Vector3 q = curve->GetPoint(i, t);
            const float dx = q.x - p.x, dz = q.z - p.z;
            const float d = dx * dx + dz * dz;
            // The squared distance loses its fraction, so a sample closer than 1 m counts as 0.
            if (d < best) best = std::trunc(d);
        }
    return std::sqrt(best);
}

void RoadStrip::SwitchMaterial() {
    Log::Info("Road SwitchMaterial");
    if (!r) return;
    if (r->sharedMaterial() == myMaterial.get())
        r->SetSharedMaterial(mapMaterial);
    else
        r->SetSharedMaterial(myMaterial);
}

void Road::Awake() { r = GetComponent<Renderer>(); }

void Road::Start() {
    if (!r) r = GetComponent<Renderer>();
    if (r)
        if (auto m = MissionGenerator::GetRoadMaterial()) r->SetSharedMaterial(m);
    bridgePrefab = MissionGenerator::GetBridgePrefab();
    sideWidth = 5;
    width = MissionGenerator::train ? 6.0f : 10.0f;
    // Read after the mission's material is set, so that SwitchMaterial returns to that one.
    if (r && !r->sharedMaterials().empty()) myMaterial = r->sharedMaterials()[0];
    RoadManager::Add(this);
}

namespace {

Bridge* PlaceBridge(const std::shared_ptr<Template>& tpl, const Vector3& a, Transform* parent) {
    if (!tpl) return nullptr;
    GameObject* go = tpl->Instantiate(Vector3(a.x, 25, a.z), Quaternion::identity, parent);
    return go ? go->GetComponent<Bridge>() : nullptr;
}

}  // namespace

void Road::BuildBridge(int i) {
    const Vector3 a = spline->pos[i], b = spline->pos[i + 1];
    Transform* parent = Location::instance ? Location::instance->transform() : nullptr;
    if (Bridge* br = PlaceBridge(bridgePrefab, a, parent)) br->Generate(Vector3(a.x, 25, a.z), Vector3(b.x, 25, b.z));
}

void House::Start() {
    r = GetComponent<Renderer>();
    if (r && !r->sharedMaterials().empty()) myMaterial = r->sharedMaterials()[0];
}

void House::BuildBridge(int i) {
    const Vector3 a = spline->pos[i], b = spline->pos[i + 1];
    // The enum's number is part of the asset path: steelTrain loads Bridge_1, so renumbering the
    // enum changes which bridge appears.
    auto tpl = Template::Load("BRIDGES/Bridge_" + std::to_string(static_cast<int>(bridgeType)));
    if (Bridge* br = PlaceBridge(tpl, a, nullptr)) br->Generate(Vector3(a.x, 25, a.z), Vector3(b.x, 25, b.z));
}
