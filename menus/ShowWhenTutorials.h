// A tutorial pointer shown at any of a list of steps, hidden while certain windows are open, and
// removed for good from a given step on.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "menus/TutorialPointer.h"

class ShowWhenTutorials : public TutorialPointer {
    ZEL_COMPONENT(ShowWhenTutorials, TutorialPointer)
public:
    /// From this step on the object is removed; a scene that names none keeps it for the tutorial.
    int32_t deleteStep = 100;
    std::vector<int32_t> steps;
    /// The pulse runs on while the game is paused.
    bool useUnscaledTime = false;
    std::vector<eng::Handle<eng::GameObject>> hideIfObjectActive;

    /// Whether the object should show now.
    virtual bool CalcVisible();

    void Update() override;
};
