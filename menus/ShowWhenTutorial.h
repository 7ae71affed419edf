// A tutorial pointer (an arrow, a hand) shown only at one tutorial step, pulsing; hidden while a
// message box is open and removed once the tutorial is well past its step.
#pragma once
#include <cstdint>

#include "menus/TutorialPointer.h"

class ShowWhenTutorial : public TutorialPointer {
    ZEL_COMPONENT(ShowWhenTutorial, TutorialPointer)
public:
    int32_t step = 0;

    ShowWhenTutorial() { pulse = true; }
    void Update() override;
};
