/*
 * Scrolls by moving its own object: drag, wheel and the scroll methods write a wished place into
 * pos, Clamp limits it to the range around center, and Apply copies x and y to the transform.
 * DoInit has to run before the range is used, because it halves size and records the rest
 * position. Two static members are shared by all areas: a count of those with something to scroll,
 * and a flag for a drag inside a boundary.
 */
#include "ui/scroll/MUI_Scroll.h"

#include <cmath>

#include "core/config/MUI_data.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "ui/input/MUI_Input.h"
#include "ui/layout/MUI_Screen.h"

using namespace eng;

ZEL_REGISTER(MUI_Scroll) {
    r.Field("size", &MUI_Scroll::size);
    r.Field("startOffset", &MUI_Scroll::startOffset);
    r.Field("autoCalcSize", &MUI_Scroll::autoCalcSize);
    r.Field("speed", &MUI_Scroll::speed);
    r.Field("resetOnDisable", &MUI_Scroll::resetOnDisable);
    r.Field("scaleSpeed", &MUI_Scroll::scaleSpeed);
    r.Field("useBoundary", &MUI_Scroll::useBoundary);
    r.Field("boundary", &MUI_Scroll::boundary);
    r.Field("titleBarOver", &MUI_Scroll::titleBarOver);
    r.Field("excludeFromAutoCalcSize", &MUI_Scroll::excludeFromAutoCalcSize);
}

// Distinct for each screen size while the width is below 65536: 1920 x 1080 gives 1920 + 1080 *
// 65536 = 70780800.
int MUI_Scroll::ScreenChecksum() { return MUI_Screen::width() + MUI_Screen::height() * 65536; }

void MUI_Scroll::DoInit() {
    // A second run would halve size again and take a scrolled place for the rest position.
    if (initialized) return;
    initialized = true;
    orgSize = Vector3(size.x, size.y, 0);
    size = size / 2.0f;
    sizeMin = sizeMax = size;
    orgPos = transform()->localPosition();
    center = orgPos + Vector3(startOffset.x, startOffset.y, 0);
}

void MUI_Scroll::ResetScroll() {
    DoInit();
    // With the default size and offset, scale 1 and a rest at y 0, center is 3 and the range 0 to
    // 6, so the rest position is its lower end.
    center = orgPos + Vector3(startOffset.x, startOffset.y, 0);
    // Keeps Start from undoing a scroll made before it.
    started = true;
    transform()->SetLocalPosition(orgPos);
    pos = orgPos;
    Clamp();
    Apply();
}

void MUI_Scroll::SetSize(float x, float y) {
    DoInit();
    size = Vector2(x / 2, y / 2);
    sizeMin = sizeMax = size;
}

void MUI_Scroll::SetOffset(float x, float y) {
    DoInit();
    startOffset = Vector2(x, y);
    sizeMin = sizeMax = size;
}

void MUI_Scroll::Clamp() {
    const Vector3 s = transform()->localScale();
    // The inner maximum keeps the upper limit from falling below the lower one, a case std::clamp
    // does not define.
    pos.x = std::clamp(pos.x, center.x - sizeMin.x * s.x, std::max(center.x - sizeMin.x * s.x, center.x + sizeMax.x * s.x));
    pos.y = std::clamp(pos.y, center.y - sizeMin.y * s.y, std::max(center.y - sizeMin.y * s.y, center.y + sizeMax.y * s.y));
}

void MUI_Scroll::Apply() {
    const Vector3 l = transform()->localPosition();
    transform()->SetLocalPosition(Vector3(pos.x, pos.y, l.z));
}

float MUI_Scroll::GetScrollPosY() const { return -transform()->localPosition().y; }

void MUI_Scroll::ScrollTo(float x, float y) {
    DoInit();
    // Negated like GetScrollPosY, so AutoCalculateSize can hand a saved value straight back.
    pos = Vector3(-x, -y, transform()->localPosition().z);
    Clamp();
    Apply();
}

void MUI_Scroll::ScrollOffset(float x, float y) {
    DoInit();
    pos = transform()->localPosition() + Vector3(x, y, 0);
    Clamp();
    Apply();
}

void MUI_Scroll::ScrollToBottom() {
    if (!started) ResetScroll();
    pos.y = center.y + sizeMax.y * transform()->localScale().y;
    Clamp();
    Apply();
}

