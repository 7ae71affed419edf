// The ear of the scene: follows the object it is on (the viewer); one is heard at a time.
#pragma once
#include "engine/scene/Component.h"

namespace eng {

class AudioListener : public Component {
    ZEL_COMPONENT(AudioListener, Component)
public:
    /// Master volume of everything heard, 0..1.
    static float volume();
    static void SetVolume(float v);
    /// Pauses every playing voice; false resumes them.
    static bool pause();
    static void SetPause(bool on);
    /// The listener that is heard: the most recently enabled one that is still active.
    static AudioListener* current();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
