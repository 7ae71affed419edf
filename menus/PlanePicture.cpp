/*
 * Draws an aircraft into a texture and keeps that texture for its plane until it is marked dirty.
 * Initialize has to run first: it opens the picture map and builds the camera, shadow and
 * background, and without the map the picture requests do nothing. Get and Sync lead to Render
 * when a picture is absent or dirty. Render puts the camera's shot between SetupObjectToRenderView
 * and HideSetup, which borrow the scene's lights and ambient colour and give them back, and it
 * restores the poses of aircraft and camera itself.
 */
#include "menus/PlanePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "career/AirplaneMaterialManager.h"
#include "career/PlaneColorSetup.h"
#include "career/PlaneStand.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/VehicleDecal.h"

using namespace eng;

namespace {

[[maybe_unused]] const bool kPlanePictureTestReset = TestReset::Register(50, [] {
    PlanePicture::pictures.reset();
    PlanePicture::Data::dataInstances.clear();
    PlanePicture::cam = {};
    PlanePicture::shadowRenderer = {};
    PlanePicture::bkgObject = {};
    PlanePicture::PlanePictureHelper::renderSetup = {};
    PlanePicture::PlanePictureHelper::otherLights.clear();
    PlanePicture::PlanePictureHelper::disabledLights.clear();
});

constexpr float kFieldOfView = 15.0f;
// Width to height of the picture; it has to match the 512 by 256 texture, or the aircraft would
// look stretched.
constexpr float kAspect = 2.0f;
constexpr float kWholeModelMargin = 1.7f;

/// A quad object for the plate and the shadow: the template's own mesh, else the quad primitive.
void EnsureQuad(GameObject* go) {
    auto* mf = go->GetComponent<MeshFilter>();
    if (!mf) mf = go->AddComponent<MeshFilter>();
    if (!mf->sharedMesh()) mf->SetSharedMesh(Mesh::CreateQuad());
    if (!go->GetComponent<MeshRenderer>()) go->AddComponent<MeshRenderer>();
}

/// Centre and extents of what frames the picture, in the aircraft's own space: every mesh of the
/// aircraft but its decal quads.
Bounds PictureBounds(PlaneBody* b) {
    Bounds all;
    bool any = false;
    Transform* root = b->transform();
    for (MeshFilter* mf : b->gameObject()->GetComponentsInChildren<MeshFilter>()) {
        const Mesh* m = mf->sharedMesh();
        if (!m || mf->GetComponent<VehicleDecal>()) continue;
        const Bounds mb = m->bounds();
        // The three low bits of i pick the minimum or maximum per axis: i = 5 gives maximum x,
        // minimum y and maximum z.
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner(i & 1 ? mb.max().x : mb.min().x, i & 2 ? mb.max().y : mb.min().y,
                                 i & 4 ? mb.max().z : mb.min().z);
            // Going through world space into the root's space makes the result independent of
            // where the aircraft stands and how it is turned.
            const Vector3 p = root->InverseTransformPoint(mf->transform()->TransformPoint(corner));
            // The first corner starts the box. Growing a default box instead would pull its own
            // starting point into the bounds.
            if (!any) all = Bounds(p, Vector3::zero);
            else all.Encapsulate(p);
            any = true;
        }
    }
    return all;
}

}  // namespace

// ---------------------------------------------------------------- pictures

std::shared_ptr<PlanePicture::Data> PlanePicture::Data::Create() {
    auto d = std::make_shared<Data>();
    d->texture = std::make_shared<RenderTexture>(kWidth, kHeight, 8, TextureFormat::RGBA32);
    d->texture->SetName("vkt.rt.planePicData");
    d->texture->SetFilterMode(FilterMode::Trilinear);
    d->texture->useMipMap = true;
    d->texture->autoGenerateMips = true;
    d->texture->Create();
    dataInstances.push_back(d);
    return d;
}

