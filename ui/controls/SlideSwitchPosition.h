// A two-position sliding panel: a click slides the target from one marker to the other, with
// objects and arrows that show which way the next click goes.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class SlideSwitchPosition : public eng::Component {
    ZEL_COMPONENT(SlideSwitchPosition, eng::Component)
public:
    enum class State { first = 0, first_to_second = 1, second = 2, second_to_first = 3 };

    eng::Handle<eng::Transform> target;
    eng::Handle<eng::Transform> firstPosition;
    eng::Handle<eng::Transform> secondPosition;
    /// Share of the remaining distance covered per second of game time.
    float speed = 0;
    /// Shown except at the second position.
    eng::Handle<eng::GameObject> hideObjectOnSecondPosition;
    /// Shown when the next click slides the target to the second position / back.
    eng::Handle<eng::GameObject> arrowHide;
    eng::Handle<eng::GameObject> arrowShow;
    State state = State::first;

    void Click();
    void UpdateVisibleObjects();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool ready_ = false;
    void Arrive(State end);
};
