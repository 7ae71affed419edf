// The wingman order panel: a tag per aircraft with no gap for an empty entry, the state line by the
// pilot's state (reload, home, far away, else ammunition), the slots of the flown aircraft, the orders
// and their refusal, and the take-over.
#include "HudTestSupport.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/guns/RocketBay.h"
#include "core/localization/Trl.h"
#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "flight/hud/PlaneTag.h"
#include "flight/hud/PlanesList.h"
#include "forces/AIPilot.h"

using namespace eng;

namespace {

// A wingman's pilot whose state the test sets and whose orders it records.
class FakePilot : public AIPilot {
    ZEL_COMPONENT(FakePilot, AIPilot)
public:
    // The defaults describe a willing pilot with no reload or return under way and all targets
    // allowed. The first toggle of an order therefore shows as a change to false.
    bool playable = true, reload = false, home = false, planes = true, vehicles = true, ships = true,
         structures = true, rockets = true;
    float reloadStart = 0;
    // Reload and home orders are just counted and do not change the flags above; a test that wants
    // the pilot on his way home sets the flag itself.
    int reloadOrders = 0, homeOrders = 0, resets = 0;
    bool CanBePlayedByPlayer(bool) override { return playable; }
    void FlyReload() override { ++reloadOrders; }
    bool IsFlyReload() override { return reload; }
    float GetStartFlyReloadTime() override { return reloadStart; }
    void FlyHome() override { ++homeOrders; }
    bool IsFlyHome() override { return home; }
    bool GetAttackPlanes() override { return planes; }
    // The setters write the fields the getters read, so a second press sees the result of the
    // first, as with a real toggle.
    void SetAttackPlanes(bool b) override { planes = b; }
    bool GetAttackVehicles() override { return vehicles; }
    void SetAttackVehicles(bool b) override { vehicles = b; }
    bool GetAttackShips() override { return ships; }
    void SetAttackShips(bool b) override { ships = b; }
    bool GetAttackStructures() override { return structures; }
    void SetAttackStructures(bool b) override { structures = b; }
    bool GetUseRockets() override { return rockets; }
    void SetUseRockets(bool b) override { rockets = b; }
    void ResetTarget() override { ++resets; }
};

// Counts clicks on the take-over slot.
class ClickCounter : public Component {
    ZEL_COMPONENT(ClickCounter, Component)
public:
    // The counter shows that taking over an aircraft also clicks a slot, which the change of the
    // flown aircraft alone would not tell.
    int clicks = 0;
    void Click() { ++clicks; }
};

}  // namespace

ZEL_REGISTER(FakePilot) {}
// The registered name ties the message "Click" to the method. FakePilot above needs no such entry,
// because its methods are called as virtual functions.
ZEL_REGISTER(ClickCounter) { r.Message("Click", &ClickCounter::Click); }

namespace {

class PlanesListTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The camera has to exist before Flown, which sets the aircraft as its target.
        MakeCamera();
        flown = Flown();
    }
    /// A wingman at `pos` with a fake pilot.
    Airplane* Wingman(Vector3 pos) {
        Airplane* a = MakePlane(pos);
        // The aircraft refers to its pilot through this handle, so the tag's calls to GetAIPilot
        // arrive at the fake.
        a->aiPilot = Handle<AIPilot>(a->gameObject()->AddComponent<FakePilot>());
        return a;
    }
    // Gives null if the pilot is not a FakePilot, so it is meant for aircraft made by Wingman.
    static FakePilot* Pilot(PlaneBody* p) { return dynamic_cast<FakePilot*>(p->GetAIPilot()); }
    /// A tag template with its two texts and eleven slots.
    static GameObject* TagTemplate(Transform* parent) {
        GameObject* tag = GameObject::Create("Tag", parent);
        GameObject* tn = GameObject::Create("Name", tag->transform());
        tn->AddComponent<TextMesh>();
        GameObject* ts = GameObject::Create("State", tag->transform());
        ts->AddComponent<TextMesh>();
        GameObject* sel = GameObject::Create("Selector", tag->transform());
        PlaneTag* t = tag->AddComponent<PlaneTag>();
        t->tn = Handle<TextMesh>(tn->GetComponent<TextMesh>());
        t->ts = Handle<TextMesh>(ts->GetComponent<TextMesh>());
        t->selector = Handle<Transform>(sel->transform());
        for (int i = 0; i < 11; ++i) {
            GameObject* s = GameObject::Create("Slot" + std::to_string(i), tag->transform());
            // Each slot has its own x, so a selector placed on the wrong slot is told apart by its
            // position.
            s->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
            // Pressing button 4 clicks slot 5, the slot next to it, so the counter sits there.
            if (i == 5) s->AddComponent<ClickCounter>();
            t->buttons.push_back(Handle<GameObject>(s));
        }
        return tag;
    }
    /// A lone tag bound to `p`.
    static PlaneTag* Tag(PlaneBody* p) {
        PlaneTag* t = TagTemplate(nullptr)->GetComponent<PlaneTag>();
        // SetPlane fills in the texts and slots at once; the tests read them without running a
        // frame.
        t->SetPlane(p);
        return t;
    }
    // Reads the slot's own switch, whatever the state of the tag above it.
    static bool On(PlaneTag* t, int slot) { return t->buttons[static_cast<size_t>(slot)]->activeSelf(); }
    static std::string State(PlaneTag* t) { return t->ts->text(); }
    Airplane* flown = nullptr;
};

