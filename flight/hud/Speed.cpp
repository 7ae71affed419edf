/*
 * Builds a mesh of thin triangles once in Start, and from then on moves it by shader values alone.
 * Init must run before UpdateMesh, which hands the filled arrays to a new mesh. LateUpdate shows
 * or hides the mesh, lays it on the camera and advances the scroll.
 */
#include "flight/hud/Speed.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(Speed) {
    r.Field("dropsCount", &Speed::dropsCount);
    r.Order(30);
}

void Speed::Init() {
    const int n = dropsCount > 0 ? dropsCount : 0;
    vertices.clear();
    uv.clear();
    triangles.clear();
    for (int j = 0; j < n; ++j) {
        const float x = Random::Range(-50.0f, 50.0f);
        const float rr = Random::Range(-50.0f, 50.0f);
        const float z = Random::Range(200.0f, 300.0f);
        const float y = 0.5f * rr;
        vertices.push_back(Vector3(x, y, z));
        // The two near corners are shifted at right angles to the line from the view axis, so
        // streaks widen away from the centre. For x = 30, y = 10 they are (29.8, 10.6) and (30.2,
        // 9.4).
        vertices.push_back(Vector3(x - 0.02f * y, y + 0.02f * x, 0));
        vertices.push_back(Vector3(x + 0.02f * y, y - 0.02f * x, 0));
        for (int k = 0; k < 3; ++k) triangles.push_back(static_cast<uint32_t>(3 * j + k));
        // Picks one of three texture columns and one of five starting offsets, a pattern that
        // repeats after 15 streaks. Streak 7 gets c = 0.333 and d = 1.4.
        const float c = (j % 3) * 0.333f, d = (j % 5) * 0.7f;
        uv.push_back(Vector2(c + 0.15f, d + 1));
        uv.push_back(Vector2(c, d));
        uv.push_back(Vector2(c + 0.333f, d));
    }
}

void Speed::UpdateMesh() {
    MeshFilter* mf = GetComponent<MeshFilter>();
    if (!mf) {
        Log::Error("MeshFilter not found!");
        return;
    }
    auto m = std::make_shared<Mesh>();
    m->SetVertices(vertices);
    m->SetUV(uv);
    m->SetTriangles(triangles);
    m->RecalculateNormals();
    m->RecalculateBounds();
    mf->SetMesh(m);
}

void Speed::Start() {
    if (!r) r = Handle<Renderer>(GetComponent<Renderer>());
    Init();
    UpdateMesh();
}

void Speed::LateUpdate() {
    static const std::string kSpeedY = "_SpeedY", kSpeedA = "_SpeedA";
    PlaneBody* p = PlaneSteering::GetPlane();
    Renderer* rr = r.get();
    if (!p || p->trottle < 1.01f) {
        if (rr) rr->SetEnabled(false);
        return;
    }
    if (rr) rr->SetEnabled(true);
    if (Transform* cam = PlaneCamera::t.get()) transform()->SetPositionAndRotation(cam->position(), cam->rotation());
    // At time scale 0 the globals keep their last values, so the streaks freeze during a pause.
    if (Time::timeScale() > 0) {
        offset += Time::deltaTime() * p->trottle;
        if (offset > 2) offset -= 2;
        Shader::SetGlobalFloat(kSpeedY, PlaneSteering::IsInBackCannonsMode() ? -offset : offset);
        Shader::SetGlobalFloat(kSpeedA, p->trottle - 1);
    }
}
