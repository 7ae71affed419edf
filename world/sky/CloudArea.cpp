/*
 * Scatters cloud sprites around the origin and keeps them drawn from far to near as the viewer
 * moves. CreateInt places the clouds and builds one mesh; Update then starts a sort at intervals,
 * and UpdateSort rewrites the triangle list when the order has changed. Vertices stay where they
 * are, since sorting only reorders the segments and each remembers its own vertices. The routines
 * share the sorting flag, which lets one sort run at a time, and the build counter, which ends a
 * sort overtaken by a rebuild.
 */
#include "world/sky/CloudArea.h"

#include <algorithm>
#include <utility>

#include "editor/EditorCamera.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "forces/AIPilot.h"
#include "world/render/GraphicQuality.h"

using namespace eng;

ZEL_REGISTER(CloudArea) { r.Field("spread", &CloudArea::spread); }
ZEL_REGISTER(Cloud) {}
ZEL_REGISTER(CloudSystem) {}

const std::array<Color, 4> kCloudCornerColors{Color(1, 0.5f, 1, 1), Color(0.7f, 0.5f, 0, 0),
                                              Color(0.9f, 0, 0.5f, 0.65f), Color(0.9f, 1, 0.5f, 0.65f)};

std::shared_ptr<Mesh> CloudLayerMesh(Component& layer, const char* name) {
    auto* filter = layer.GetComponent<MeshFilter>();
    if (filter && filter->sharedMesh()) {
        filter->sharedMeshPtr()->Clear();
        return filter->sharedMeshPtr();
    }
    auto m = std::make_shared<Mesh>();
    m->SetName(name);
    if (filter) filter->SetSharedMesh(m);
    return m;
}

void CloudArea::Awake() {
    instance = Handle<CloudArea>(this);
    time = Time::time() + 1;
}

// Hiding the layer stops its routines; a sort cut off that way must not block later ones.
void CloudArea::OnDisable() { sorting = false; }

void CloudArea::OnDestroy() {
    // A newer layer may have taken over the handle in its Awake, so only the current holder clears
    // it.
    if (instance.get() == this) instance = {};
}

void CloudArea::Create(int32_t count) {
    CloudArea* c = instance.get();
    if (!c) return;
    if (count <= 0) {
        Hide();
        return;
    }
    c->CreateInt(std::max(count, 5));
}

void CloudArea::Hide() {
    if (CloudArea* c = instance.get()) c->gameObject()->SetActive(false);
}

Vector3 CloudArea::ViewerPosition() {
    if (const Transform* t = PlaneCamera::t.get()) return t->position();
    if (EditorCamera* e = EditorCamera::instance.get()) return e->transform()->position();
    return Vector3::zero;
}

void CloudArea::CreateInt(int32_t n) {
    gameObject()->SetActive(true);
    transform()->SetPosition(Vector3::zero);
    transform()->SetRotation(Quaternion::identity);
    segments.clear();
    segments.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const float x = Random::Range(-spread, spread);
        const float y = static_cast<float>(Random::Range(0, 500));
        const float z = Random::Range(-spread, spread);
        CloudSegment s;
        s.triangle = i;
        s.offset = Vector3(x, y, z);
        // The index splits into column and row of the atlas: 6 gives 6 / 4 = 1 and 6 % 4 = 2, so
        // the origin is (0.25, 0.5).
        s.uv = Vector2(static_cast<float>(CloudSegment::uvIndex / 4) * 0.25f,
                       static_cast<float>(CloudSegment::uvIndex % 4) * 0.25f);
        CloudSegment::uvIndex = (CloudSegment::uvIndex + 1) % 16;
        RaycastHit hit;
        // A wide sphere also catches slopes beside the cloud's centre. A cloud at 120 over a hit
        // at 40 has only 80 m of room and is lifted to 390; without a hit it keeps its height.
        if (Physics::SphereCast(s.offset + Vector3(0, 500, 0), 300, Vector3::down, hit, 2000,
                                AIPilot::groundLayerMask) &&
            s.offset.y - hit.point.y < kMinHeightAboveGround)
            s.offset.y = hit.point.y + kMinHeightAboveGround;
        segments.push_back(s);
    }
    segmentsCount = n;
    ++build_;
    // A sort still running belongs to the old clouds and will give up, so the next one is made due
    // at once instead of being started beside it.
    if (sorting) time = 0;
    else StartRoutine(Sort());
    // Vertices are written by list position but looked up by the triangle index, so this must run
    // while the two still match. Sort waits a frame before its first swap.
    BuildMesh();
    GraphicQuality::clouds = Handle<GameObject>(gameObject());
}

