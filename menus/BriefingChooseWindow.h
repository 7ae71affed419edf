// The briefing tab's first window: it forces campaign 0 for the first missions and the base-defence
// campaign on its turns, and otherwise shows the world map with a slot per campaign to fly.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "missions/CampaignTemplate.h"

class BriefingChooseWindow : public eng::Component {
    ZEL_COMPONENT(BriefingChooseWindow, eng::Component)
public:
    /// Shown after a choice: the briefing.
    eng::Handle<eng::GameObject> nextWindow;
    eng::Handle<eng::GameObject> windowBriefing;
    /// Shown whenever this window is shown or hidden.
    eng::Handle<eng::GameObject> briefingAnchor;
    /// A briefing opened from here was left without its back button.
    bool missionBriefingOpened = false;

    /// The finished-missions count is a multiple of 7 (0 counts).
    static bool IsBaseDefenseMissionNow();
    /// A base-defence turn while the base-defence campaign is open: that campaign is forced.
    static bool IsBaseDefenseTurn();
    /// Some campaign other than the base's own is open.
    static bool AnyMapCampaignOpen();
    /// Campaigns reached from the first one and no longer open, base defence excepted, by id.
    static std::vector<int> FinishedMapCampaigns();
    /// The campaign the map offers at a position: the first open one there; with none open anywhere
    /// the first finished one, whose last mission is flown again; -1 when none.
    static int GetSlotCampaign(eWorldPosition p);

    void SetMissionSlot(eWorldPosition p);
    void OnOpenedMissionBriefing() { missionBriefingOpened = true; }
    void OnClosedMissionBriefing() { missionBriefingOpened = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveOn();
};
