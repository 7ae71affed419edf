// The base's offer of a rewarded interstitial: a window with a 6-to-1 countdown, then the ad; a
// completed ad pays its gold. The scene loader decides on the way to the base by setting `show`.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class ShowRewardedInterstitialAd : public eng::Component {
    ZEL_COMPONENT(ShowRewardedInterstitialAd, eng::Component)
public:
    /// Set: the offer window opens at its start and clears the switch.
    static inline bool show = false;

    eng::Handle<eng::GameObject> wnd;
    eng::Handle<eng::TextMesh> textReward, textCountdown;
    eng::Handle<eng::GameObject> buttonSkip, buttonClose;
    int rewardValue = 0;
    float currCountdown = 0;
    bool done = false;

    void OnRISkip();
    void OnRIClose();
    void UpdateCountdown();
    void CallbackRewardedInterstitialFinished(bool completed);

    void Start() override;
    void Update() override;
};
