// Reveals its 3D text letter by letter with a typing sound, on unscaled time, keeping bold and
// colour tags closed at every step.
#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng { class TextMesh; }

class MUI_TypewriterEffect : public eng::Component {
    ZEL_COMPONENT(MUI_TypewriterEffect, eng::Component)
public:
    static constexpr int soundIdx = 5;
    bool launchOnEnable = true;
    float startDelay = 0.2f;
    float oneLetterTime = 0.05f;
    float nextWorldTime = 0.1f;
    bool playSnd = true;
    eng::TextMesh* tm = nullptr;
    std::string fullText, currentText, currentTextTM;
    bool launched = false, callLaunch = false;
    float nextTime = 0;
    int closeBoldTag = 0, closeColorTag = 0;
    int tagCounter = 1;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Launch() { callLaunch = true; }

private:
    void Step();
    void ReadTag(const std::u32string& text, size_t& i);
};
