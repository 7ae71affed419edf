// The popup of one completed achievement, with its claim button: the claim pays the gold once and
// saves the career.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Renderer;
class TextMesh;
}  // namespace eng

class AchievementWindow : public eng::Component {
    ZEL_COMPONENT(AchievementWindow, eng::Component)
public:
    eng::Handle<eng::TextMesh> tmName, tmDescription, tmCompletedInfo;
    eng::Handle<eng::Renderer> icon;
    eng::Handle<eng::GameObject> buttonClose, buttonClaim;
    int achievement = 0;
    int reward = 0;

    void Show(int a);
    /// The claim button.
    void ClaimReward();
};
