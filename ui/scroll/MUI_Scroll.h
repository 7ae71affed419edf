// The kit's simple scroll area: moves its own object (the content) inside a range by drag and wheel,
// without clipping. The range comes from the scene, from code, or from the content's bounds against
// the UI camera's view (automatic size).
#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Camera;
}

class MUI_Scroll : public eng::Component {
    ZEL_COMPONENT(MUI_Scroll, eng::Component)
public:
    /// Full scroll length on x and y; halved at initialisation and kept halved.
    eng::Vector2 size{0, 6};
    /// Offset of the range's reference point from the rest position.
    eng::Vector2 startOffset{0, 3};
    bool autoCalcSize = false;
    /// Drag: units per screen height of finger travel; wheel: units per wheel step.
    float speed = 10;
    bool resetOnDisable = false;
    /// Divide drags by the UI scale.
    bool scaleSpeed = false;
    bool useBoundary = false;
    /// Screen rectangle in fractions of the screen: min x, min y, max x, max y.
    eng::Vector4 boundary{0, 0, 1, 1};
    eng::Handle<eng::GameObject> titleBarOver;
    eng::Handle<eng::GameObject> excludeFromAutoCalcSize;

    eng::Vector3 orgPos;
    eng::Vector3 orgSize;
    eng::Vector3 center;
    eng::Vector3 pos;
    eng::Vector2 sizeMin;
    eng::Vector2 sizeMax;
    bool initialized = false;
    bool started = false;
    bool thisScrollingInBoundary = false;
    bool doAutoCalcSize = false;
    int lastAutoCalcChecksum = 0;
    bool activeScrollSet = false;

    static inline int activeScrollsCnt = 0;
    static inline bool scrollingInBoundary = false;

    void DoInit();
    void ResetScroll();
    void SetSize(float x, float y);
    void SetOffset(float x, float y);
    void SetSizeMinY(float y) { sizeMin.y = y; }
    void ResetOrgPos(float x, float y, float z) { orgPos = eng::Vector3(x, y, z); }
    void Clamp();
    void AutoCalculateSize();
    float GetScrollPosY() const;
    void ScrollTo(float x, float y);
    void ScrollOffset(float x, float y);
    void ScrollToBottom();
    bool IsScrolledToBottom() const;
    bool IsAllOnScreen() const;
    /// Re-clamps after a zoom changed the content's scale.
    void UpdateZoom();
    /// Scrolls the least amount that brings the world point on screen.
    void EnsureVisible(const eng::Vector3& p);

    /// Visible size of an orthographic camera (logs "Cam not orthographic" for a perspective one).
    static eng::Vector2 GetFrustrumSizeAt(const eng::Camera* cam);
    static bool IsAnyScrollActive() { return activeScrollsCnt > 0; }
    static bool IsAnyScrollingInBoundary() { return scrollingInBoundary; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    bool PointerInBoundary() const;
    void ClearInBoundary();
    void UpdateCount();
    static int ScreenChecksum();
};