TEST_F(PlanesListTest, TheStateLineShowsReloadHomeOrTheWayToTheMissionBeforeAmmunition) {
    Airplane* w = Wingman({0, 1000, 100});
    FakePilot* p = Pilot(w);
    RunFrames(60);
    // Ordered by precedence, with one case where reload and home are both true and reload must
    // win. The last wingman carries no ammunition, so his line is empty while the order slots are
    // shown.
    struct Case {
        const char* what;
        bool reload, home;
        Vector3 pos;
        std::string line;
        bool ordersShown;
    } cases[] = {
        {"reload 45 s ago", true, false, {0, 1000, 100}, Trl::GetFormat("tFlyingToReload", 15), false},
        {"reload beats home", true, true, {0, 1000, 100}, Trl::GetFormat("tFlyingToReload", 15), false},
        {"home", false, true, {0, 1000, 100}, Trl::Get("tHeadingBase"), false},
        {"far away", false, false, {0, 0, 7400}, Trl::GetFormat("tHeadingToMission", 3), false},
        {"in the mission", false, false, {0, 1000, 100}, "", true},
    };
    for (const Case& c : cases) {
        p->reload = c.reload;
        p->home = c.home;
        // A reload is counted as 60 s from its start: begun 45 s ago, it has 15 s left, the number
        // in the expected text.
        p->reloadStart = Time::time() - 45;
        w->transform()->SetPosition(c.pos);
        // A new tag for each case, so nothing shown for the previous state can carry over.
        PlaneTag* t = Tag(w);
        EXPECT_EQ(State(t), c.line) << c.what;
        EXPECT_EQ(On(t, 0), c.ordersShown) << c.what;
        EXPECT_EQ(On(t, 1), c.ordersShown) << c.what;
        EXPECT_TRUE(On(t, 4)) << c.what << ": the take-over stays";
        if (!c.ordersShown) { EXPECT_FALSE(On(t, 6)) << c.what; }
        Object::Destroy(t->gameObject());
    }
    // Without this check a text that ignored its argument would pass the cases above whatever
    // number of seconds was worked out.
    EXPECT_NE(Trl::GetFormat("tFlyingToReload", 15), Trl::Get("tFlyingToReload")) << "the text takes the seconds";
}

TEST_F(PlanesListTest, TheAmmunitionLineListsWhatIsLeftOnePerLine) {
    Airplane* w = Wingman({0, 1000, 100});
    auto* gun = w->gameObject()->AddComponent<Cannon20mm>();
    gun->ammo = 120;
    w->c20mm = Handle<Cannon20mm>(gun);
    PlaneTag* t = Tag(w);
    EXPECT_EQ(t->AmmoText(), Trl::GetFormat("tShortCannon20mm", 120));
    EXPECT_EQ(State(t), t->AmmoText());
    // The bay is added after the tag was bound. AmmoText reads the aircraft anew at each call, so
    // the tag needs no second SetPlane.
    auto* bay = w->gameObject()->AddComponent<RocketBay>();
    bay->rockets = 6;
    bay->maxRockets = 8;
    w->rocketBay = Handle<RocketBay>(bay);
    EXPECT_EQ(t->AmmoText(), Trl::GetFormat("tShortCannon20mm", 120) + "\n" + Trl::GetFormat("tShortRockets", 6));
    // The two weapons differ when empty: a cannon at 0 keeps its line, a rocket bay at 0 loses it.
    bay->rockets = 0;
    gun->ammo = 0;
    EXPECT_EQ(t->AmmoText(), Trl::GetFormat("tShortCannon20mm", 0)) << "an empty bay drops its line";
}

