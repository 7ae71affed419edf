/*
 * Awake records a design position and the side edge the object sits on, if any; UpdatePos turns
 * that record into a local position for the present aspect and safe area. Update polls both and
 * lays out again once they have settled. Every layout starts from localPos and not from the
 * current position, so repeated layouts do not add up.
 */
#include "ui/layout/MUI_setup_Anchor.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/layout/MUI_Screen.h"

using namespace eng;

ZEL_REGISTER(MUI_setup_Anchor) {
    r.Field("hideOnStart", &MUI_setup_Anchor::hideOnStart);
    r.Field("anchorX", &MUI_setup_Anchor::anchorX);
}

float MUI_setup_Anchor::CurrentRatio() {
    const int h = MUI_Screen::height();
    // The factor 0.75 makes 4:3 the neutral shape: 1024x768 gives 1, 1920x1080 gives 1.333.
    return h > 0 ? MUI_Screen::width() * 0.75f / h : 1.0f;
}

void MUI_setup_Anchor::Awake() {
    if (auto* cam = gameObject()->GetComponentInParent<Camera>(true)) {
        const float s = cam->orthographicSize;
        const float dx = transform()->position().x - cam->transform()->position().x;
        anchorX = 0;
        // The half width of a 4:3 view is s / 0.75. With s = 3 that is 4, and an object 3.85 to
        // 4.15 from the camera's x counts as on the edge.
        if (std::fabs(std::fabs(dx) - s / 0.75f) < 0.05f * s) anchorX = dx < 0 ? -1 : (dx > 0 ? 1 : 0);
    }
    if (hideOnStart)
        if (auto* r = GetComponent<Renderer>()) r->SetEnabled(false);
    if (auto* sphere = GetComponent<SphereCollider>()) Destroy(sphere);
    localPos = transform()->localPosition();
    currRatio = CurrentRatio();
    currSafeArea = Screen::safeArea();
    UpdatePos(false);
}

void MUI_setup_Anchor::Update() {
    if (++counter < 30) return;
    counter = 0;
    const float ratio = CurrentRatio();
    const Rect safe = Screen::safeArea();
    const bool changed = ratio != currRatio || !(safe == currSafeArea);
    if (changed) {
        currRatio = ratio;
        currSafeArea = safe;
        // A change only arms the delay; the layout waits for a later poll, 30 frames on, that
        // finds nothing new.
        delayUpdatePos = 1;
    } else if (delayUpdatePos > 0 && --delayUpdatePos == 0) {
        UpdatePos(true);
    }
}

void MUI_setup_Anchor::UpdatePos(bool fromChanged) {
    const float W = static_cast<float>(MUI_Screen::width());
    float x = localPos.x;
    if (W > 0) {
        const float half = W / 2;
        // With W = 2000 and a left inset of 100, x shrinks to 0.9 of itself.
        if (anchorX < 0 && currSafeArea.x > 0) x *= 1 - currSafeArea.x / half;
        if (anchorX > 0 && currSafeArea.x + currSafeArea.width < W)
            x *= (currSafeArea.x + currSafeArea.width) / half - 1;
    }
    transform()->SetLocalPosition({x * currRatio, localPos.y, localPos.z});
    if (fromChanged) gameObject()->BroadcastMessage("ContentsChanged");
}

void MUI_setup_Anchor::SwitchInterfaceSides() {
    anchorX = -anchorX;
    // The design x must flip too, since UpdatePos rebuilds the position from it.
    localPos.x = -localPos.x;
    auto mirror = [](Transform* t) {
        Vector3 p = t->localPosition();
        p.x = -p.x;
        t->SetLocalPosition(p);
    };
    Transform* t = transform();
    mirror(t);
    for (int i = 0; i < t->childCount(); ++i) mirror(t->GetChild(i));
    UpdatePos(true);
}

std::string MUI_setup_Anchor::FullObjectPath(const GameObject* go) {
    std::string path;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}
