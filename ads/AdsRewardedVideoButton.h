// A button that offers a rewarded video for gold, with its confirmation window: offer, video,
// "received". It shows its available or not-available look, checked twice a second.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
class TextMesh;
class Material;
}  // namespace eng

class AdsRewardedVideoButton : public eng::Component {
    ZEL_COMPONENT(AdsRewardedVideoButton, eng::Component)
public:
    enum eRewardType { selectDefault = 0, randomGold = 1, doubleMissionReward = 2 };

    int rewardType = selectDefault;
    std::vector<eng::Handle<eng::Renderer>> rewardIcons;
    std::vector<eng::Handle<eng::TextMesh>> rewardNames;
    eng::Handle<eng::GameObject> showIfActive, showIfInactive, windowConfirm;
    eng::Handle<eng::TextMesh> confirmTitle, confirmDescriptionActive, confirmDescriptionInactive;
    eng::Handle<eng::GameObject> confirmButton;
    eng::Handle<eng::TextMesh> confirmButtonText;

    int selectedReward = randomGold;
    int rewardParam1 = 0;
    float lastCheckTime = 0;
    bool disabled = false;
    bool selectRewardAfterCloseWindow = false;

    void OnClickVideoReward() { Click(); }
    void OnClickConfirmShowVideoReward();
    void OnClickCloseConfirmVideoReward();

    void SelectReward();
    void CheckAvailable(bool fromStart);
    void SetButtonEnabled(bool on);
    std::shared_ptr<eng::Material> GetRewardMaterial() const;
    std::string GetRewardName() const;
    void Click();
    void CallbackOnFinishedVideoAdReward(bool completed);
    /// Grants the reward; false (and no "received" window) when there was nothing to grant.
    bool GiveReward(int type, int amount);

    void Awake() override;
    void Start() override;
    void Update() override;
};
