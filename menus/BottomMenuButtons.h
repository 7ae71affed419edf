// The base's bottom button bar and its ticker: a pointer and a hint under each active button in turn,
// 4 s each with 0.5 s of empty bar between two.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class BottomMenuButtons : public eng::Component {
    ZEL_COMPONENT(BottomMenuButtons, eng::Component)
public:
    /// All but the first may be absent.
    eng::Handle<eng::GameObject> buttonAchievements;
    eng::Handle<eng::GameObject> buttonOfferWall;
    eng::Handle<eng::GameObject> buttonRewardedVideo;
    eng::Handle<eng::GameObject> buttonDailyReward;
    eng::Handle<eng::GameObject> infoPointer;
    eng::Handle<eng::TextMesh> infoText;

    std::vector<eng::Handle<eng::GameObject>> buttons;
    std::vector<std::string> buttonsInfo;
    int currentButtonIndex = -1;
    float nextInfoTime = 0;

    /// The next active button after the current one, the current one when it is the only one active;
    /// -1 when none is active.
    int NextActiveButton() const;

    void Start() override;
    void Update() override;

private:
    void ShowHint(bool on);
};
