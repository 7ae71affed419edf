// Measuring and clipping of a clipped scroll area's content, late in the frame after any change.
#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/base/Log.h"
#include "ui/controls/MUI_click_Effect.h"
#include "ui/input/MUI_Input.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/scroll/MUI_ClippedScroll_DontClip.h"

using namespace eng;

namespace {

bool IsEmpty(const Bounds& b) { return b.size().x == 0 && b.size().y == 0; }

// The first box replaces the default one, which would otherwise pull the origin into the result.
void Grow(Bounds& merged, const Bounds& b) {
    if (IsEmpty(merged)) merged = b;
    else merged.Encapsulate(b);
}

void MoveLocalY(GameObject* go, float dy) {
    if (!go) return;
    Transform* t = go->transform();
    t->SetLocalPosition(t->localPosition() + Vector3(0, dy, 0));
}

void ScaleLocalY(GameObject* go, float factor) {
    if (!go) return;
    Transform* t = go->transform();
    Vector3 s = t->localScale();
    s.y *= factor;
    t->SetLocalScale(s);
}

}  // namespace

// Sets flags only; LateUpdate does the work, so several changes in one frame are handled together.
void MUI_ClippedScroll::ContentsChanged() {
    changedContents = true;
    if (autoAdjustToContentsAfterChanges) setAutoAdjustToContents = true;
}

void MUI_ClippedScroll::ContentsChangedAround(GameObject* go) {
    if (!go) return;
    if (auto* s = go->GetComponentInParent<MUI_ClippedScroll>(true)) s->ContentsChanged();
}

void MUI_ClippedScroll::AutoAdjustToContents(bool afterChanges) {
    autoAdjustToContentsAfterChanges = afterChanges;
    setAutoAdjustToContents = true;
}

void MUI_ClippedScroll::LateUpdate() {
    const Vector2 oldSize = scrollSize;
    GameObject* c = container.get();
    // Taken before AdjustScrollSizeToContents moves the container to zero, so the place can be put
    // back below.
    const Vector3 keptPos = c ? c->transform()->localPosition() : Vector3();
    bool background = false;
    bool keepPosition = false;
    if (setAutoAdjustToContents) {
        setAutoAdjustToContents = false;
        AdjustScrollSizeToContents();
        changedContents = true;
        background = true;
    } else if (doClipBkgToScreen) {
        background = true;
    } else if (changedContents) {
        changedContents = false;
        UpdateAfterChanged();
        keepPosition = true;
    }
    if (background) {
        doClipBkgToScreen = false;
        ClipBkgToScreen();
        // AdjustScrollSizeToContents is followed by this flag being raised, and ClipBkgToScreen
        // raises it when it resizes, so the check has to come after both.
        if (changedContents) {
            changedContents = false;
            UpdateAfterChanged();
        }
        keepPosition = true;
    }
    // The old place is put back only if the size changed by less than 0.1; UpdateScroll then
    // clamps it to the new range. After a larger resize the old offset is dropped.
    if (keepPosition && (scrollSize - oldSize).magnitude() < 0.1f && c) {
        c->transform()->SetLocalPosition(keptPos);
        UpdateScroll();
    }
    if (resetScrollPos) {
        resetScrollPos = false;
        ResetPosition();
    }
}