void PlanePicture::Data::Release() {
    if (texture && texture->IsCreated()) texture->Release();
}

void PlanePicture::Initialize() {
    if (pictures) return;
    pictures.emplace();
    // The career's planes are statics too and may be freed after the pictures at exit; from the exit
    // on, a freed plane leaves the pictures alone. Handlers run before the statics are destroyed.
    static const bool exitHandled = std::atexit([] { closing = true; }) == 0;
    (void)exitHandled;

    GameObject* camObject = GameObject::Create("Plane picture camera");
    auto* c = camObject->AddComponent<Camera>();
    // Switched off as a regular camera; it draws when Render calls it explicitly.
    c->SetEnabled(false);
    c->cullingMask = LayerMask::GetMask({"Default", "Hull"});
    c->orthographic = false;
    c->fieldOfView = kFieldOfView;
    c->SetAspect(kAspect);
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = Color(76 / 255.0f, 80 / 255.0f, 68 / 255.0f, 1);
    c->nearClipPlane = 1;
    camObject->transform()->SetPosition(Vector3(0, -998, 0));
    GameObject::DontDestroyOnLoad(camObject);
    cam = Handle<Camera>(c);

    GameObject* shadow = GameObject::Create("Plane picture shadow");
    EnsureQuad(shadow);
    if (auto mat = Resources::TryLoad<Material>("UI/planeShadowPictures"))
        shadow->GetComponent<MeshRenderer>()->SetSharedMaterial(mat);
    else
        Log::Error("PlanePicture: no material UI/planeShadowPictures");
    shadow->transform()->SetPosition(Vector3(0, -1000, 0));
    // The pitch of 90 degrees lays the quad flat, and 135 is the same heading the aircraft gets
    // for its picture.
    shadow->transform()->SetEulerAngles(Vector3(90, 135, 0));
    shadow->transform()->SetLocalScale(Vector3::one * 24.18515f);
    shadow->SetLayer(Layers::Hull);
    shadow->SetActive(false);
    GameObject::DontDestroyOnLoad(shadow);
    shadowRenderer = Handle<GameObject>(shadow);

    GameObject* bkg = Template::Instantiate("UI/PlanePictureBkg", camObject->transform());
    if (!bkg) {
        Log::Error("PlanePicture: no template UI/PlanePictureBkg");
        // A plain object takes the template's place, so a background quad exists to be placed and
        // scaled either way.
        bkg = GameObject::Create("Plane picture background", camObject->transform());
    }
    EnsureQuad(bkg);
    bkg->transform()->SetLocalRotation(Quaternion::identity);
    bkgObject = Handle<GameObject>(bkg);

    // The background is a child of the camera object, so this hides both until Render switches
    // them on.
    camObject->SetActive(false);
}

void PlanePicture::Release() {
    // The background goes with its parent, the camera object, so only its handle needs clearing
    // below.
    if (GameObject* go = cam.get() ? cam->gameObject() : nullptr) Object::Destroy(go);
    if (GameObject* s = shadowRenderer.get()) Object::Destroy(s);
    cam = {};
    shadowRenderer = {};
    bkgObject = {};
    ReleasePictures();
    pictures.reset();
}

std::shared_ptr<RenderTexture> PlanePicture::Get(PlayerPlane* plane) {
    if (!pictures || !plane) return nullptr;
    if (auto it = pictures->find(plane->id); it != pictures->end() && !it->second->dirty) return it->second->texture;
    return Sync(plane, true);
}

