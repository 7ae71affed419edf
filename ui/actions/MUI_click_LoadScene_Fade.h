// Scene changes with a fade: a click action (and a static call) that places a loader object, which
// fades out and loads the scene once the fade time has passed. One load can be pending at a time.
#pragma once
#include <string>

#include "engine/scene/Component.h"

class MUI_click_LoadScene_Fade : public eng::Component {
    ZEL_COMPONENT(MUI_click_LoadScene_Fade, eng::Component)
public:
    std::string sceneName;
    /// Fade-out time before loading, seconds.
    float fadeTime = 1;
    /// This object is the pending loader.
    bool load = false;
    /// When the loader started, game time.
    float startTime = 0;

    static inline eng::Handle<MUI_click_LoadScene_Fade> fadeLoad;

    /// Starts a scene load with fade; false when one is already pending.
    static bool LoadScane(const std::string& name, float time);
    static bool IsLoading() { return fadeLoad.get() != nullptr; }

    void Click();
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

/// The same click action under its other name in the scenes.
class MUI_click_LoadScene_Progress_Fade : public eng::Component {
    ZEL_COMPONENT(MUI_click_LoadScene_Progress_Fade, eng::Component)
public:
    std::string sceneName;
    float fadeTime = 1;
    void Click();
};
