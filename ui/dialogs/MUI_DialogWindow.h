// A generic window with numbered texts, buttons and a picture.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng { class TextMesh; class Material; }

class MUI_DialogWindow : public eng::Component {
    ZEL_COMPONENT(MUI_DialogWindow, eng::Component)
public:
    std::vector<eng::Handle<eng::TextMesh>> textMesh;
    std::vector<eng::Handle<eng::GameObject>> button;
    eng::Handle<eng::GameObject> picture;

    /// Sets text i and has its line breaker break it again; indices outside the list are ignored.
    void SetText(int i, const std::string& text);
    void SetText0(std::string t) { SetText(0, t); }
    void SetText1(std::string t) { SetText(1, t); }
    void SetText2(std::string t) { SetText(2, t); }
    void SetText3(std::string t) { SetText(3, t); }
    void ShowButton(int i) { SetButton(i, true); }
    void HideButton(int i) { SetButton(i, false); }
    void SetPictureMaterial(std::shared_ptr<eng::Material> m);

private:
    void SetButton(int i, bool on);
};
