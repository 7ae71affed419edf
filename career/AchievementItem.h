// One row of the achievements list: name, description, progress and reward of one achievement, with
// the icon greyed and the row in its disabled look while the achievement before it is not completed.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Renderer;
class TextMesh;
}  // namespace eng
class MUI_click_Effect;

class AchievementItem : public eng::Component {
    ZEL_COMPONENT(AchievementItem, eng::Component)
public:
    eng::Handle<eng::TextMesh> tmName, tmDescription, tmProgress, rewardText;
    eng::Handle<eng::Renderer> rendIcon;
    /// Its material has the float "_progress"; may be missing.
    eng::Handle<eng::Renderer> rendProgress;
    /// Shown while the achievement is not completed.
    eng::Handle<eng::GameObject> rewardInfo;

    eng::Handle<MUI_click_Effect> clickEffect;
    int achievement = 0;
    eng::Color iconEnabledColor = eng::Color(1, 1, 1, 1);
    eng::Color iconDisabledColor = eng::Color(0.5f, 0.5f, 0.5f, 1);

    /// "ACHIEVEMENTS/Icon_Achievement_" and the two-digit number.
    static std::string IconPath(int a);
    /// Sets a text and tells its object ("TextChanged"); nothing without a text.
    static void SetText(eng::TextMesh* t, const std::string& s);

    void Init(int a);
    void UpdateState();
    void OnEnable() override;
};