TEST_F(PlanesListTest, OrdersToggleThePilotsTargetsAndARefusingPilotIgnoresThem) {
    Airplane* w = Wingman({0, 1000, 100});
    FakePilot* p = Pilot(w);
    // The two flags start unequal on purpose. Toggled one by one, ships would become true; with
    // one switch both take the opposite of vehicles and end up false.
    p->ships = false;
    PlaneTag* t = Tag(w);
    t->PressButton(1);
    EXPECT_FALSE(p->vehicles);
    EXPECT_FALSE(p->ships) << "vehicles and ships follow one switch";
    t->PressButton(0);
    EXPECT_FALSE(p->planes);
    t->PressButton(2);
    EXPECT_FALSE(p->structures);
    t->PressButton(6);
    EXPECT_FALSE(p->rockets);
    t->PressButton(5);
    EXPECT_EQ(p->homeOrders, 1);
    t->PressButton(3);
    EXPECT_EQ(p->reloadOrders, 0) << "full bays: no reload";
    // Numbers without an order, even a negative one, do no harm but still count as accepted
    // presses. The presses 1, 0, 2, 6, 5, 3, 7 and -1 make the eight resets.
    t->PressButton(7);
    t->PressButton(-1);
    EXPECT_EQ(p->resets, 8) << "every accepted press resets the pilot's target first";

    p->playable = false;
    // Planes is already false from the earlier press, so an accepted press would turn it back to
    // true.
    t->PressButton(0);
    EXPECT_FALSE(p->planes) << "refused";
    EXPECT_EQ(p->resets, 8);
}

TEST_F(PlanesListTest, ThePanelListsTheFlightGroupWithoutGapsAndMarksTheFlownAircraft) {
    Airplane* a = Wingman({50, 1000, 0});
    Airplane* b = Wingman({-50, 1000, 0});
    Airplane* gone = Wingman({0, 1000, -50});
    PlaneSteering::planes = {Handle<PlaneBody>(flown), Handle<PlaneBody>(a), Handle<PlaneBody>(gone),
                             Handle<PlaneBody>(b)};
    // The list is filled first and the aircraft destroyed afterwards, which leaves an empty handle
    // in the middle, at index 2.
    Object::Destroy(gone->gameObject());
    RunFrames(1);
    GameObject* panel = GameObject::Create("Panel");
    GameObject* tpl = TagTemplate(panel->transform());
    GameObject* next = GameObject::Create("Next", panel->transform());
    // The distance from the template to this marker is the step between tags, here 2 downwards.
    next->transform()->SetLocalPosition({0, -2, 0});
    PlanesList* list = panel->AddComponent<PlanesList>();
    list->planeTag = Handle<GameObject>(tpl);
    list->planeTagNext = Handle<GameObject>(next);
    RunFrames(1);
    ASSERT_EQ(list->buttons.size(), 4u);
    EXPECT_FALSE(list->buttons[2]) << "the empty entry keeps its index";
    // The third tag stands at -4, not -6, because rows count the aircraft present. Its index and
    // name still follow the flight group, so it is entry 3 and "Tag3". The value for entry 2 is
    // not read.
    const float ys[] = {0, -2, 0, -4};
    for (size_t i : {0u, 1u, 3u}) {
        ASSERT_TRUE(list->buttons[i]) << i;
        EXPECT_NEAR(list->buttons[i]->transform()->localPosition().y, ys[i], 1e-4f) << i;
        EXPECT_EQ(list->buttons[i]->name(), "Tag" + std::to_string(i)) << "named by the aircraft's place";
    }
    EXPECT_FALSE(tpl->activeSelf());

    PlaneTag* mine = list->buttons[0]->GetComponent<PlaneTag>();
    EXPECT_TRUE(mine->isPlayer);
    EXPECT_NE(mine->tn->text().find(Trl::Get("tActivePlane")), std::string::npos);
    // The flown aircraft gets no reload or rocket order, since its own player decides on those.
    EXPECT_FALSE(On(mine, 3));
    EXPECT_FALSE(On(mine, 6));
    // The selector lies on the take-over slot, moved 0.2 along z so that the two do not share a
    // depth.
    EXPECT_NEAR(Vector3::Distance(mine->selector->position(), mine->buttons[4]->transform()->position() + Vector3(0, 0, -0.2f)),
                0, 1e-4f);

    // Take-over: the steering flies the wingman, and slot 5 is clicked.
    PlaneTag* other = list->buttons[3]->GetComponent<PlaneTag>();
    other->PressButton(4);
    EXPECT_EQ(PlaneSteering::GetPlane(), b);
    EXPECT_EQ(other->buttons[5]->GetComponent<ClickCounter>()->clicks, 1);

    // Closing and opening the panel replaces the tags, so the pointers taken above must not be
    // used after this; the list is read again instead.
    panel->SetActive(false);
    panel->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(list->buttons[3]);
    EXPECT_TRUE(list->buttons[3]->GetComponent<PlaneTag>()->isPlayer) << "reopening rebuilds the tags";
}

}  // namespace
