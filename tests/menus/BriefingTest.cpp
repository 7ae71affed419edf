// The briefing tab on the game's campaigns: which campaign is forced by the finished-missions count,
// the world map's slots (open campaigns only, finished ones when nothing is open), a slot's tap, the
// fuel and plane checks with their messages, the way back to the map, and the double-reward button.
#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "ads/AdsManager.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "menus/BriefingChooseWindow.h"
#include "menus/MapSlots.h"
#include "menus/MenuBriefing.h"
#include "menus/WorldMapSlot.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"
#include "support/TempDataFolder.h"
#include "ui/dialogs/MessageBox.h"

using eng::GameObject;

namespace {

// Connects the two windows of the tab: the choice window with the world map and the briefing it
// leads to. Activating a window is what runs its logic, so most tests set up a career and fuel,
// activate one window and then look at which of the two is left active.
class BriefingTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        // The career's one-entry template cache may hold a lookup in another test's resources.
        PlayerPlane::GetTemplate("Ef__Spitfire");
        data_ = std::make_unique<zeltest::TempDataFolder>();
        Player::SetNation(eNation::us);
        // Every plane the career owns is set to fly, so the plane check passes and the fuel needed
        // is that of all of them.
        for (auto& p : Player::planes)
            if (p) p->state = static_cast<int32_t>(ePlaneState::fly);
        GameObject* boxGo = GameObject::Create("MessageBox");
        boxText = GameObject::Create("Text", boxGo->transform())->AddComponent<eng::TextMesh>();
        auto* box = boxGo->AddComponent<MessageBox>();
        box->tm = eng::Handle<eng::TextMesh>(boxText);
        // The choice window, three levels above each slot: window / map / slots / slot.
        choose = GameObject::Create("Choose");
        choose->SetActive(false);
        GameObject* map = GameObject::Create("Map", choose->transform());
        slotList = GameObject::Create("Slots", map->transform());
        for (auto [pos, biome] : {std::pair{eWorldPosition::europe, eBiome::europe},
                                  std::pair{eWorldPosition::africaN, eBiome::desert},
                                  std::pair{eWorldPosition::siberia, eBiome::winter},
                                  std::pair{eWorldPosition::polinesia, eBiome::tropical},
                                  std::pair{eWorldPosition::ourBase, eBiome::england}}) {
            // The name ends in the number of the world position, not in a running index; the tests
            // find north Africa as Slot1 and Siberia as Slot5.
            GameObject* s = GameObject::Create("Slot" + std::to_string(static_cast<int>(pos)), slotList->transform());
            auto* slot = s->AddComponent<WorldMapSlot>();
            slot->worldPosition = pos;
            slot->biom = biome;
        }
        // Added once all the slots exist as its children.
        slotList->AddComponent<MapSlots>();
        briefing = GameObject::Create("Briefing");
        briefing->SetActive(false);
        show = GameObject::Create("Show", briefing->transform());
        doubleButton = GameObject::Create("DoubleReward", show->transform());
        doubleText = GameObject::Create("Label", doubleButton->transform())->AddComponent<eng::TextMesh>();
        chooser = choose->AddComponent<BriefingChooseWindow>();
        // Both references lead to the same briefing object, so a forced campaign and a tapped slot
        // end in the same window.
        chooser->nextWindow = chooser->windowBriefing = eng::Handle<GameObject>(briefing);
        menu = briefing->AddComponent<MenuBriefing>();
        menu->windowShow = eng::Handle<GameObject>(show);
        menu->windowBriefiendChoose = eng::Handle<BriefingChooseWindow>(chooser);
        menu->doubleRewardByVideoButton = eng::Handle<GameObject>(doubleButton);
        menu->doubleRewardByVideoButtonText = eng::Handle<eng::TextMesh>(doubleText);
        // A static that one of the tests turns on, so it is cleared before each test.
        MissionGenerator::doubledRewardByVideo = false;
    }
    void TearDown() override {
        Player::finishedMissions = 0;
        Player::nation = eNation::num;
        // One of the tests switches to basic mode, where fuel and planes are not checked; the
        // others depend on the advanced mode.
        Player::SetAdvancedMode(true);
        data_.reset();
        SceneTest::TearDown();
    }
    /// Enough fuel for the planes set to fly, and `extra` more.
    static void Fuel(int32_t extra) {
        // The need is worked out from the planes' states at the time of the call, so states must
        // be set first. An extra of 0 is exactly enough, and -37 leaves the career 37 short.
        Player::cash[static_cast<size_t>(eCash::fuel)] = Player::GetFuelAmountForPlanes() + extra;
    }
    /// The progress of a career after `finished` missions with these campaigns open.
    static void Career(int finished, const std::string& progress) {
        // An entry of the progress text holds the campaign in its hundreds: 300 is campaign 3 at
        // mission 0, as the log after a slot's tap shows. A campaign without an entry is not open.
        Player::finishedMissions = finished;
        Campaigns::LoadFromString(progress);
    }
    bool SlotShown(eWorldPosition p) const {
        // Reads the slot's own flag, which still holds after the map window has been hidden.
        return slotList->transform()->Find("Slot" + std::to_string(static_cast<int>(p)))->gameObject()->activeSelf();
    }

    GameObject *choose = nullptr, *slotList = nullptr, *briefing = nullptr, *show = nullptr, *doubleButton = nullptr;
    eng::TextMesh *boxText = nullptr, *doubleText = nullptr;
    BriefingChooseWindow* chooser = nullptr;
    MenuBriefing* menu = nullptr;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

