/*
 * Keeps a container of contents inside a fixed view by clamping its local position to the range
 * scrollMargin. Dragging, the wheel, the scrollbars and the scroll calls all move the container
 * and then go through UpdateScroll, which clamps it, places the thumbs to match and updates
 * colliders. The view hangs down from this object's origin and is centred on it sideways, so the
 * smallest y shows the top of the contents and a larger y shows what lies lower. Enabled areas are
 * kept in enabledScrolls in enabling order, which decides who answers for a screen point.
 */
#include "ui/scroll/MUI_ClippedScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "ui/input/MUI_Input.h"
#include "ui/layout/MUI_Screen.h"
#include "ui/scroll/MUI_ClippedScroll_Bar.h"

using namespace eng;

ZEL_REGISTER(MUI_ClippedScroll) {
    r.Field("scrollSize", &MUI_ClippedScroll::scrollSize);
    r.Field("useBoundary", &MUI_ClippedScroll::useBoundary);
    r.Field("container", &MUI_ClippedScroll::container);
    r.Field("scrollbarVert", &MUI_ClippedScroll::scrollbarVert);
    r.Field("scrollbarHorz", &MUI_ClippedScroll::scrollbarHorz);
    r.Field("clipBkgToScreen", &MUI_ClippedScroll::clipBkgToScreen);
    r.Field("resetScrollPositionOnEnable", &MUI_ClippedScroll::resetScrollPositionOnEnable);
    r.Field("autoAdjustToContents", &MUI_ClippedScroll::autoAdjustToContents);
    r.Field("keepMinOrgScrollSize", &MUI_ClippedScroll::keepMinOrgScrollSize);
    r.Field("clipScreenBottomMargin", &MUI_ClippedScroll::clipScreenBottomMargin);
    r.Field("boundsMarginY", &MUI_ClippedScroll::boundsMarginY);
    r.Field("ignoreCollidersOfSubobjects", &MUI_ClippedScroll::ignoreCollidersOfSubobjects);
    r.Message("ContentsChanged", &MUI_ClippedScroll::ContentsChanged);
}

// Multiplies the local scales up the parent chain, starting at the parent when includeOwn is
// false. With an own scale of 2 under a parent of 0.5 the result is 1, or 0.5 without the own
// scale. A null object gives (1, 1).
Vector2 MUI_ClippedScroll::Scale(const GameObject* go, bool includeOwn) {
    Vector2 s(1, 1);
    if (!go) return s;
    const Transform* t = go->transform();
    if (!includeOwn) t = t->parent();
    for (; t; t = t->parent()) {
        const Vector3 l = t->localScale();
        s.x *= l.x;
        s.y *= l.y;
    }
    return s;
}

// Setup mistakes are only logged; initialisation goes on with the values as they are. Passing
// scrollSize back to SetSize records the scrollbar scales that ThumbShare needs.
void MUI_ClippedScroll::Awake() {
    awakeCalled = true;
    if (!container) {
        Log::Error("container is null");
    } else {
        const Transform* c = container->transform();
        if (c->localPosition().x != 0 || c->localPosition().y != 0 || c->localScale().x != 1 || c->localScale().y != 1)
            Log::Error("container x,y must be 0 and scale must be 1");
    }
    const Vector3 own = transform()->localScale();
    if (own.x != 1 || own.y != 1) Log::Error("scroll main object scale must be 1");
    SetSize(scrollSize.x, scrollSize.y);
    scrollSizeOrg = scrollSize;
    if (autoAdjustToContents) autoAdjustToContentsAfterChanges = setAutoAdjustToContents = true;
}

// Stores, for each scrollbar, its scale with the long axis replaced by the full view length. This
// is the reference for ThumbShare; the thumb's own transform and the container stay untouched
// here.
void MUI_ClippedScroll::SetSize(float w, float h) {
    scrollSize = Vector2(w, h);
    if (GameObject* v = scrollbarVert.get()) {
        scrollbarVert_scale = v->transform()->localScale();
        scrollbarVert_scale.y = h;
    }
    if (GameObject* hz = scrollbarHorz.get()) {
        scrollbarHorz_scale = hz->transform()->localScale();
        scrollbarHorz_scale.x = w;
    }
}

// Fraction of the bar that the thumb covers: a thumb scale of 2.5 against a reference of 10 gives
// 0.25. A zero reference counts as a full bar, which avoids the division and leaves the thumb no
// room to travel.
float MUI_ClippedScroll::ThumbShare(const GameObject* thumb, bool vertical) const {
    const float ref = vertical ? scrollbarVert_scale.y : scrollbarHorz_scale.x;
    if (ref == 0) return 1;
    const Vector3 s = thumb->transform()->localScale();
    return (vertical ? s.y : s.x) / ref;
}