bool MUI_Scroll::IsScrolledToBottom() const {
    return std::fabs(pos.y - (center.y + sizeMax.y * transform()->localScale().y)) < 0.5f;
}

bool MUI_Scroll::IsAllOnScreen() const { return sizeMax.y == 0 && center.y == 0 && pos.y == 0; }

void MUI_Scroll::UpdateZoom() {
    DoInit();
    pos = transform()->localPosition();
    Clamp();
    Apply();
}

Vector2 MUI_Scroll::GetFrustrumSizeAt(const Camera* cam) {
    if (!cam) return Vector2();
    if (!cam->orthographic) Log::Error("Cam not orthographic");
    const float h = 2.0f * cam->orthographicSize;
    return Vector2(h * static_cast<float>(MUI_Screen::width()) / static_cast<float>(MUI_Screen::height()), h);
}

void MUI_Scroll::UpdateCount() {
    // activeScrollSet lets an area count once at most, so repeated calls keep the shared count
    // balanced.
    const bool want = size.x > 0 || size.y > 0;
    if (want && !activeScrollSet) {
        ++activeScrollsCnt;
        activeScrollSet = true;
    } else if (!want && activeScrollSet) {
        --activeScrollsCnt;
        activeScrollSet = false;
    }
}

void MUI_Scroll::AutoCalculateSize() {
    DoInit();
    doAutoCalcSize = false;
    lastAutoCalcChecksum = ScreenChecksum();
    // Saved first, since ResetScroll moves the content to rest for measuring.
    const float keptY = GetScrollPosY();
    ResetScroll();

    Bounds box(transform()->position(), Vector3::zero);
    GameObject* excluded = excludeFromAutoCalcSize.get();
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>()) {
        if (!r->enabled() || r->gameObject() == excluded) continue;
        box.Encapsulate(r->bounds());
    }
    Camera* cam = MUI_Input::GetCamera();
    if (!cam) {
        Log::Error("MUI_Scroll - no UI camera for the automatic size");
        return;
    }
    const Vector2 v = GetFrustrumSizeAt(cam);
    const Vector3 c = cam->transform()->position();
    const float u = MUI_data::scale;
    // An overflow of more than half of u gets one extra u as room. With u 2, 0.5 stays 0.5, 3
    // becomes 5, and content that fits gives 0.
    auto overflow = [u](float d) { return d > 0 ? d + (d > u / 2 ? u : 0.0f) : 0.0f; };
    if (orgSize.y != 0) {
        // Content above the view is reached by moving down, so it extends sizeMin; content below
        // it extends sizeMax.
        sizeMin.y = overflow(box.max().y - (c.y + v.y / 2));
        sizeMax.y = overflow((c.y - v.y / 2) - box.min().y);
    } else {
        sizeMin.y = sizeMax.y = 0;
    }
    if (orgSize.x != 0) {
        sizeMin.x = overflow(box.max().x - (c.x + v.x / 2));
        sizeMax.x = overflow((c.x - v.x / 2) - box.min().x);
    } else {
        sizeMin.x = sizeMax.x = 0;
    }
    // Clamp multiplies by the local scale again, which leaves the parent's scale divided out. An
    // overflow of 6 under parent scale 2 and own scale 1.5 is stored as 2 and allows 3 parent
    // units, again 6 in the world.
    const Vector3 ws = transform()->lossyScale();
    if (ws.x != 0) sizeMin.x /= ws.x, sizeMax.x /= ws.x;
    if (ws.y != 0) sizeMin.y /= ws.y, sizeMax.y /= ws.y;
    center = orgPos;
    size = sizeMin + sizeMax;
    startOffset = Vector2();
    ResetScroll();
    // Clamps against the new range, so content that got shorter does not stay scrolled past its
    // end.
    ScrollTo(0, keptY);
    if (gameObject()->activeInHierarchy()) UpdateCount();
}