void MUI_ClippedScroll::UpdateAfterChanged() {
    const Vector3 P = transform()->position();
    const Vector2 sc = Scale();
    const float w = scrollSize.x, h = scrollSize.y;
    // The area hangs from P, so its centre lies half a height below: with P.y 4, scale 2 and h 5
    // the centre is at -1 and the area spans -6 to 4.
    clipArea.center = Vector3(P.x, P.y - sc.y * h / 2, P.z);
    clipArea.extents = Vector3(sc.x * w / 2, sc.y * h / 2, 0);

    Bounds m;
    UpdateMaterials(m);
    const Vector3 clipLo = clipArea.min(), clipHi = clipArea.max();
    const bool wider = m.size().x > clipArea.size().x;
    if (wider) {
        Vector3 lo = m.min();
        lo.x += boundsMarginX;
        m.SetMin(lo);
    }
    // Takes the current scroll offset out of the bounds, so the range comes out the same wherever
    // the container stands now.
    if (!IsEmpty(m))
        if (GameObject* c = container.get()) {
            const Vector3 l = c->transform()->localPosition();
            m.center -= Vector3(sc.x * l.x, sc.y * l.y, 0);
        }
    const Vector3 lo = m.min(), hi = m.max();

    float a = 0, b = 0;
    GameObject* horz = scrollbarHorz.get();
    if (m.size().x > clipArea.size().x && horz && sc.x != 0) {
        if (hi.x > clipHi.x) a = -(hi.x - clipHi.x) / sc.x;
        if (lo.x < clipLo.x) b = (clipLo.x - lo.x) / sc.x;
        Vector3 s = horz->transform()->localScale();
        // Starts from the stored scale, not the current one, so repeated updates do not shrink the
        // thumb step by step.
        s.x = scrollbarHorz_scale.x * std::max(clipArea.size().x / m.size().x, minScrollbarSize);
        horz->transform()->SetLocalScale(s);
        horz->SetActive(true);
        horz->SendMessage("Calculate");
    } else if (horz) {
        horz->SetActive(false);
    }

    float v = 0, u = 0;
    GameObject* vert = scrollbarVert.get();
    // Example at scale 1: clip area -5 to 0, content -12 to 0. v stays 0 and u becomes 7, so the
    // container may rise from 0 to 7. The thumb gets 5/12 of its stored length; for content 50
    // high the share 0.1 is raised to 0.2.
    if (m.size().y > clipArea.size().y && vert && sc.y != 0) {
        if (hi.y > clipHi.y) v = -(hi.y - clipHi.y) / sc.y;
        if (lo.y < clipLo.y) u = (clipLo.y - lo.y) / sc.y;
        Vector3 s = vert->transform()->localScale();
        s.y = scrollbarVert_scale.y * std::max(clipArea.size().y / m.size().y, minScrollbarSize);
        vert->transform()->SetLocalScale(s);
        vert->SetActive(true);
        vert->SendMessage("Calculate");
    } else if (vert) {
        vert->SetActive(false);
    }

    // Zero lies inside both ranges, so the unscrolled place stays reachable; an axis without
    // overflow gets an empty range.
    scrollMargin.SetMinMax(Vector3(std::min(a, 0.0f), std::min(v, 0.0f), 0), Vector3(std::max(b, 0.0f), std::max(u, 0.0f), 0));
    // Has to come last: it clamps against scrollMargin and trims colliders against clipArea, both
    // just rewritten.
    UpdateScroll();
}

void MUI_ClippedScroll::UpdateMaterials(Bounds& merged) {
    GameObject* c = container.get();
    if (!c) return;
    UpdateMaterialsOf(c, merged);
    if (IsEmpty(merged)) return;
    // Blank space between the container's origin and the first row counts as content: with the
    // container at 0 and the top row at -0.5, the top is raised to just under 0.
    const float top = c->transform()->position().y - 1e-6f;
    Vector3 hi = merged.max();
    if (hi.y < top) {
        hi.y = top;
        merged.SetMax(hi);
    }
    Vector3 lo = merged.min();
    lo.y -= boundsMarginY;
    merged.SetMin(lo);
}

// Walks inactive objects as well: their materials are set up for clipping, but only active ones
// add to the bounds.
void MUI_ClippedScroll::UpdateMaterialsOf(GameObject* go, Bounds& merged) {
    if (Renderer* r = go->GetComponent<Renderer>()) {
        if (r->sharedMaterial() && !go->GetComponent<MUI_ClippedScroll_DontClip>()) {
            Material* mat = r->material();
            if (!mat->HasProperty("_ClipMinX"))
                Log::Error(go->name() + " - material " + mat->name() + " not contains _ClipMinX");
            // The keyword is switched on once per material; the rectangle is written on each pass
            // because the clip area may have moved.
            const bool toggled = std::any_of(toggledClipInMaterials.begin(), toggledClipInMaterials.end(),
                                             [mat](const Handle<Material>& h) { return h.get() == mat; });
            if (!toggled) {
                mat->EnableKeyword("CLIPPING");
                toggledClipInMaterials.emplace_back(mat);
            }
            const Vector3 lo = clipArea.min(), hi = clipArea.max();
            mat->SetFloat("_ClipMinX", lo.x);
            mat->SetFloat("_ClipMaxX", hi.x);
            mat->SetFloat("_ClipMinY", lo.y);
            mat->SetFloat("_ClipMaxY", hi.y);
        }
        if (go->activeInHierarchy()) {
            const Bounds b = r->bounds();
            if (b.size().x > 0 || b.size().y > 0) Grow(merged, b);
        }
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) UpdateMaterialsOf(t->GetChild(i)->gameObject(), merged);
}