void MUI_ClippedScroll::UpdateScroll() {
    GameObject* c = container.get();
    if (!c) return;
    const Vector3 lo = scrollMargin.min(), hi = scrollMargin.max(), range = scrollMargin.size();
    Vector3 p = c->transform()->localPosition();
    // The inner max keeps the bounds ordered, as std::clamp requires, should the range be
    // inverted; the minimum then wins.
    p.x = std::clamp(p.x, lo.x, std::max(lo.x, hi.x));
    p.y = std::clamp(p.y, lo.y, std::max(lo.y, hi.y));
    c->transform()->SetLocalPosition(p);
    const float w = scrollSize.x, h = scrollSize.y;
    if (GameObject* t = scrollbarHorz.get(); t && t->activeSelf() && range.x > 0) {
        const float r = ThumbShare(t, false);
        const float k = (p.x - lo.x) / range.x;
        Vector3 tp = t->transform()->localPosition();
        // The thumb runs against the container. With w = 10 and r = 0.25, k = 0 puts it at 3.75
        // (right end) and k = 1 at -3.75.
        tp.x = w * (0.5f - k) * (1 - r);
        t->transform()->SetLocalPosition(tp);
    }
    if (GameObject* t = scrollbarVert.get(); t && t->activeSelf() && range.y > 0) {
        const float r = ThumbShare(t, true);
        const float k = (p.y - lo.y) / range.y;
        Vector3 tp = t->transform()->localPosition();
        // The extra -0.5 is there because the bar hangs down from the origin. With h = 10 and r =
        // 0.25, the thumb's centre goes from -1.25 at k = 0 to -8.75 at k = 1.
        tp.y = h * ((0.5f - k) * (1 - r) - 0.5f);
        t->transform()->SetLocalPosition(tp);
    }
    UpdateColliders(c);
}

void MUI_ClippedScroll::Scroll(float dx, float dy) {
    if (GameObject* c = container.get()) c->transform()->SetLocalPosition(c->transform()->localPosition() + Vector3(dx, dy, 0));
    UpdateScroll();
}

// x and y are offsets from the minimum corner of the range, so (0, 0) is the same place as
// ResetPosition.
void MUI_ClippedScroll::ScrollTo(float x, float y) {
    if (GameObject* c = container.get()) {
        const Vector3 lo = scrollMargin.min();
        c->transform()->SetLocalPosition(Vector3(lo.x + x, lo.y + y, c->transform()->localPosition().z));
    }
    UpdateScroll();
}

bool MUI_ClippedScroll::ScrollTo(int index) {
    GameObject* c = container.get();
    if (!c || index < 0 || index >= c->transform()->childCount()) return false;
    const Vector3 p = c->transform()->GetChild(index)->localPosition();
    // Aims the child's origin at the middle of the view. For a child at y = -30 and a view height
    // of 10 the offset is 25; near the ends the clamp wins, and the call still returns true.
    ScrollTo(-p.x - scrollSize.x / 2, -p.y - scrollSize.y / 2);
    return true;
}

void MUI_ClippedScroll::ScrollToTop() {
    if (GameObject* c = container.get()) {
        Vector3 p = c->transform()->localPosition();
        p.y = scrollMargin.min().y;
        c->transform()->SetLocalPosition(p);
    }
    UpdateScroll();
}

void MUI_ClippedScroll::ScrollToBottom() {
    if (GameObject* c = container.get()) {
        Vector3 p = c->transform()->localPosition();
        p.y = scrollMargin.max().y;
        c->transform()->SetLocalPosition(p);
    }
    UpdateScroll();
}

// Also true when the contents leave no vertical range, since top and bottom then coincide.
bool MUI_ClippedScroll::IsScrolledToBottom() const {
    const GameObject* c = container.get();
    return c && std::fabs(scrollMargin.max().y - c->transform()->localPosition().y) < 0.1f;
}

bool MUI_ClippedScroll::IsScrolledToY(float y, float) const {
    const GameObject* c = container.get();
    return c && std::fabs(scrollMargin.min().y + y - c->transform()->localPosition().y) < 0.1f;
}

void MUI_ClippedScroll::ResetPosition() {
    if (GameObject* c = container.get()) {
        const Vector3 lo = scrollMargin.min();
        c->transform()->SetLocalPosition(Vector3(lo.x, lo.y, c->transform()->localPosition().z));
    }
    UpdateScroll();
}

