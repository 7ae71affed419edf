// Shows a long text a page of lines at a time, with next, previous and close buttons.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng { class TextMesh; }

class MUI_multipage_text : public eng::Component {
    ZEL_COMPONENT(MUI_multipage_text, eng::Component)
public:
    // A value of 0 or less makes ShowPage return without changing the text or buttons.
    int maxLines = 12;
    bool activateOnStart = false;
    bool resetOnOpen = false;
    bool closeOnEnd = false;
    bool translate = false;
    eng::Handle<eng::GameObject> buttonClose, buttonNext, buttonPrev;
    // Left unset, it is filled in Awake with the TextMesh on the same object.
    eng::Handle<eng::TextMesh> text;
    std::vector<std::string> lines;
    // Once a page is shown, this is the first line of the next one and may exceed lines.size().
    int lineToShow = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void PrepareText(const std::string& t);
    void Next();
    void Prev();
    void CloseNow();
    static bool IsEmpty(const std::string& line);

private:
    void ShowPage();
};
