// The intro scene before the first finished mission: the nation's intro text and voice, then the
// first mission is prepared and the start button shown.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class BaseLoaderFromMenu : public eng::Component {
    ZEL_COMPONENT(BaseLoaderFromMenu, eng::Component)
public:
    /// The intro text goes into every element; element 0's object is shown or hidden as a whole.
    std::vector<eng::Handle<eng::TextMesh>> tm;
    /// Starts the first mission (its click action is StartNow).
    eng::Handle<eng::GameObject> startButton;
    /// Intro name per nation: "t_" + name is the text's key, the name itself the voice clip.
    static inline const std::array<std::string, 5> intro = {"IntroUS", "IntroEN", "IntroRUS", "IntroGER", "IntroJAP"};

    eng::Routine StartFirstMission();
    /// Button action: loads "mission".
    void StartNow();

    void Awake() override;
    void Start() override;

private:
    void SetTexts(const std::string& text);
};