// Converts pixels to world units for an orthographic camera. With orthographicSize 5 on a 1600x800
// screen, pixel (1600, 0) lies 10 right of and 5 below the camera. Points on the edge count as
// inside.
bool MUI_ClippedScroll::IsScreenPointInClipArea(Vector2 p) const {
    const Camera* cam = MUI_Input::GetCamera();
    if (!cam) return false;
    const Vector3 c = cam->transform()->position();
    const float o = cam->orthographicSize;
    const float W = static_cast<float>(MUI_Screen::width()), H = static_cast<float>(MUI_Screen::height());
    const float x = c.x + (p.x / W - 0.5f) * 2 * o * W / H;
    const float y = c.y + (p.y / H - 0.5f) * 2 * o;
    const Vector3 lo = clipArea.min(), hi = clipArea.max();
    return x >= lo.x && x <= hi.x && y >= lo.y && y <= hi.y;
}

// Takes a world point and scrolls by the least amount that brings it to the nearest edge; an axis
// without clipped contents is left alone.
void MUI_ClippedScroll::EnsureVisible(const Vector3& p) {
    const Vector3 P = transform()->position();
    const Vector2 sc = Scale();
    const float halfW = sc.x * scrollSize.x / 2, height = sc.y * scrollSize.y;
    float dx = 0, dy = 0;
    if (HaveClippedContentsX()) {
        if (p.x < P.x - halfW) dx = (P.x - halfW) - p.x;
        else if (p.x > P.x + halfW) dx = (P.x + halfW) - p.x;
    }
    if (HaveClippedContentsY()) {
        if (p.y < P.y - height) dy = (P.y - height) - p.y;
        else if (p.y > P.y) dy = P.y - p.y;
    }
    // The distance is in world units but the container moves in local ones: 2 units at scale 2
    // become a scroll of 1. A zero scale has no such conversion, so nothing moves.
    if ((dx != 0 || dy != 0) && sc.x != 0 && sc.y != 0) Scroll(dx / sc.x, dy / sc.y);
}

int MUI_ClippedScroll::GetClippedOutChildIdx(GameObject* go) const {
    // The test of go keeps a null argument from matching a handle whose object is gone.
    for (size_t i = 0; i < clippedOutChilds.size(); ++i)
        if (clippedOutChilds[i].get() == go && go) return static_cast<int>(i);
    return -1;
}

MUI_ClippedScroll* MUI_ClippedScroll::GetActiveScroll(Vector2 screenPoint) {
    // Walks backwards so that the area enabled last wins. Areas with nothing to scroll are passed
    // over, and one without useBoundary accepts any point.
    for (auto it = enabledScrolls.rbegin(); it != enabledScrolls.rend(); ++it) {
        MUI_ClippedScroll* s = it->get();
        if (s && s->HaveClippedContents() && (!s->useBoundary || s->IsScreenPointInClipArea(screenPoint))) return s;
    }
    return nullptr;
}

void MUI_ClippedScroll::OnScrollBarDown(const MUI_ClippedScroll_Bar* bar, bool down) {
    if (!bar) return;
    if (bar->gameObject() == scrollbarVert.get()) scrollbarVertDown = down;
    if (bar->gameObject() == scrollbarHorz.get()) scrollbarHorzDown = down;
}

void MUI_ClippedScroll::OnEnable() {
    enabledScrolls.emplace_back(this);
    changedContents = true;
    if (autoAdjustToContentsAfterChanges) setAutoAdjustToContents = true;
    if (resetScrollPositionOnEnable) resetScrollPos = true;
}

void MUI_ClippedScroll::OnDisable() {
    for (auto it = enabledScrolls.begin(); it != enabledScrolls.end(); ++it)
        if (it->get() == this) {
            // The erase invalidates the iterator, so the loop must stop here.
            enabledScrolls.erase(it);
            break;
        }
    // Areas destroyed meanwhile read as none; drop them so the list does not grow.
    std::erase_if(enabledScrolls, [](const Handle<MUI_ClippedScroll>& h) { return !h; });
    // Being disabled in mid-drag must not leave scrollingInBoundary set.
    ClearInBoundary();
}

void MUI_ClippedScroll::Start() {
    if (clipBkgToScreen) doClipBkgToScreen = true;
}

void MUI_ClippedScroll::Update() {
    // Packs both sizes into one number, so swapping 1920x1080 to 1080x1920 is noticed, which a
    // plain sum would miss.
    const int checksum = MUI_Screen::width() + MUI_Screen::height() * 65536;
    if (checksum != lastScreenSizeChecksum) {
        lastScreenSizeChecksum = checksum;
        if (clipBkgToScreen) doClipBkgToScreen = true;
        changedContents = true;
    }
    DragStep();
    WheelStep();
}

void MUI_ClippedScroll::ClearInBoundary() {
    // Only the area that raised scrollingInBoundary may lower it.
    if (!thisScrollingInBoundary) return;
    thisScrollingInBoundary = false;
    scrollingInBoundary = false;
}