std::shared_ptr<RenderTexture> PlanePicture::Sync(PlayerPlane* plane, bool fromPreview) {
    if (!fromPreview) {
        Log::Error("Not implemented, use Sync(PlaneBody) instead");
        return nullptr;
    }
    if (!pictures || !plane) return nullptr;
    // Noted before the preview is made, because painting the preview can give the plane a
    // material. One that was there before must survive the Dispose below.
    const bool hadMaterial = plane->decalMaterial != nullptr;
    // The lock gives null when no shared_ptr owns the plane, so the plane has to be held by one
    // for a preview of it.
    PlaneBody* preview = PlayerPlanes::PreviewPlane(plane->weak_from_this().lock(), kPreviewPaintSize);
    if (!preview) return nullptr;
    // The picture must be drawn before the paint and the preview are thrown away. The texture
    // outlives both, as the picture holds it.
    auto data = Render(preview, plane);
    // The preview's paint is made at a small size for this picture alone.
    if (!hadMaterial) AirplaneMaterialManager::Dispose(*plane);
    Object::DestroyImmediate(preview->gameObject());
    if (plane->colorSetup) plane->colorSetup->texSize = 0;
    return data ? data->texture : nullptr;
}

std::shared_ptr<RenderTexture> PlanePicture::Get(PlaneBody* body) {
    // Goes by the body's owned plane, so a new picture is drawn from a preview copy. Sync with a
    // body draws that very body instead.
    return Get(body ? body->GetPlayerPlane() : nullptr);
}

std::shared_ptr<RenderTexture> PlanePicture::Sync(PlaneBody* body) {
    if (!pictures || !body) return nullptr;
    PlayerPlane* plane = body->GetPlayerPlane();
    if (!plane) return nullptr;
    if (auto it = pictures->find(plane->id); it != pictures->end() && !it->second->dirty) return it->second->texture;
    auto data = Render(body, plane);
    return data ? data->texture : nullptr;
}

void PlanePicture::Sync(PlayerPlane* plane, PlaneBody* body) {
    if (!pictures || !plane || !body) return;
    if (auto it = pictures->find(plane->id); it != pictures->end() && !it->second->dirty) return;
    Render(body, plane);
}

void PlanePicture::SetDirty(PlayerPlane* plane) {
    if (!pictures || !plane) return;
    // Only marks the picture; drawing waits for the next Get or Sync. A plane without an entry
    // needs no mark, since a missing picture is drawn on request anyway.
    if (auto it = pictures->find(plane->id); it != pictures->end()) it->second->dirty = true;
}

void PlanePicture::SetDirty(PlaneBody* body) { SetDirty(body ? body->GetPlayerPlane() : nullptr); }

void PlanePicture::Dispose(PlayerPlane* plane) {
    if (closing || !pictures || !plane) return;
    auto it = pictures->find(plane->id);
    if (it == pictures->end()) return;
    it->second->Release();
    // The Data object is still listed in dataInstances after the erase, so its texture is dropped
    // here rather than living on until ReleasePictures.
    it->second->texture.reset();
    pictures->erase(it);
}

void PlanePicture::ReleasePictures() {
    if (pictures) {
        for (auto& [id, d] : *pictures) d->Release();
        pictures->clear();
    }
    // Reaches pictures that were drawn without an owned plane and so are not in the map. Those
    // already released above are skipped by the IsCreated check.
    for (auto it = Data::dataInstances.rbegin(); it != Data::dataInstances.rend(); ++it) (*it)->Release();
    Data::dataInstances.clear();
}

std::shared_ptr<Texture2D> PlanePicture::GetDefault(PlaneBody* body) {
    if (!body) return nullptr;
    std::string name = body->gameObject()->name();
    // Cuts the 7 characters of the suffix an instantiated copy carries, so "Plane(Clone)" looks up
    // "Plane".
    if (const size_t p = name.find("(Clone)"); p != std::string::npos) name.erase(p, 7);
    return Resources::TryLoad<Texture2D>("PLANE_PICTURES/" + name);
}

