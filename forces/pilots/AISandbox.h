// The AI sandbox scene's director: starts the cast service and a clear sky, places the units listed
// below it on their sides, and runs a camera that follows one AI aircraft after another (Tab switches
// at once). With the same seed a headless run repeats itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class PlaneBody;

/// One entry of the sandbox: a template placed `count` times from this object's pose, `spacing` apart.
class AISandboxUnit : public eng::Component {
    ZEL_COMPONENT(AISandboxUnit, eng::Component)
public:
    std::string templatePath;
    /// eParty of the placed units.
    int32_t party = 2;
    /// The units fly for the player's team (wingmen rules).
    bool playerTeam = false;
    int32_t count = 1;
    eng::Vector3 spacing = eng::Vector3(80, 0, 0);

    /// Places the units; the objects placed.
    std::vector<eng::GameObject*> Spawn() const;
};

class AISandbox : public eng::Component {
    ZEL_COMPONENT(AISandbox, eng::Component)
public:
    static inline eng::Handle<AISandbox> instance;

    int32_t seed = 1;
    /// Seconds the camera stays with one aircraft.
    float followSeconds = 20;
    eng::Handle<eng::Transform> eye;
    eng::Handle<PlaneBody> followed;
    float nextSwitch = 0;
    int32_t followIndex = -1;
    std::vector<eng::Handle<eng::GameObject>> spawned;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Follows the next placed aircraft that is still flying; none when none is.
    void FollowNext();
    /// The placed aircraft that still fly.
    std::vector<PlaneBody*> FlyingAircraft() const;

private:
    int32_t savedFinishedMissions_ = 0;
};