// Counts up to 3 lead to campaign 0 and count 4 shows the map. Counts 7 and 21 force campaign 1,
// but only while it has an entry: 14 without one leaves the map open.
TEST_F(BriefingTest, TheFinishedMissionsCountForcesACampaignOrShowsTheMap) {
    struct Case {
        int finished;
        const char* progress;
        int campaign;  // -1: the map stays
    };
    const Case cases[] = {
        {-3, "cmp|0", 0},       {1, "cmp|1", 0},           {3, "cmp|3", 0},
        {4, "cmp|100|200|300", -1},  // the first campaign is done: the map
        {7, "cmp|100|200|300", 1},   // a base-defence turn while that campaign is open
        {14, "cmp|200|300", -1},     // ... and with it finished the map stays
        {21, "cmp|103|200", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.finished) + " " + c.progress);
        // The fuel comes before the window, because a forced campaign opens the briefing at once
        // and a failed fuel check would close it again.
        Fuel(0);
        Career(c.finished, c.progress);
        choose->SetActive(true);
        if (c.campaign >= 0) {
            EXPECT_FALSE(choose->activeSelf());
            EXPECT_TRUE(briefing->activeSelf());
            EXPECT_EQ(Campaigns::GetActiveCampaignID(), c.campaign);
        } else {
            EXPECT_TRUE(choose->activeSelf());
            EXPECT_FALSE(briefing->activeSelf());
        }
        // Makes the choice window forget the open briefing. Otherwise the next case would be sent
        // straight back to it without a new choice.
        chooser->OnClosedMissionBriefing();
        choose->SetActive(false);
        briefing->SetActive(false);
    }
}

TEST_F(BriefingTest, TheMapShowsASlotWhereACampaignIsOpenAndATapFliesItsMission) {
    Career(4, "cmp|100|200|300");  // base defence, north Africa, Siberia open
    choose->SetActive(true);
    EXPECT_FALSE(SlotShown(eWorldPosition::europe));
    EXPECT_TRUE(SlotShown(eWorldPosition::africaN));
    EXPECT_TRUE(SlotShown(eWorldPosition::siberia));
    EXPECT_FALSE(SlotShown(eWorldPosition::polinesia));
    EXPECT_FALSE(SlotShown(eWorldPosition::ourBase)) << "the base's own campaign is never on the map";

    // The capture starts after the map is open, so the texts looked for come from the tap.
    eng::LogCapture log;
    Fuel(10000);
    slotList->transform()->Find("Slot5")->gameObject()->GetComponent<WorldMapSlot>()->Click();
    EXPECT_TRUE(log.Contains("siberia => 3"));
    EXPECT_EQ(MissionGenerator::areaBiome, eBiome::winter);
    EXPECT_EQ(Campaigns::GetActiveCampaignID(), 3);
    EXPECT_TRUE(log.Contains("cID=3  mID=0"));
    EXPECT_FALSE(choose->activeSelf());
    EXPECT_TRUE(briefing->activeSelf());
    // The inner part is shown too, which means that the fuel and plane checks have passed.
    EXPECT_TRUE(show->activeSelf());
}

TEST_F(BriefingTest, WithNothingOpenTheMapOffersTheFinishedCampaignsLastMission) {
    Career(30, "cmp");  // every campaign flown
    choose->SetActive(true);
    EXPECT_TRUE(SlotShown(eWorldPosition::africaN));
    EXPECT_TRUE(SlotShown(eWorldPosition::siberia));
    EXPECT_TRUE(SlotShown(eWorldPosition::polinesia));
    EXPECT_FALSE(SlotShown(eWorldPosition::ourBase));
    eng::LogCapture log;
    Fuel(10000);
    slotList->transform()->Find("Slot1")->gameObject()->GetComponent<WorldMapSlot>()->Click();
    // Mission numbers start at 0, so the last one is the count less one.
    const int last = Campaigns::GetMaxMissions(2) - 1;
    EXPECT_TRUE(log.Contains("africaN => 2"));
    EXPECT_TRUE(log.Contains("cID=2  mID=" + std::to_string(last))) << "its last mission again";
    EXPECT_TRUE(briefing->activeSelf());
}