// Must see a collider before it is trimmed, since trimming overwrites center and size and the
// record is what restores them. The reference points into the vector, so it holds only until the
// next new record.
MUI_ClippedScroll::BoxColliderInfo& MUI_ClippedScroll::GetBoxColliderOrgSize(BoxCollider* box) {
    for (BoxColliderInfo& info : boxCollidersOrgSize)
        if (info.box.get() == box) return info;
    // Records of destroyed colliders are reused rather than kept for ever.
    BoxColliderInfo* slot = nullptr;
    for (BoxColliderInfo& info : boxCollidersOrgSize)
        if (!info.box) slot = &info;
    if (!slot) slot = &boxCollidersOrgSize.emplace_back();
    slot->box = box;
    slot->center = box->center;
    slot->size = box->size;
    const Transform* t = box->transform();
    const Vector3 ls = t->lossyScale();
    // Relative to the object's position, so a scrolled row needs only its new position added, not
    // a new measurement.
    slot->bounds.center = t->TransformPoint(box->center) - t->position();
    slot->bounds.extents = Vector3(std::fabs(box->size.x * ls.x), std::fabs(box->size.y * ls.y), std::fabs(box->size.z * ls.z)) * 0.5f;
    return *slot;
}

bool MUI_ClippedScroll::IsIgnoredRoot(const GameObject* go) const {
    for (const auto& h : ignoreCollidersOfSubobjects)
        if (h.get() == go) return true;
    return false;
}

void MUI_ClippedScroll::UpdateColliders(GameObject* go) {
    if (!go) return;
    bool ignored = false;
    // The object may lie deep inside an ignored subtree, so its ancestors are checked once here;
    // the recursion then only looks downwards.
    for (const Transform* t = go->transform(); t && !ignored; t = t->parent()) ignored = IsIgnoredRoot(t->gameObject());
    UpdateCollidersOf(go, ignored);
}

void MUI_ClippedScroll::UpdateCollidersOf(GameObject* go, bool ignored) {
    ignored = ignored || IsIgnoredRoot(go);
    if (!ignored) {
        // Walked in place: this runs in every frame of a drag and must not allocate.
        for (const auto& comp : go->components()) {
            auto* col = dynamic_cast<Collider*>(comp.get());
            if (!col || col->IsRemoved()) continue;
            auto* box = dynamic_cast<BoxCollider*>(col);
            if (!box) {
                Log::Error(go->name() + " - colliders inside MUI_ClippedScroll must be box colliders");
                continue;
            }
            BoxColliderInfo& info = GetBoxColliderOrgSize(box);
            const Vector3 wp = go->transform()->position();
            const Vector3 lo = info.bounds.min() + wp, hi = info.bounds.max() + wp;
            const Vector3 clo = clipArea.min(), chi = clipArea.max();
            if (hi.x < clo.x || lo.x > chi.x || hi.y < clo.y || lo.y > chi.y) {
                box->SetEnabled(false);
                if (GetClippedOutChildIdx(go) < 0) clippedOutChilds.emplace_back(go);
                continue;
            }
            const Renderer* r = go->GetComponent<Renderer>();
            const MUI_click_Effect* fx = go->GetComponent<MUI_click_Effect>();
            // A control that is hidden or disabled on its own account must not become tappable by
            // scrolling into view, so its box is left as it is and a clipped-out entry remains.
            if ((r && !r->enabled()) || (fx && fx->disabled)) continue;
            box->SetEnabled(true);
            if (int i = GetClippedOutChildIdx(go); i >= 0) clippedOutChilds.erase(clippedOutChilds.begin() + i);
            // Fully visible boxes get their recorded shape back; the comparisons spare the setters
            // when nothing changed.
            if (lo.x >= clo.x && hi.x <= chi.x && lo.y >= clo.y && hi.y <= chi.y) {
                if (box->center != info.center) box->SetCenter(info.center);
                if (box->size != info.size) box->SetSize(info.size);
                continue;
            }
            // Only the overlap stays, turned back into the object's own units. A row at y -5 with
            // a box 1 high reaches from -5.5 to -4.5; with the lower clip edge at -5 and scale 1,
            // the centre becomes 0.25 and the height 0.5.
            const float x0 = std::max(lo.x, clo.x), x1 = std::min(hi.x, chi.x);
            const float y0 = std::max(lo.y, clo.y), y1 = std::min(hi.y, chi.y);
            const Vector2 s = Scale(go, true);
            if (s.x == 0 || s.y == 0) continue;
            const Vector3 centre((0.5f * (x0 + x1) - wp.x) / s.x, (0.5f * (y0 + y1) - wp.y) / s.y, box->center.z);
            const Vector3 size((x1 - x0) / s.x, (y1 - y0) / s.y, box->size.z);
            if (box->center != centre) box->SetCenter(centre);
            if (box->size != size) box->SetSize(size);
        }
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) UpdateCollidersOf(t->GetChild(i)->gameObject(), ignored);
}

