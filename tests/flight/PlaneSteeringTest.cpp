// The player's flight group: adding and switching planes, the nose-line test, booking damage, the
// group counter and what happens when the flown plane is lost.
#include <string>

#include "SteeringTestSupport.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/audio/Radio.h"
#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"

// Makes the test's pilot and plane types known to the engine, then exercises the player's group
// through the static plane list and the steering that flies one of its planes. GroupPlane adds a
// plane to the list and Flown supplies the one under control. NextPlane and the loss handling move
// control between them. Tests on the counter and on losses depend on elapsed frames, so they run
// the clock and compare the state before and after a delay.
ZEL_REGISTER(OrderablePilot) {}
ZEL_REGISTER(StickPlane) {}

namespace {

/// Counts the "Click" messages its object receives.
class ClickCounter : public eng::Component {
    ZEL_COMPONENT(ClickCounter, eng::Component)
public:
    int clicks = 0;
    void Click() { ++clicks; }
};

}  // namespace

// Binds the message name to the method, so a "Click" sent to the object raises the count.
ZEL_REGISTER(ClickCounter) { r.Message("Click", &ClickCounter::Click); }

namespace {

using eng::Vector3;

TEST_F(SteeringTest, TheGroupGrowsBySixteenAndKeepsItsOrder) {
    std::vector<StickPlane*> ps;
    for (int i = 0; i < 17; ++i) ps.push_back(GroupPlane({float(i) * 50, 500, 0}));
    const auto& list = PlaneSteering::planes;
    // The seventeenth plane doesn't fit into 16 entries, so the list grows to 32 and leaves 15 of
    // them empty. Code that walks the list must expect null entries.
    ASSERT_EQ(list.size(), 32u);
    EXPECT_EQ(list[16].get(), ps[16]);
    for (size_t i = 17; i < 32; ++i) EXPECT_FALSE(list[i]) << i;
    EXPECT_TRUE(PlaneSteering::IsPlayer(ps[3]->GetHull()));
}

TEST_F(SteeringTest, NextPlanePrefersTheDefaultPlaneThenWrapsFromTheLastEntry) {
    StickPlane* a = GroupPlane({0, 500, 0});
    StickPlane* b = GroupPlane({50, 500, 0});
    StickPlane* c = GroupPlane({100, 500, 0});
    b->playerPlane = std::make_shared<PlayerPlane>();
    b->playerPlane->isDefaultPlane = true;
    steering->NextPlane(true);
    EXPECT_EQ(PlaneSteering::GetPlane(), b);
    steering->NextPlane(true);
    EXPECT_EQ(PlaneSteering::GetPlane(), c);
    // The flown plane is the last one filled, but the list has empty entries after it.
    steering->NextPlane(true);
    EXPECT_EQ(PlaneSteering::GetPlane(), a);
    // Unplayable and dead planes are skipped; with nothing else, the flown plane stays.
    b->GetComponent<OrderablePilot>()->playable = false;
    // Now b can't be played and c is dead, so the search comes all the way round to a.
    c->dead = true;
    steering->NextPlane(true);
    EXPECT_EQ(PlaneSteering::GetPlane(), a);
    EXPECT_EQ(a->GetHull(), PlaneSteering::GetHull());
}

TEST_F(SteeringTest, IsInCircleHoldsWithinAboutFourteenDegreesOfTheNoseLine) {
    Flown({0, 500, 0});
    struct Case {
        float side, ahead;
        bool in;
    } cases[] = {{200, 1000, true}, {300, 1000, false}, {200, -1000, true}, {0, 50, true}};
    // 200 beside 1000 is about 11.3° and counts, 300 beside 1000 is about 16.7° and does not. A
    // target behind also counts, since the line runs both ways.
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.side) + " " + std::to_string(k.ahead));
        eng::GameObject* go = eng::GameObject::Create("target");
        go->transform()->SetPosition({k.side, 500, k.ahead});
        Hull* h = go->AddComponent<Hull>();
        EXPECT_EQ(PlaneSteering::IsInCircle(h), k.in);
        // A hull without hit points never counts, even where the same position has just passed.
        h->SetHP(0);
        EXPECT_FALSE(PlaneSteering::IsInCircle(h));
    }
}

TEST_F(SteeringTest, ApplyPlanesHPBooksOnlyHeavyDamageElseGivesExperience) {
    Player::initialized = true;
    Player::cash.fill(0);
    StickPlane* a = GroupPlane({0, 500, 0});
    a->playerPlane = std::make_shared<PlayerPlane>();
    a->GetHull()->maxHP = 100;
    a->GetHull()->SetHP(75);  // exactly a quarter lost: not booked
    PlaneSteering::ApplyPlanesHP();
    EXPECT_EQ(Player::GetExp(), 10);
    EXPECT_EQ(a->playerPlane->HP, 0);
    // Now 40 of 100 are lost, more than a quarter. The remaining 60 are stored and the experience
    // stays at 10, so a plane gets one or the other.
    a->GetHull()->SetHP(60);
    PlaneSteering::ApplyPlanesHP();
    EXPECT_EQ(Player::GetExp(), 10);
    EXPECT_EQ(a->playerPlane->HP, 60);
}

