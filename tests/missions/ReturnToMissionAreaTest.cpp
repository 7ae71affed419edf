// The mission-area check: a parked player plane placed and turned by each case, the banner and the
// two arrows, and the check run by hand or by its routine's own clock.
#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "combat/damage/Hull.h"
#include "core/casts/InitiateLayerMasks.h"
#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/physics/Layers.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/hud/Message.h"
#include "missions/Mission.h"
#include "missions/ReturnToMissionArea.h"

using namespace eng;

namespace {

// Measures how the area check treats distance, heading and remaining time. SetUp builds a player
// plane with a hull, the message banner and the two arrows, and links them to the area component.
// Each case then puts the plane somewhere with Place, calls Check or lets frames run, and reads
// the counter, the banner, the arrows and whether the hull still lives.
class ReturnToMissionAreaTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        // The language has to be set before the area starts, since the area keeps its translated
        // warning in its text field.
        Trl::SetLanguage("EN");
        GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        steering = GameObject::Create("Steering")->AddComponent<PlaneSteering>();
        GameObject* banner = GameObject::Create("Banner");
        GameObject* text = GameObject::Create("Text", banner->transform());
        bannerText = text->AddComponent<TextMesh>();
        banner->AddComponent<Message>()->text = Handle<TextMesh>(bannerText);
        GameObject* go = GameObject::Create("plane");
        go->SetLayer(Layers::Hull);
        hull = go->AddComponent<Hull>();
        hull->party = eParty::friend_;
        hull->isPlayerTeam = true;
        plane = go->AddComponent<PlaneBody>();
        PlaneSteering::AddPlane(plane);
        steering->SetPlane(plane);
        GameObject* ui = GameObject::Create("ReturnToMissionArea");
        right = GameObject::Create("ArrowRight", ui->transform());
        left = GameObject::Create("ArrowLeft", ui->transform());
        area = ui->AddComponent<ReturnToMissionArea>();
        area->arrowRight = Handle<GameObject>(right);
        area->arrowLeft = Handle<GameObject>(left);
        // One frame lets the new components start; the arrows are hidden and the warning is taken
        // by then, which the first test relies on.
        RunFrames(1);
    }

    /// The plane at flat distance d east of the origin, its nose at `yaw` degrees (90 points east).
    void Place(float d, float yaw) {
        // The plane sits on the x axis, so the way out is +x. Yaw 90 flies straight out, -90
        // straight back and 0 along the edge. The height of 500 is the same in each case.
        plane->transform()->SetPosition(Vector3(d, 500, 0));
        plane->transform()->SetEulerAngles(Vector3(0, yaw, 0));
    }
    bool BannerShows(const std::string& s) const {
        // Both halves count: a hidden banner may still hold its old text.
        return bannerText->gameObject()->activeSelf() && bannerText->text() == s;
    }

    PlaneSteering* steering = nullptr;
    PlaneBody* plane = nullptr;
    Hull* hull = nullptr;
    TextMesh* bannerText = nullptr;
    GameObject* right = nullptr;
    GameObject* left = nullptr;
    ReturnToMissionArea* area = nullptr;
};

TEST_F(ReturnToMissionAreaTest, StartHidesTheArrowsAndTakesTheTranslatedWarning) {
    EXPECT_FALSE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    EXPECT_EQ(area->text, Trl::Get("tReturntoMissionArea"));
    // A missing translation reads as its key, so this fails when the language file was not found.
    EXPECT_NE(area->text, "tReturntoMissionArea");
}

// Between 4500 m and 6000 m the expected value is (6000 - d) / 150, held within 0 and 10. At 5175
// m that is 5.5, which rounds to 6, and at 5325 m it is 4.5, which rounds to 4; rounding halves up
// would give 5 there. 7200 m would be negative and stays 0.
TEST_F(ReturnToMissionAreaTest, HeadingBackSetsTheCounterByDistanceRoundingHalfToEven) {
    struct Case {
        float d;
        int counter;
    };
    const Case cases[] = {{4500, 10}, {4800, 8}, {5175, 6}, {5250, 5}, {5325, 4}, {6000, 0}, {7200, 0}};
    for (const Case& c : cases) {
        // No case expects 3, so a Check that leaves the counter alone cannot pass.
        area->counter = 3;
        Place(c.d, -90);
        area->Check();
        EXPECT_EQ(area->counter, c.counter) << c.d << " m";
    }
    // Flying along the edge's tangent counts as heading back, and inside the area the counter refills.
    area->counter = 3;
    // Yaw 0 is at right angles to the way out, neither leaving nor returning. The counter becomes
    // (6000 - 5250) / 150 = 5 instead of dropping from 3 to 2.
    Place(5250, 0);
    area->Check();
    EXPECT_EQ(area->counter, 5);
    area->counter = 3;
    // The nose points outward, but 4400 m is still inside, so the heading does not matter here.
    Place(4400, 90);
    area->Check();
    EXPECT_EQ(area->counter, 10);
    EXPECT_EQ(bannerText->text(), "");
}

