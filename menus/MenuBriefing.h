// The briefing screen: the fuel and plane checks before a campaign mission, a player-made mission's
// briefing and reward, the double-reward video offer, and the start, back, reset and developer-win
// buttons. The start button's scene change is the scene's own click action.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class BaseMenu;
class BriefingChooseWindow;
namespace eng {
class TextMesh;
}

class MenuBriefing : public eng::Component {
    ZEL_COMPONENT(MenuBriefing, eng::Component)
public:
    /// Shown once the briefing is ready.
    eng::Handle<eng::GameObject> windowShow;
    eng::Handle<eng::TextMesh> textBriefing;
    eng::Handle<eng::TextMesh> textTokens;
    eng::Handle<eng::TextMesh> textRewardCustomGold;
    /// Absent where the screen lives outside the base.
    eng::Handle<BaseMenu> baseMenu;
    eng::Handle<eng::GameObject> windowCommunity;
    eng::Handle<BriefingChooseWindow> windowBriefiendChoose;
    eng::Handle<eng::GameObject> customCampaignResetProgressButton;
    eng::Handle<eng::GameObject> doubleRewardByVideoButton;
    eng::Handle<eng::TextMesh> doubleRewardByVideoButtonText;
    eng::Handle<eng::GameObject> briefingAnchor;
    eng::Handle<eng::GameObject> messageDoubleReward;
    eng::Handle<eng::GameObject> buttonDebugWin;

    bool started = false;
    bool isExecutingDoubleReward = false;

    void OnStart();
    void OnBack();
    void OnResetProgress();
    void OnDoubleRewardByVideoAd();
    void OnDebugWin();
    void UpdateDoubleRewardButton();
    eng::Routine DelayedDoubleReward();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Closes the screen that could not open; with a gamepad the next tab opens.
    void Refuse();
    void StartBriefing();
};