void MUI_ClippedScroll::EndDrag() {
    dragScrollbarVert = dragScrollbarHorz = dragging = blockDragOutsideBounds = false;
    ClearInBoundary();
}

void MUI_ClippedScroll::DragStep() {
    const Camera* cam = MUI_Input::GetCamera();
    const Vector3 range = scrollMargin.size();
    if (!MUI_Input::drag || freezeScroll || !(range.x > 0 || range.y > 0) || !cam) {
        EndDrag();
        return;
    }
    if (!dragging) {
        if (blockDragOutsideBounds) return;
        if (useBoundary && !IsScreenPointInClipArea(MUI_Input::dragStart)) {
            // The start point decides for the whole drag: moving into the area later does not
            // begin scrolling, because the block lasts until EndDrag.
            blockDragOutsideBounds = true;
            return;
        }
        dragging = true;
        // The press reported by OnScrollBarDown is used up here, fixing what this drag moves until
        // it ends.
        if (scrollbarVertDown) {
            scrollbarVertDown = false;
            dragScrollbarVert = true;
        } else if (scrollbarHorzDown) {
            scrollbarHorzDown = false;
            dragScrollbarHorz = true;
        }
    }
    const Vector2 sc = Scale();
    // The screen height shows 2 * orthographicSize units. At size 5 and 1000 pixels, 50 pixels are
    // 0.5 units, or 0.25 local units at scale 2.
    const float unitsPerPixel = 2 * cam->orthographicSize / static_cast<float>(MUI_Screen::height());
    const float dx = sc.x != 0 ? MUI_Input::vDrag.x * unitsPerPixel / sc.x : 0;
    const float dy = sc.y != 0 ? MUI_Input::vDrag.y * unitsPerPixel / sc.y : 0;
    GameObject* c = container.get();
    const Vector3 lo = scrollMargin.min();
    const float w = scrollSize.x, h = scrollSize.y;
    if (dragScrollbarHorz) {
        GameObject* t = scrollbarHorz.get();
        if (t && c) {
            const float free = w * (1 - ThumbShare(t, false));
            Vector3 tp = t->transform()->localPosition();
            // fabs keeps the clamp bounds ordered when the thumb is longer than the bar.
            tp.x = std::clamp(tp.x + dx, -std::fabs(free) / 2, std::fabs(free) / 2);
            t->transform()->SetLocalPosition(tp);
            Vector3 cp = c->transform()->localPosition();
            // Inverse of the thumb formula in UpdateScroll: with free = 7.5, a thumb at 3.75 gives
            // lo.x. The two must be changed together, or the thumb jumps while dragged.
            cp.x = lo.x - range.x * (tp.x / std::max(free, 0.00001f) - 0.5f);
            c->transform()->SetLocalPosition(cp);
            UpdateScroll();
        }
    } else if (dragScrollbarVert) {
        GameObject* t = scrollbarVert.get();
        if (t && c) {
            const float share = 1 - ThumbShare(t, true);
            Vector3 tp = t->transform()->localPosition();
            tp.y = std::clamp(tp.y + dy, h * (-share / 2 - 0.5f), std::max(h * (-share / 2 - 0.5f), h * (share / 2 - 0.5f)));
            t->transform()->SetLocalPosition(tp);
            Vector3 cp = c->transform()->localPosition();
            // Inverse of the vertical thumb formula: with h = 10 and share = 0.75, -1.25 gives
            // lo.y and -8.75 gives lo.y + range.y. The small floors prevent division by zero.
            cp.y = lo.y + range.y * (0.5f - (tp.y / std::max(h, 0.00001f) + 0.5f) / std::max(share, 0.00001f));
            c->transform()->SetLocalPosition(cp);
            UpdateScroll();
        }
    } else {
        Scroll(range.x > 0 ? dx : 0, range.y > 0 ? dy : 0);
        // Dragging the contents raises the flag, dragging a scrollbar does not.
        if (HaveClippedContents() && !scrollingInBoundary) {
            scrollingInBoundary = true;
            thisScrollingInBoundary = true;
        }
    }
}

void MUI_ClippedScroll::WheelStep() {
    const float wheel = MUI_Input::MouseScrollWheel();
    if (std::fabs(wheel) < 0.1f || freezeScroll) return;
    if (useBoundary && !IsScreenPointInClipArea(Vector2(MUI_Input::PointerPosition()))) return;
    const Vector3 range = scrollMargin.size();
    // A positive wheel value moves towards the top. The wheel turns sideways only when there is no
    // vertical range.
    if (range.y > 0) Scroll(0, -mouseWheelSpeed * wheel);
    else if (range.x > 0) Scroll(mouseWheelSpeed * wheel, 0);
}