TEST_F(SteeringTest, TheCounterShowsPlayableOfAllAndHidesForAGroupOfOne) {
    eng::GameObject* panel = eng::GameObject::Create("panel");
    eng::GameObject* text = eng::GameObject::Create("count");
    text->transform()->SetParent(panel->transform());
    auto* tm = text->AddComponent<eng::TextMesh>();
    // The text goes into the slot of the layout in use, 1 for PC and 0 for mobile.
    steering->planesTexts[steering->GetUIMode() == PlaneSteering::eUI::PC ? 1 : 0] = eng::Handle<eng::TextMesh>(tm);
    StickPlane* a = GroupPlane({0, 500, 0});
    StickPlane* b = GroupPlane({50, 500, 0});
    steering->SetPlane(a);
    b->GetComponent<OrderablePilot>()->playable = false;  // away to reload
    steering->Start();  // again: the counter starts over with the group in place
    RunFrames(80);
    EXPECT_EQ(tm->text(), "1/2");
    b->GetComponent<OrderablePilot>()->playable = true;
    // With every plane playable the counter drops the fraction and shows the total alone.
    RunFrames(30);
    EXPECT_EQ(tm->text(), "2");
    eng::Object::Destroy(b->gameObject());
    RunFrames(30);
    // The text's parent is what gets hidden, so the counter needs a panel of its own around it.
    EXPECT_FALSE(panel->activeSelf());
}

// Adds a HUD root and a mission whose fail button counts its clicks, so a lost plane can be
// followed from the hidden HUD to the failure window. The static gameOver is cleared because a
// failed mission sets it.
class DeadPlaneTest : public SteeringTest {
protected:
    void SetUp() override {
        SteeringTest::SetUp();
        hud = eng::GameObject::Create("hud");
        steering->ingameUI = eng::Handle<eng::GameObject>(hud);
        mission = eng::GameObject::Create("mission")->AddComponent<Mission>();
        // Only its failure window is used; its start would find no mission prepared.
        mission->SetEnabled(false);
        eng::GameObject* fail = eng::GameObject::Create("failButton");
        clicks = fail->AddComponent<ClickCounter>();
        mission->failButton = eng::Handle<eng::GameObject>(fail);
        Mission::gameOver = false;
    }
    void RunSeconds(float s) { RunFrames(static_cast<int>(s * 60)); }
    eng::GameObject* hud = nullptr;
    Mission* mission = nullptr;
    ClickCounter* clicks = nullptr;
};

TEST_F(DeadPlaneTest, AShotDownPlaneFailsTheMissionOnceEvenIfTimeRunsOn) {
    StickPlane* a = Flown();
    GroupPlane({50, 500, 0});  // a wingman does not save an ordinary plane
    RunSeconds(4);
    EXPECT_TRUE(hud->activeSelf());
    a->dead = true;
    RunSeconds(0.9f);
    EXPECT_TRUE(hud->activeSelf());
    // The loss is now 1.2 s old, so the HUD goes between 0.9 and 1.2 s. The click follows later,
    // by 2.8 s.
    RunSeconds(0.3f);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(Mission::gameOver);
    EXPECT_EQ(clicks->clicks, 0);
    RunSeconds(1.6f);
    EXPECT_EQ(clicks->clicks, 1);
    // Shown again by hand, so a second run of the failure would be noticed by its hiding the HUD.
    hud->SetActive(true);
    RunSeconds(10);  // the failure window did not stop time
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_TRUE(hud->activeSelf());
}

TEST_F(DeadPlaneTest, AKamikazeLossHandsTheWingmanOverAfterFourSeconds) {
    StickPlane* a = Flown();
    a->kamikaze = true;
    steering->SetPlane(a);
    StickPlane* b = GroupPlane({50, 500, 0});
    RunSeconds(4);
    a->dead = true;
    RunSeconds(3.8f);
    EXPECT_EQ(PlaneSteering::GetPlane(), a);
    // 4.3 s after the loss, against 3.8 s at the check before, which puts the handover around four
    // seconds.
    RunSeconds(0.5f);
    EXPECT_EQ(PlaneSteering::GetPlane(), b);
    // Longer than an ordinary loss needs to fail the mission, so a failure still pending after the
    // handover would show.
    RunSeconds(5);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(clicks->clicks, 0);
    EXPECT_FALSE(Mission::gameOver);
}

}  // namespace
