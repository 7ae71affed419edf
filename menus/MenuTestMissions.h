// The developer list of the built-in test campaign's missions: a pick prepares that mission and opens
// the base's briefing. Reached only with the developer tools unlocked.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class CampaignTemplate;

class MenuTestMissions : public eng::Component {
    ZEL_COMPONENT(MenuTestMissions, eng::Component)
public:
    /// The entry template and a second entry placed where the next one goes.
    eng::Handle<eng::GameObject> missionItem;
    eng::Handle<eng::GameObject> missionItemNext;
    /// Kept across the flight scene's load, which reads the prepared mission.
    static inline eng::Handle<CampaignTemplate> campaign_test;
    static constexpr const char* kCampaignPath = "MISSIONS/CAMPAIGNS/Campaign_test_missions";

    static CampaignTemplate* LoadTestCampaign();
    void SelectMission(int i);

    void Start() override;
};