TEST_F(BriefingTest, FuelAndPlaneChecksRefuseWithTheirMessages) {
    Career(1, "cmp|1");
    struct Case {
        const char* what;
        bool advanced;
        bool planeReady;
        int32_t extraFuel;
        // A text starting with "t_" is a translation key; anything else is looked for as it
        // stands, such as the missing amount "37".
        const char* message;  // nullptr: the briefing opens
    };
    const Case cases[] = {
        {"fuel for the planes exactly", true, true, 0, nullptr},
        {"37 fuel short", true, true, -37, "37"},
        {"no plane set to fly", true, false, 0, "t_NoPlanesForFly"},
        {"basic mode checks nothing", false, false, -500, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player::SetAdvancedMode(c.advanced);
        for (auto& p : Player::planes)
            if (p) p->state = static_cast<int32_t>(c.planeReady ? ePlaneState::fly : ePlaneState::stayInBase);
        // After the loop over the planes, since the amount needed depends on which of them are set
        // to fly.
        Fuel(c.extraFuel);
        // Emptied so that the message of an earlier case cannot satisfy the search in this one.
        boxText->SetText("");
        // The briefing is activated directly, without the map; when a check fails it hides itself
        // and opens the message box.
        briefing->SetActive(true);
        if (!c.message) {
            EXPECT_TRUE(briefing->activeSelf());
            EXPECT_TRUE(show->activeSelf());
            EXPECT_FALSE(MessageBox::IsOpen());
        } else {
            EXPECT_FALSE(briefing->activeSelf());
            EXPECT_TRUE(MessageBox::IsOpen());
            const std::string want = std::string(c.message).rfind("t_", 0) == 0 ? Trl::Get(c.message) : c.message;
            EXPECT_NE(boxText->text().find(want), std::string::npos) << boxText->text();
        }
        briefing->SetActive(false);
        // A box left open would make the next case's check for a closed or newly opened box
        // meaningless.
        MessageBox::instance->gameObject()->SetActive(false);
    }
}

// Hiding the briefing and leaving it with Back are different things: after hiding, the choice
// window still remembers it and passes on to it, while Back clears that memory and shows the map.
TEST_F(BriefingTest, BackReturnsToTheMapAndALeftBriefingComesBackThroughTheTab) {
    Career(4, "cmp|100|200|300");
    Fuel(10000);
    choose->SetActive(true);
    slotList->transform()->Find("Slot1")->gameObject()->GetComponent<WorldMapSlot>()->Click();
    ASSERT_TRUE(briefing->activeSelf());
    // Another tab hides both; the briefing tab shows the briefing again without a new choice.
    briefing->SetActive(false);
    const int active = Campaigns::GetActiveCampaignID();
    choose->SetActive(true);
    EXPECT_FALSE(choose->activeSelf());
    EXPECT_TRUE(briefing->activeSelf());
    EXPECT_EQ(Campaigns::GetActiveCampaignID(), active);
    menu->OnBack();
    EXPECT_FALSE(briefing->activeSelf());
    EXPECT_TRUE(choose->activeSelf());
    EXPECT_FALSE(chooser->missionBriefingOpened);
    // During the first missions Back forces the first campaign again and reopens its briefing.
    choose->SetActive(false);
    // With two missions finished, campaign 0 is forced, so the choice window that Back brings up
    // hands over to the briefing again at once.
    Career(2, "cmp|2|100");
    choose->SetActive(true);
    menu->OnBack();
    EXPECT_TRUE(briefing->activeSelf());
    EXPECT_EQ(Campaigns::GetActiveCampaignID(), 0);
}

// Campaign 1 is forced here as campaign 0 is in the first missions, but Back does not open its
// briefing a second time: both windows end up hidden.
TEST_F(BriefingTest, BackOnABaseDefenceTurnShowsNothingMore) {
    Career(7, "cmp|100|200");
    Fuel(0);
    choose->SetActive(true);
    ASSERT_TRUE(briefing->activeSelf());
    menu->OnBack();
    EXPECT_FALSE(briefing->activeSelf());
    EXPECT_FALSE(choose->activeSelf());
}

TEST_F(BriefingTest, TheDoubleRewardButtonIsHiddenOfferedOrDoneAndDisabled) {
    Career(1, "cmp|1");
    Fuel(0);
    briefing->SetActive(true);
    EXPECT_FALSE(doubleButton->activeSelf()) << "no rewarded video on this build";
    briefing->SetActive(false);
    // Set directly, as if the reward had already been doubled. The button is set up when the
    // briefing opens, so the window is closed before this line and opened again after it.
    MissionGenerator::doubledRewardByVideo = true;
    briefing->SetActive(true);
    EXPECT_TRUE(doubleButton->activeSelf());
    EXPECT_EQ(doubleText->text(), Trl::Get("tVideoRewardDoubleDone"));
}

}  // namespace
