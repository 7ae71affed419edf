/*
 * Turns a camera's fields and Transform into matrices, rays and point conversions, and keeps the
 * registry of enabled cameras. Enabling puts a camera in List(), disabling or destroying takes it
 * out, and main() and allCameras() read from there. Screen points pass through pixelRect() to
 * viewport coordinates, where 0..1 spans the camera's rect, and from there to world space. No
 * matrix or rectangle is cached, so a changed field shows in the next result.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GLBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {
// Raw pointers in enabling order, not owned; that order settles equal depths.
std::vector<Camera*>& List() {
    static std::vector<Camera*> l;
    return l;
}
}  // namespace

ZEL_REGISTER(Camera) {
    r.Field("fieldOfView", &Camera::fieldOfView);
    r.Field("nearClipPlane", &Camera::nearClipPlane);
    r.Field("farClipPlane", &Camera::farClipPlane);
    r.Field("orthographic", &Camera::orthographic);
    r.Field("orthographicSize", &Camera::orthographicSize);
    r.Field("clearFlags", &Camera::clearFlags);
    r.Field("backgroundColor", &Camera::backgroundColor);
    r.Field("cullingMask", &Camera::cullingMask);
    r.Field("depth", &Camera::depth);
    r.Field("rect", &Camera::rect);
}

// Takes the pointer out of List() even if OnDisable was not called before; otherwise the list
// would keep a dangling entry.
Camera::~Camera() { Camera::OnDisable(); }

void Camera::OnEnable() {
    auto& l = List();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Camera::OnDisable() {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Rect Camera::pixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(RenderSystem::screenWidth());
    float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(RenderSystem::screenHeight());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

// Truncates, then clamps to 1, so a collapsed rect cannot make aspect() divide by zero.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(pixelRect().width)); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Scale is fixed at 1, so scaling the camera's object does not change the view.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3(1, 1, 1)).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // With an 800 pixel wide target and rect.x and rect.width both 0.5, r.x and r.width are 400,
    // so s.x = 600 gives 0.5.
    return Vector3((s.x - r.x) / std::max(r.width, 1.0f), (s.y - r.y) / std::max(r.height, 1.0f), s.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Transform* t = transform();
    float x = v.x * 2 - 1, y = v.y * 2 - 1;
    if (orthographic) {
        Vector3 o = t->position() + t->right() * (x * orthographicSize * aspect()) + t->up() * (y * orthographicSize) +
                    t->forward() * nearClipPlane;
        return Ray(o, t->forward());
    }
    float th = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // The forward part is 1, so dir times nearClipPlane lands on the near plane. A 60 degree view
    // has th of about 0.577; at aspect 2 the right edge (x = 1, y = 0) gives (1.155, 0, 1).
    Vector3 dirView(x * th * aspect(), y * th, 1.0f);
    Vector3 dir = t->rotation() * dirView;
    return Ray(t->position() + dir * nearClipPlane, dir);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(w);
    Vector4 clip = projectionMatrix() * Vector4(v.x, v.y, v.z, 1.0f);
    // When w is almost zero there is nothing to divide by; iw = 0 then puts the point at the
    // viewport centre.
    float iw = std::fabs(clip.w) > 1e-12f ? 1.0f / clip.w : 0.0f;
    // z is the view-space distance along forward, not clip depth, because ViewportToWorldPoint()
    // needs that distance to reverse this.
    return Vector3(clip.x * iw * 0.5f + 0.5f, clip.y * iw * 0.5f + 0.5f, v.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float x = v.x * 2 - 1, y = v.y * 2 - 1, z = v.z;
    Vector3 view;
    if (orthographic) {
        view = Vector3(x * orthographicSize * aspect(), y * orthographicSize, z);
    } else {
        float th = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
        // The view widens with distance, so x and y scale with z; z = 0 gives the camera's own
        // position.
        view = Vector3(x * th * aspect() * z, y * th * z, z);
    }
    const Transform* t = transform();
    return t->position() + t->rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

void Camera::Render() { RenderSystem::RenderCamera(*this); }

bool Camera::RenderToCubemap(RenderTexture& cube, int faceMask) {
    if (cube.dimension() != TextureDimension::Cube) {
        Log::Error("Camera.RenderToCubemap: '" + cube.name() + "' is not a cube render texture");
        return false;
    }
    if (!GLBackend::ready()) return false;
    // Mask bits above 5 are ignored, and a mask that selects no face still returns true.
    for (int f = 0; f < 6; ++f)
        if (faceMask & (1 << f)) GLBackend::RenderCamera(*this, &cube, f);
    return true;
}

// The first in depth order, as allCameras() lists them (equal depths by enabling order), without
// touching the list allCameras() hands out.
Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : List()) {
        if (!c->isActiveAndEnabled() || !c->gameObject()->CompareTag("MainCamera")) continue;
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

const std::vector<Camera*>& Camera::allCameras() {
    static std::vector<Camera*> out;
    out.clear();
    for (Camera* c : List())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer.
    for (size_t i = 1; i < out.size(); ++i) {
        Camera* c = out[i];
        size_t j = i;
        // Stops at an equal depth: 2, 0, 2 becomes 0, 2, 2 with the first 2 still ahead.
        for (; j > 0 && out[j - 1]->depth > c->depth; --j) out[j] = out[j - 1];
        out[j] = c;
    }
    return out;
}

}  // namespace eng
