// A campaign resource's root: its place on the world map, its missions in order and what a location
// must offer; the mission generator's own copy serves as the requirement set of the mission prepared.
#pragma once
#include <vector>

#include "engine/scene/Component.h"

class Location;
class MissionTemplate;
namespace eng {
class GameObject;
}

enum class eWorldPosition { europe = 0, africaN = 1, africaS = 2, americaS = 3, mexico = 4, siberia = 5,
                            australia = 6, polinesia = 7, ourBase = 8, canada = 9, num = 10 };

class CampaignTemplate : public eng::Component {
    ZEL_COMPONENT(CampaignTemplate, eng::Component)
public:
    eWorldPosition worldPosition = eWorldPosition::europe;
    std::vector<eng::Handle<eng::GameObject>> missions;
    bool road = false;
    bool bridge = false;
    bool boats = false;
    bool ships = false;
    bool tanks = false;
    bool town = false;
    bool ourBase = false;
    bool windFarmSea = false;

    int MissionsNum() const { return static_cast<int>(missions.size()); }
    /// None for an index out of range or an object without a mission template.
    MissionTemplate* GetMission(int i) const;
    /// Every required feature is offered by the location.
    bool IsLocationOK(const Location& location) const;
    /// Clears the requirements (not ourBase).
    void Clear();
    /// Authoring: takes the child objects with a mission template as the missions, then verifies them.
    void LoadMissions();
    /// Logs every task that cannot be played as authored; returns how many were found.
    int VerifyTasks() const;
};