void CloudArea::BuildMesh() {
    const size_t n = segments.size();
    std::vector<Vector3> v(n * 4);
    std::vector<Vector2> uv(n * 4);
    std::vector<Color> c(n * 4);
    for (size_t i = 0; i < n; ++i) {
        const CloudSegment& s = segments[i];
        const float u = s.uv.x, w = s.uv.y;
        for (size_t k = 0; k < 4; ++k) {
            // All four vertices sit on the cloud's centre and differ only in colour and uv;
            // spreading them into a sprite is left to the shader.
            v[4 * i + k] = s.offset;
            c[4 * i + k] = kCloudCornerColors[k];
        }
        uv[4 * i] = Vector2(u + 0.25f, w + 0.25f);
        uv[4 * i + 1] = Vector2(u, w);
        Vector2 a(u, w + 0.25f), b(u + 0.25f, w);
        // Swapping these two corners mirrors the tile across its diagonal, so odd clouds look
        // different from even ones with the same tile.
        if (i % 2) std::swap(a, b);
        uv[4 * i + 2] = a;
        uv[4 * i + 3] = b;
    }
    mesh = CloudLayerMesh(*this, "CloudArea");
    mesh->SetVertices(std::move(v));
    BuildTriangles();
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(c));
    mesh->RecalculateBounds();
}

void CloudArea::BuildTriangles() {
    trianglesStale = false;
    if (!mesh) return;
    std::vector<uint32_t> t;
    t.reserve(segments.size() * 6);
    for (const CloudSegment& s : segments) {
        // Cloud 2 owns vertices 8 to 11 wherever it stands in the list, and its place there
        // decides when it is drawn.
        const auto a = static_cast<uint32_t>(4 * s.triangle);
        t.insert(t.end(), {a, a + 3, a + 2, a + 1, a + 2, a + 3});
    }
    mesh->SetTriangles(std::move(t));
}

void CloudArea::Update() {
    if (Time::time() < time || sorting) return;
    time = Time::time() + kResortPeriod;
    StartRoutine(UpdateSort());
}

Routine CloudArea::UpdateSort() {
    RoutineHandle h = StartRoutine(Sort());
    co_await h;
    // Also an order the sort at build time found: the list must show the order of the last sort.
    if (trianglesStale) BuildTriangles();
}

Routine CloudArea::Sort() {
    if (segments.empty() || sorting) co_return;
    lastSortSuccesful = false;
    sorting = true;
    const uint64_t build = build_;
    const Vector3 viewer = ViewerPosition();
    // Distances are frozen here, so the order stays consistent while the viewer moves during a
    // sort spread over frames.
    for (CloudSegment& s : segments) s.dist = (s.offset - viewer).sqrMagnitude() / 1000;
    lastSortFrames = 0;
    co_await NextFrame();
    int count = 0;
    const size_t n = segments.size();
    for (size_t j = 0; j + 1 < n; ++j) {
        // A rebuild in between replaced the clouds: this order is of no use any more.
        if (build != build_) {
            lastSortSuccesful = false;
            break;
        }
        // After this pass, slot j holds the farthest of the clouds from j on.
        for (size_t i = j + 1; i < n; ++i) {
            ++count;
            if (segments[j].dist < segments[i].dist) {
                std::swap(segments[i], segments[j]);
                lastSortSuccesful = true;
            }
        }
        // Checked between rows only: 50 clouds need 49 + 48 + 47 + 46 + 45 = 235 comparisons
        // before the first wait, and with 300 clouds the first row alone is enough.
        if (count > kComparisonsPerFrame) {
            count = 0;
            ++lastSortFrames;
            co_await NextFrame();
        }
    }
    if (lastSortSuccesful) trianglesStale = true;
    sorting = false;
}

[[maybe_unused]] static const bool kCloudAreaTestReset = TestReset::Register(5, [] {
    // Every test starts again from the same atlas tile.
    CloudSegment::uvIndex = 0;
    CloudArea::instance = {};
});
