// The floating on-screen stick of touch devices: it appears where a finger touches down (away from
// the screen's edges) and reports the finger's deflection in `axis`, which the steering reads.
#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class VirtualJoystick : public eng::Component {
    ZEL_COMPONENT(VirtualJoystick, eng::Component)
public:
    /// The stick's root, shown while in use.
    eng::Handle<eng::Transform> pivot;
    eng::Handle<eng::Transform> bkg;
    eng::Handle<eng::Transform> stick;
    /// x and y in [−1, 1] with length ≤ 1; z = 0.1 while held.
    static inline eng::Vector3 axis;
    /// Touch that holds the stick; −1 none.
    int fingerID = -1;
    /// 1 + the stick-size slider.
    float scale = 1;
    eng::Vector2 startPos{-1, 0};
    float startTime = 0;
    bool waitingForFirstShow = true;
    bool waitingBlinkOn = false;
    float waitingBlinkNextTime = 0;

    void Show();
    void Hide();
    /// Deflection of a finger at screen position `p`: full at scale × screen height / 10 pixels.
    eng::Vector3 Delta(eng::Vector2 p) const;
    /// A touch may start the stick unless within a fifth of the screen height of the bottom, left or right.
    static bool IsGoodPosition(eng::Vector2 p);
    /// Screen pixels to the interface plane, 10 units high and centred.
    static eng::Vector3 Screen2MUI(eng::Vector2 p);

    void Update() override;

private:
    bool Usable() const;
    void Blink();
};