void MUI_Scroll::EnsureVisible(const Vector3& p) {
    DoInit();
    Camera* cam = MUI_Input::GetCamera();
    if (!cam) return;
    const Vector2 v = GetFrustrumSizeAt(cam);
    const Vector3 c = cam->transform()->position();
    float top = c.y + v.y / 2;
    // A point behind the title bar counts as hidden, so the bar's lower edge may become the top
    // limit.
    if (GameObject* bar = titleBarOver.get())
        if (auto* r = bar->GetComponent<Renderer>()) top = std::min(top, r->bounds().min().y);
    Vector2 d;
    if (p.y > top) d.y = -(p.y - top);
    else if (p.y < c.y - v.y / 2) d.y = (c.y - v.y / 2) - p.y;
    if (p.x > c.x + v.x / 2) d.x = -(p.x - (c.x + v.x / 2));
    else if (p.x < c.x - v.x / 2) d.x = (c.x - v.x / 2) - p.x;
    if (d.sqrMagnitude() < 1e-10f) return;
    const float scale = MUI_data::scale != 0 ? MUI_data::scale : 1.0f;
    pos = transform()->localPosition() + Vector3(d.x / scale, d.y / scale, 0);
    const float lowest = center.y - sizeMin.y * transform()->localScale().y;
    // A downward move that ends less than 2 units above the lower limit goes all the way: with the
    // limit at 0, a target of 1.5 becomes 0.
    if (d.y / scale < 0 && pos.y < lowest + 2) pos.y = lowest;
    Clamp();
    Apply();
}

bool MUI_Scroll::PointerInBoundary() const {
    const Vector2 p = MUI_Input::PointerPosition();
    const float x = p.x / static_cast<float>(MUI_Screen::width());
    const float y = p.y / static_cast<float>(MUI_Screen::height());
    return !(x < boundary.x || y < boundary.y || x > boundary.z || y > boundary.w);
}

void MUI_Scroll::ClearInBoundary() {
    // Only the area that raised the shared flag may lower it; otherwise an idle area's Update
    // would cancel another one's drag.
    if (!thisScrollingInBoundary) return;
    thisScrollingInBoundary = false;
    scrollingInBoundary = false;
}

void MUI_Scroll::Awake() { DoInit(); }

void MUI_Scroll::Start() {
    if (!started) ResetScroll();
    if (autoCalcSize) doAutoCalcSize = true;
}

void MUI_Scroll::Update() {
    if (autoCalcSize && ScreenChecksum() != lastAutoCalcChecksum) doAutoCalcSize = true;
    // Done before any input, so drag and wheel are clamped against the new range.
    if (doAutoCalcSize) AutoCalculateSize();

    if (MUI_Input::drag && !MUI_Input::moveSlider) {
        if (useBoundary) {
            if (!PointerInBoundary()) {
                ClearInBoundary();
                return;
            }
            thisScrollingInBoundary = true;
            scrollingInBoundary = true;
        }
        const float k = scaleSpeed && MUI_data::scale != 0 ? 1.0f / MUI_data::scale : 1.0f;
        // At speed 10 and a screen 1080 high, without scaleSpeed, a drag of 108 pixels moves the
        // content by 1 unit.
        const float perPixel = k * speed / static_cast<float>(MUI_Screen::height());
        pos = transform()->localPosition() + Vector3(MUI_Input::vDrag.x * perPixel, MUI_Input::vDrag.y * perPixel, 0);
        Clamp();
        Apply();
    } else {
        ClearInBoundary();
    }

    const float wheel = MUI_Input::MouseScrollWheel();
    if (wheel >= -0.1f && wheel <= 0.1f) return;
    if (useBoundary) {
        if (!PointerInBoundary()) return;
        // The wheel is used up here, so the zoom request is cleared.
        MUI_Input::zoom = false;
        MUI_Input::zoomVal = 0;
    }
    Vector2 step;
    if (size.y > 0) step = Vector2(0, -wheel);
    else if (size.x > 0) step = Vector2(wheel, 0);
    else return;
    pos = transform()->localPosition() + Vector3(step.x * speed, step.y * speed, 0);
    Clamp();
    Apply();
}

void MUI_Scroll::OnEnable() {
    DoInit();
    if ((size.x > 0 || size.y > 0) && !activeScrollSet) {
        ++activeScrollsCnt;
        activeScrollSet = true;
    }
}

void MUI_Scroll::OnDisable() {
    if (activeScrollSet) {
        --activeScrollsCnt;
        activeScrollSet = false;
    }
    if (activeScrollsCnt < 0) Log::Error("wrong count of MUI_Scroll");
    // Update no longer runs while disabled, so a flag left raised would stay up.
    ClearInBoundary();
    if (resetOnDisable) ResetScroll();
}