std::shared_ptr<PlanePicture::Data> PlanePicture::Render(PlaneBody* body, PlayerPlane* plane) {
    if (!pictures || !body) return nullptr;
    Camera* c = cam.get();
    if (!c) return nullptr;
    if (!plane) plane = body->GetPlayerPlane();
    Transform* bt = body->transform();
    Transform* ct = c->transform();
    // The setup moves the aircraft and turns the camera, so both poses are kept here and put back
    // after the shot.
    const Vector3 bodyPos = bt->position();
    const Quaternion bodyRot = bt->rotation();
    const Vector3 camPos = ct->position();
    const Quaternion camRot = ct->rotation();

    std::shared_ptr<Data> data;
    if (!plane) {
        // Not stored in the map, so each such call makes a new picture; dataInstances still tracks
        // it for ReleasePictures.
        data = Data::Create();
    } else if (auto it = pictures->find(plane->id); it != pictures->end()) {
        data = it->second;
        data->dirty = false;
        // Only the texture of the new Data is used; the map keeps its existing entry, now with a
        // texture to draw into.
        if (!data->texture) data->texture = Data::Create()->texture;
    } else {
        data = Data::Create();
        (*pictures)[plane->id] = data;
    }

    c->gameObject()->SetActive(true);
    GameObject* shadow = shadowRenderer.get();
    if (shadow) {
        if (auto* r = shadow->GetComponent<MeshRenderer>(); r && r->sharedMaterial())
            r->material()->SetMainTexture(body->shadow);
        shadow->transform()->SetPosition(Vector3(0, -1000, 0));
        shadow->SetActive(true);
    }
    PlanePictureHelper::SetupObjectToRenderView(body);
    c->targetTexture = data->texture;
    c->Render();
    // Lets go of the texture, so the camera does not keep a disposed picture's texture alive.
    c->targetTexture.reset();

    if (shadow) shadow->SetActive(false);
    PlanePictureHelper::HideSetup();
    c->gameObject()->SetActive(false);
    bt->SetPositionAndRotation(bodyPos, bodyRot);
    ct->SetPositionAndRotation(camPos, camRot);
    return data;
}

// ---------------------------------------------------------------- framing

PlanePicture::Framing PlanePicture::PlanePictureHelper::Frame(Vector3 c, Vector3 e, float standY) {
    // Example: e = (5, 1, 4), c = 0 and standY = 1 give a = 5, m = 5, k = 0.04 and s = 0.707. The
    // body goes to y -1001.707 and z 15, its shadow 1 lower, the aim is 0.447 to the side and
    // 0.057 below the body, and farClip is 26.
    const float a = std::max(e.x, e.z);
    float m = std::max(a, 2.5f * e.y);
    // Catches zero as well as NaN, because a comparison with NaN is false; k below would otherwise
    // divide by zero or spread the NaN.
    if (!(m > 0)) m = 1;
    const float k = 0.2f / m;
    // A flat or empty model has no height to width ratio: framed as a square one.
    float s = a > 0 && e.y > 0 ? std::sqrt(2.5f * e.y / a) : 1.0f;
    if (!(s > 0) || !std::isfinite(s)) s = 1;
    Framing f;
    const Vector3 p = -c;
    // The distance grows with the size, 3 * m ahead, so large and small aircraft fill a similar
    // part of the picture.
    f.bodyPosition = Vector3(k * p.x, k * p.y - 1000 - standY - s, 3 * m);
    const Vector3& b = f.bodyPosition;
    f.shadowPosition = Vector3(b.x, b.y - standY, b.z);
    f.lookAt = Vector3(b.x + c.x + std::sqrt(std::max(0.0f, k * e.x)), b.y - k / s, b.z + c.z);
    f.farClip = 1 / k + 1;
    return f;
}

