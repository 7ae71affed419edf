// The hide-interface mode: a full-screen tap panel that hides the listed windows while it shows. A
// tap pauses or resumes a flight, a second tap within 0.6 s leaves the mode; a small information box
// explains this and goes after 3 s or when tapped.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class HiddenUIWindow : public eng::Component {
    ZEL_COMPONENT(HiddenUIWindow, eng::Component)
public:
    static constexpr float doubleTapTime = 0.6f;
    static constexpr float infoBoxTime = 3;

    eng::Handle<eng::GameObject> infoBox;
    eng::Handle<eng::TextMesh> infoText;
    /// Windows hidden while the mode is on (empty entries allowed).
    std::vector<eng::Handle<eng::GameObject>> hideWindows;
    /// When to hide the information box, unscaled time; 0 when nothing is pending.
    float hideInfoTime = 0;
    /// The last tap on the panel, unscaled time.
    float clickTime = -1;

    static inline eng::Handle<HiddenUIWindow> instance;

    static bool IsVisible();
    /// The tap panel's click action.
    void OnClickCollider();
    /// The information box's click action: it goes in the next frame.
    void OnClickHideInfoBox();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SendTextChanged();
    bool textChangedPending_ = false;
};
