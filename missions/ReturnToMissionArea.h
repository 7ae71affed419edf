// Keeps the player inside the mission area, a circle around the origin: a plane flying outward past
// its edge gets a countdown banner with a turn arrow, and is destroyed when the countdown runs out.
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class PlaneBody;

class ReturnToMissionArea : public eng::Component {
    ZEL_COMPONENT(ReturnToMissionArea, eng::Component)
public:
    /// Radius of the mission area, flat distance from the origin.
    static constexpr float MIN_ALERT_DISTANCE = 4500;
    /// Heading back from this far, no time is left.
    static constexpr float MAX_ALERT_DISTANCE = 6000;
    static constexpr float RETURN_HOME_INFO = 5250;
    /// Damage that destroys a plane whose time ran out.
    static constexpr float kOutOfAreaDamage = 10000;

    eng::Handle<eng::GameObject> arrowRight;
    eng::Handle<eng::GameObject> arrowLeft;
    /// The translated warning.
    std::string text;
    /// Seconds left before the plane is destroyed.
    int counter = 10;

    /// One check of the current player plane (the check routine runs it every second).
    void Check();
    /// The counter a plane heading back at flat distance d gets: 10 at the edge, 0 from 6000 m out.
    static int CounterHeadingBack(float d);

    void Start() override;

private:
    eng::Routine CheckRoutine();
    void Hide(eng::GameObject* go);
};