void PlanePicture::PlanePictureHelper::SetupObjectToRenderView(PlaneBody* b) {
    otherLights.clear();
    disabledLights.clear();
    const std::vector<Light*> lights = Light::All();
    for (Light* l : lights) {
        // The two vectors run in parallel: entry i of disabledLights tells whether light i was on.
        // HideSetup relies on that to switch on only the lights put out here.
        otherLights.emplace_back(l);
        const bool on = l->enabled();
        disabledLights.push_back(on);
        if (on) l->SetEnabled(false);
    }
    // Each setup needs its HideSetup before the next one, or the picture's ambient colour would be
    // saved as the scene's.
    ambientLightColorOrg = RenderSettings::ambientLight;
    RenderSettings::ambientLight = ambientLightColor;

    if (!renderSetup.get()) {
        GameObject* rig = Template::Instantiate("UI/PlanePictureSetup");
        if (rig) {
            rig->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
            rig->SetActive(false);
            GameObject::DontDestroyOnLoad(rig);
            renderSetup = Handle<GameObject>(rig);
        } else {
            Log::Error("PlanePicture: no template UI/PlanePictureSetup");
        }
    }
    // Comes after the loop above, which puts out the lights it finds, so the rig is switched on
    // for the shot last.
    if (GameObject* rig = renderSetup.get()) rig->SetActive(true);

    // A picture shows the near model, whatever distance the aircraft stood at; its distance switch
    // sets the model back at its next check.
    b->gameObject()->SendMessage("SetCloseLOD");
    const PlaneStand* stand = b->GetComponent<PlaneStand>();
    // Pitched as the aircraft stands in the hangar.
    const float angle = stand ? stand->angle : 0.0f;
    const float standY = stand ? stand->y : 0.0f;
    Transform* t = b->transform();
    t->SetPositionAndRotation(Vector3::zero, Quaternion::Euler(angle, 135, 0));
    const Bounds bounds = PictureBounds(b);
    // The framing distance is made for one mesh of the fuselage; bounds of the whole aircraft, turned
    // by 135 degrees, need room for the wing tips and the tail.
    const Vector3 e = bounds.extents * kWholeModelMargin;

    // Decal textures are brought up to date before the shot, or the picture could show earlier
    // choices.
    for (VehicleDecal* d : b->gameObject()->GetComponentsInChildren<VehicleDecal>()) d->UpdateTexture();

    // The bounds are in the aircraft's own space, so they stay valid when the aircraft is moved to
    // its framed position next.
    const Framing f = Frame(bounds.center, e, standY);
    t->SetPosition(f.bodyPosition);
    if (GameObject* s = shadowRenderer.get()) s->transform()->SetPosition(f.shadowPosition);
    Camera* c = cam.get();
    if (c) {
        Transform* ct = c->transform();
        // Only the camera's direction changes; its position stays as it was, so the aim must be
        // set after the framing is known.
        ct->LookAt(f.lookAt);
        c->farClipPlane = f.farClip;
        if (GameObject* bkg = bkgObject.get()) {
            // Half a unit inside the far plane keeps the background from being clipped. At farClip
            // 26, d is 25.5, and a 15 degree view there is about 6.71 high and 13.43 wide, which
            // is the scale the quad gets to fill the picture.
            const float d = f.farClip - 0.5f;
            const float tanHalf = std::tan(kFieldOfView * 0.5f * 3.14159265f / 180.0f);
            bkg->transform()->SetLocalPosition(Vector3(0, 0, d));
            bkg->transform()->SetLocalScale(Vector3(2 * d * tanHalf * kAspect, 2 * d * tanHalf, 1));
        }
    }
    // The rig takes the aircraft's final pose, so it has the same place and turn relative to each
    // aircraft drawn.
    if (GameObject* rig = renderSetup.get()) rig->transform()->SetPositionAndRotation(t->position(), t->rotation());
}

void PlanePicture::PlanePictureHelper::HideSetup() {
    if (GameObject* rig = renderSetup.get()) rig->SetActive(false);
    // Lights destroyed in the meantime are skipped, and those that were off before the setup stay
    // off.
    for (size_t i = 0; i < otherLights.size() && i < disabledLights.size(); ++i)
        if (Light* l = otherLights[i].get(); l && disabledLights[i]) l->SetEnabled(true);
    otherLights.clear();
    disabledLights.clear();
    RenderSettings::ambientLight = ambientLightColorOrg;
}
