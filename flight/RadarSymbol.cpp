/*
 * Runs one marker from its messages to its removal. SetColor and SetType fill in the colour, atlas
 * cell and hull; Start places the marker by that hull, and LateUpdate then works through friend
 * filter, arrow offer, distance limits, size and health colour. Its early returns make the order
 * matter: what stands below one is skipped for that frame.
 */
#include "flight/RadarSymbol.h"

#include <algorithm>

#include "combat/damage/Hull.h"
#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/RadarArrows.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(RadarSymbol) {
    r.Field("limit", &RadarSymbol::limit);
    r.Field("iconScale", &RadarSymbol::iconScale);
    r.Message("SetColor", &RadarSymbol::SetColor);
    r.Message("SetType", &RadarSymbol::SetType);
    r.Message("SetObjective", &RadarSymbol::SetObjective);
    // After the camera, before the edge arrow that takes their offers.
    r.Order(30);
}

// SetColor and SetType reach the material through this handle; while it is empty their values are
// stored but not drawn.
void RadarSymbol::Awake() { r = Handle<Renderer>(GetComponent<Renderer>()); }

void RadarSymbol::WriteColor() {
    if (Renderer* rr = r.get()) rr->material()->SetColor("_Color", color);
}

void RadarSymbol::SetShown(bool on) {
    if (Renderer* rr = r.get()) rr->SetEnabled(on);
}

void RadarSymbol::SetColor(Color c) {
    color = Color(c.r, c.g, c.b, 0);
    WriteColor();
}

void RadarSymbol::SetType(int t) {
    // Type 7 becomes cell 6, which is column 2 of row 1 and so the offset (0.5, 0.25).
    type = t - 1;
    UpdateTexture(type);
    hull = Handle<Hull>(Hull::Get(transform()));
}

Vector2 RadarSymbol::CellOffset(int cell) { return Vector2((cell % 4) * 0.25f, (cell / 4) * 0.25f); }

void RadarSymbol::UpdateTextureOffset(Material* m, int cell) {
    if (m) m->SetTextureOffset("_MainTex", CellOffset(cell));
}

void RadarSymbol::UpdateTexture(int cell) {
    if (Renderer* rr = r.get()) UpdateTextureOffset(rr->material(), cell);
}

void RadarSymbol::CreateMesh() {
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::vector<Vector3>(vertices.begin(), vertices.end()));
    m->SetUV(std::vector<Vector2>(uv.begin(), uv.end()));
    m->SetTriangles(std::vector<uint32_t>(triangles.begin(), triangles.end()));
    m->RecalculateNormals();
    m->RecalculateBounds();
    mesh = m;
}

void RadarSymbol::UpdateMesh() {
    MeshFilter* mf = GetComponent<MeshFilter>();
    if (!mf) {
        Log::Error("MeshFilter not found!");
        return;
    }
    mf->SetSharedMesh(mesh);
}

void RadarSymbol::Start() {
    if (!mesh) CreateMesh();
    Transform* parent = transform()->parent();
    if (!parent) {
        Object::Destroy(gameObject());
        return;
    }
    plane = Handle<PlaneBody>(parent->gameObject()->GetComponent<PlaneBody>());
    UpdateMesh();
    if (Hull* h = hull.get()) {
        transform()->SetLocalPosition(h->offsetTargetShot);
        if (h->ParentHull()) {
            limit.y = 1010;
            iconScale *= 0.75f;
        }
    }
}

void RadarSymbol::LateUpdate() {
    Transform* self = transform();
    Transform* parent = self->parent();
    if (!parent) {
        Object::Destroy(gameObject());
        return;
    }
    Transform* cam = PlaneCamera::t.get();
    if (!cam) return;
    Hull* h = hull.get();
    const bool isFriend = h && h->party == eParty::friend_;
    if (isFriend && !MUI_data::Get(eCheck::friendsOnRadar) && !h->isObjective) {
        SetShown(false);
        return;
    }
    SetShown(true);
    const Vector3 C = cam->position();
    const Vector3 F = cam->forward();
    const Vector3 D = self->position() - C;
    const bool offers = h && !isFriend && !(PlaneSteering::IsBombMode() && h->IsFlying());
    if (Vector3::Dot(D, F) < 0) {
        if (offers) RadarArrows::AddNearest(this);
        // Back in view, the next drawn frame counts this down to 1: beyond 650 the alpha is
        // cleared at once, nearer it is refreshed one frame later.
        close = 2;
        return;
    }
    self->SetRotation(cam->rotation());
    const float b = D.magnitude();
    if (h && !isFriend) {
        // 0.85 is a half angle of about 32 degrees. This runs before the distance limits, so a
        // unit whose icon is out of range still counts, and a flying enemy in bomb mode, though
        // not offered, still suppresses the arrow from inside the cone.
        if (Vector3::Dot(D / b, F) < 0.85f) {
            if (offers) RadarArrows::AddNearest(this);
        } else {
            RadarArrows::Hide();
        }
    }
    if (b < limit.x || b > limit.y) {
        SetShown(false);
        return;
    }
    SetShown(true);
    const float k = b > 1100 && !plane ? iconScale * 0.6f : iconScale;
    const float px = parent->localScale().x;
    // Growing with distance and field of view cancels the perspective. At distance 600, a field of
    // 60 and k = 0.07 this is 42; a unit scaled by 2 halves it to 21, since the marker inherits
    // that scale.
    const float s = k * (b * PlaneCamera::currentFOV / 60) / (px != 0 ? px : 1);
    self->SetLocalScale(Vector3(s, s, s) * MUI_data::scale);

    bool cleared = false;
    if (close >= 1) {
        --close;
        if (b > 650 && close != 0) {
            color.a = 0;
            WriteColor();
            close = 0;
            cleared = true;
        }
    }
    // Near the camera the counter runs 3, 2, 1, 0, so the damage is read on every third frame.
    // Damage 0.25 gives alpha 0.75, and the floor of 0.1 keeps a badly hit unit apart from the 0
    // that means no display.
    if (!cleared && b < 650 && close <= 0 && h) {
        color.a = std::max(1 - h->GetDamage(), 0.1f);
        WriteColor();
        close = 3;
    }
    if (h && !h->IsAlive()) Object::Destroy(gameObject());
}