// The counter starts at 10 and each outward check takes one off before showing it: ten checks show
// 9 down to 0 with the plane alive. The next check finds 0 already there and destroys the hull.
TEST_F(ReturnToMissionAreaTest, FlyingOutwardCountsNineToZeroAndTheEleventhCheckDestroys) {
    Place(4600, 90);
    for (int shown = 9; shown >= 0; --shown) {
        area->Check();
        EXPECT_EQ(area->counter, shown);
        EXPECT_TRUE(BannerShows(area->text + " " + std::to_string(shown) + "s")) << bannerText->text();
        EXPECT_TRUE(hull->IsAlive());
    }
    area->Check();
    EXPECT_FALSE(hull->IsAlive());
}

TEST_F(ReturnToMissionAreaTest, TurningBackBeyondTheFarEdgeLeavesNoTime) {
    Place(6100, -90);
    area->Check();
    EXPECT_EQ(area->counter, 0);
    // The counter is 0 from the check before, so a single outward check is enough to destroy the
    // plane, without a fresh countdown.
    Place(6100, 90);
    area->Check();
    EXPECT_FALSE(hull->IsAlive());
}

TEST_F(ReturnToMissionAreaTest, TheArrowPointsTheWayBack) {
    // Heading north-east east of the origin: the way out lies to the right, so turn left.
    Place(4600, 45);
    area->Check();
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    // Heading south-east, the way out lies to the left, so the shorter turn home is to the right.
    Place(4600, 135);
    area->Check();
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    // Heading back hides both.
    Place(4600, -90);
    area->Check();
    EXPECT_FALSE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
}

TEST_F(ReturnToMissionAreaTest, TheRoutineWaitsFiveSecondsThenChecksEverySecond) {
    Place(4600, 90);
    // Together with the frame in SetUp this makes 291 frames at 60 a second, just short of five
    // seconds. The next 20 frames cross that mark and bring the first check; 60 more hold exactly
    // one further check.
    RunFrames(60 * 5 - 10);
    EXPECT_EQ(area->counter, 10);
    EXPECT_EQ(bannerText->text(), "");
    RunFrames(20);
    EXPECT_EQ(area->counter, 9);
    EXPECT_TRUE(BannerShows(area->text + " 9s"));
    RunFrames(60);
    EXPECT_EQ(area->counter, 8);
}

TEST_F(ReturnToMissionAreaTest, WithoutAPlayerPlaneNothingHappens) {
    steering->plane = {};
    Place(4600, 90);
    // Any value other than the full 10 would do: it shows that the check neither counts down nor
    // refills without a plane.
    area->counter = 4;
    area->Check();
    EXPECT_EQ(area->counter, 4);
    EXPECT_TRUE(hull->IsAlive());
}

// Behind the open success window the countdown no longer runs: no banner, no damage.
TEST_F(ReturnToMissionAreaTest, OnceTheEndWindowIsOpenTheCountdownStops) {
    GameObject* g = GameObject::Create("Mission");
    g->SetActive(false);  // the mission's own start is not wanted here
    Mission* m = g->AddComponent<Mission>();
    // The object is inactive, so the static instance is set by hand; it is emptied again at the
    // end so that no later test meets this mission.
    Mission::instance = Handle<Mission>(m);
    m->endWindowShown = true;
    Place(4600, 90);
    // With no time left, an outward check would destroy the plane at once, so its survival can
    // only come from the open window.
    area->counter = 0;
    area->Check();
    EXPECT_TRUE(hull->IsAlive());
    EXPECT_EQ(bannerText->text(), "");
    EXPECT_FALSE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    // The same position and counter with the window closed now destroy the hull, which proves that
    // the flag alone made the difference.
    m->endWindowShown = false;
    area->Check();
    EXPECT_FALSE(hull->IsAlive());
    Mission::instance = {};
}

}  // namespace
