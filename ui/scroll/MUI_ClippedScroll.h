// The kit's scroll area for lists inside windows. The clip area hangs below the scroll object (its
// world position is the middle of the clip area's top edge); the content lies in a child, the
// container, which moves inside the scroll margin. Materials in the container get the clip rectangle
// and box colliders are trimmed to the visible part, so hidden rows can be neither seen nor tapped.
#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class BoxCollider;
class Material;
}  // namespace eng

class MUI_ClippedScroll_Bar;

class MUI_ClippedScroll : public eng::Component {
    ZEL_COMPONENT(MUI_ClippedScroll, eng::Component)
public:
    /// A box collider's first-seen size, and its world box relative to the object's position.
    struct BoxColliderInfo {
        eng::Handle<eng::BoxCollider> box;
        eng::Vector3 center;
        eng::Vector3 size;
        eng::Bounds bounds;
    };

    static constexpr float minScrollbarSize = 0.2f;
    static constexpr float mouseWheelSpeed = 5.0f;
    static constexpr float boundsMarginX = 0.1f;

    /// Clip area size (w, h) in the scroll object's local units.
    eng::Vector2 scrollSize{5, 5};
    /// Drag, wheel and GetActiveScroll act only for points inside the clip area.
    bool useBoundary = false;
    eng::Handle<eng::GameObject> container;
    /// Thumbs of the bars; without one the area does not scroll on that axis.
    eng::Handle<eng::GameObject> scrollbarVert;
    eng::Handle<eng::GameObject> scrollbarHorz;
    /// Background panel fitted to the content and to the screen bottom.
    eng::Handle<eng::GameObject> clipBkgToScreen;
    bool resetScrollPositionOnEnable = false;
    bool autoAdjustToContents = false;
    bool keepMinOrgScrollSize = false;
    float clipScreenBottomMargin = 0.2f;
    float boundsMarginY = 0.1f;
    /// Subtrees whose colliders are not trimmed.
    std::vector<eng::Handle<eng::GameObject>> ignoreCollidersOfSubobjects;

    bool awakeCalled = false;
    bool changedContents = true;
    eng::Bounds clipArea;
    eng::Bounds scrollMargin;
    eng::Vector3 scrollbarVert_scale;
    eng::Vector3 scrollbarHorz_scale;
    std::vector<BoxColliderInfo> boxCollidersOrgSize;
    std::vector<eng::Handle<eng::GameObject>> clippedOutChilds;
    bool scrollbarVertDown = false;
    bool scrollbarHorzDown = false;
    bool dragScrollbarVert = false;
    bool dragScrollbarHorz = false;
    bool dragging = false;
    bool blockDragOutsideBounds = false;
    eng::Vector2 scrollSizeOrg;
    float clipBkgOrgSizeY = 0;
    bool doClipBkgToScreen = false;
    int lastScreenSizeChecksum = 0;
    bool autoAdjustToContentsAfterChanges = false;
    bool setAutoAdjustToContents = false;
    bool resetScrollPos = false;
    bool freezeScroll = false;
    bool thisScrollingInBoundary = false;
    std::vector<eng::Handle<eng::Material>> toggledClipInMaterials;

    /// Areas in the order of enabling.
    static inline std::vector<eng::Handle<MUI_ClippedScroll>> enabledScrolls;
    static inline bool scrollingInBoundary = false;

    void SetSize(float w, float h);
    /// Clamps the container, places the thumbs, trims the colliders.
    void UpdateScroll();
    void Scroll(float dx, float dy);
    void ScrollOffset(float dx, float dy) { Scroll(dx, dy); }
    /// Container = start corner + (x, y), clamped.
    void ScrollTo(float x, float y);
    /// Scrolls to the container's child with that index; false when there is none.
    bool ScrollTo(int index);
    void ScrollToTop();
    void ScrollToBottom();
    bool IsScrolledToBottom() const;
    bool IsScrolledToY(float y, float margin) const;
    void ResetPosition();
    void FreezeScroll(bool on) { freezeScroll = on; }
    bool HaveClippedContents() const { return HaveClippedContentsX() || HaveClippedContentsY(); }
    bool HaveClippedContentsX() const { return scrollMargin.size().x > 0.001f; }
    bool HaveClippedContentsY() const { return scrollMargin.size().y > 0.001f; }
    bool IsScreenPointInClipArea(eng::Vector2 p) const;
    bool IsScreenPointInBounds(eng::Vector2 p) const { return !useBoundary || IsScreenPointInClipArea(p); }
    /// Scrolls the least amount that brings the world point into the clip area.
    void EnsureVisible(const eng::Vector3& p);
    bool IsClippedOutChild(eng::GameObject* go) const { return GetClippedOutChildIdx(go) >= 0; }
    int GetClippedOutChildIdx(eng::GameObject* go) const;
    /// The topmost enabled area with something to scroll whose clip area holds the point.
    static MUI_ClippedScroll* GetActiveScroll(eng::Vector2 screenPoint);
    static bool IsAnyScrollingInBoundary() { return scrollingInBoundary; }
    /// Product of the ancestors' local scales (x, y).
    eng::Vector2 Scale() const { return Scale(gameObject(), false); }
    static eng::Vector2 Scale(const eng::GameObject* go, bool includeOwn);
    void OnScrollBarDown(const MUI_ClippedScroll_Bar* bar, bool down);

    // Measuring and clipping, late in the frame.
    void ContentsChanged();
    /// Tells the nearest area enclosing the object that its contents changed.
    static void ContentsChangedAround(eng::GameObject* go);
    void AutoAdjustToContents(bool afterChanges);
    void SetKeepMinOrgScrollSize(bool on) { keepMinOrgScrollSize = on; }
    void RestoreOrgScrollSize();
    void UpdateAfterChanged();
    /// Clips the materials of the container's tree and grows `merged` by its content.
    void UpdateMaterials(eng::Bounds& merged);
    void UpdateColliders(eng::GameObject* go);
    BoxColliderInfo& GetBoxColliderOrgSize(eng::BoxCollider* box);
    void AdjustScrollSizeToContents();
    void ClipBkgToScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void DragStep();
    void WheelStep();
    void EndDrag();
    void ClearInBoundary();
    void UpdateMaterialsOf(eng::GameObject* go, eng::Bounds& merged);
    void UpdateCollidersOf(eng::GameObject* go, bool ignored);
    float ThumbShare(const eng::GameObject* thumb, bool vertical) const;
    bool IsIgnoredRoot(const eng::GameObject* go) const;
};