void MUI_ClippedScroll::AdjustScrollSizeToContents() {
    GameObject* bkg = clipBkgToScreen.get();
    if (!bkg) return;
    if (GameObject* c = container.get()) {
        const float z = c->transform()->localPosition().z;
        c->transform()->SetLocalPosition(Vector3(0, 0, z));
    }
    Bounds m;
    UpdateMaterials(m);
    const Vector2 sc = Scale();
    const float h = scrollSize.y;
    float h2 = sc.y != 0 ? m.size().y / sc.y : 0;
    h2 = std::max(h2, 1.0f);
    if (keepMinOrgScrollSize) h2 = std::max(h2, scrollSizeOrg.y);
    // Half the change in height, so that the background keeps its top edge: from h 5 to h2 8, e is
    // -1.5, and the background grows by 3 and sinks by 1.5.
    const float e = (h - h2) / 2;
    MoveLocalY(scrollbarHorz.get(), e);
    if (GameObject* v = scrollbarVert.get(); v && h != 0) {
        ScaleLocalY(v, h2 / h);
        // The stored scale must follow, as UpdateAfterChanged computes the thumb's length from it.
        scrollbarVert_scale = scrollbarVert_scale * (h2 / h);
        MoveLocalY(v, e);
    }
    Vector3 s = bkg->transform()->localScale();
    // Added, not multiplied, so the border around the list keeps its width: a background 6 high
    // around an area of 5 becomes 9 around 8.
    s.y += h2 - h;
    bkg->transform()->SetLocalScale(s);
    MoveLocalY(bkg, e);
    bkg->SendMessage("Calculate");
    // Makes ClipBkgToScreen take the new height as the full one.
    clipBkgOrgSizeY = 0;
    scrollSize = Vector2(scrollSize.x, h2);
}

void MUI_ClippedScroll::ClipBkgToScreen() {
    GameObject* bkg = clipBkgToScreen.get();
    const Camera* cam = MUI_Input::GetCamera();
    if (!bkg || !cam) return;
    Transform* bt = bkg->transform();
    if (clipBkgOrgSizeY <= 0) clipBkgOrgSizeY = bt->localScale().y;
    const Renderer* r = bkg->GetComponent<Renderer>();
    if (!r) return;
    const Bounds b = r->bounds();
    if (b.size().y <= 0) return;
    const float yL = cam->transform()->position().y - cam->orthographicSize + clipScreenBottomMargin;
    const float s = bt->localScale().y;
    if (b.min().y >= yL && s >= clipBkgOrgSizeY) return;
    if (s == 0) return;
    // Shrinks to the lower limit or grows back towards the full height. A background of scale 10
    // spanning -8 to 2 with yL at -4 gets 10 * 6/10 = 6; g is 2, and moved up by 2 it spans -4 to
    // 2.
    const float s2 = s * std::min((b.max().y - yL) / b.size().y, clipBkgOrgSizeY / s);
    const float g = (s - s2) / 2;
    MoveLocalY(bkg, g);
    Vector3 ls = bt->localScale();
    ls.y = s2;
    bt->SetLocalScale(ls);
    bkg->SendMessage("Calculate");
    const float h = scrollSize.y;
    if (h != 0) {
        // The list area loses the same 2 * g as its background: a height of 9 becomes 5 with g 2.
        // A negative g makes it grow.
        const float f = (h - 2 * g) / h;
        scrollSize.y *= f;
        const float up = (h - h * f) / 2;
        MoveLocalY(scrollbarHorz.get(), up);
        if (GameObject* v = scrollbarVert.get()) {
            ScaleLocalY(v, f);
            scrollbarVert_scale = scrollbarVert_scale * f;
            MoveLocalY(v, up);
        }
    }
    changedContents = true;
}

void MUI_ClippedScroll::RestoreOrgScrollSize() {
    // Before Awake the present size becomes the original one, so h equals h0 and the steps below
    // change nothing.
    if (!awakeCalled) scrollSizeOrg = scrollSize;
    GameObject* bkg = clipBkgToScreen.get();
    if (!bkg) return;
    const float h = scrollSize.y, h0 = scrollSizeOrg.y;
    // Reverses the fitting done in AdjustScrollSizeToContents, again with the background's top
    // edge staying in place.
    const float e = (h - h0) / 2;
    if (GameObject* v = scrollbarVert.get(); v && h != 0) {
        ScaleLocalY(v, h0 / h);
        scrollbarVert_scale = scrollbarVert_scale * (h0 / h);
        MoveLocalY(v, e);
    }
    Vector3 s = bkg->transform()->localScale();
    s.y += h0 - h;
    bkg->transform()->SetLocalScale(s);
    MoveLocalY(bkg, e);
    bkg->SendMessage("Calculate");
    clipBkgOrgSizeY = 0;
    scrollSize = Vector2(scrollSize.x, h0);
}
