// Unit markers and the edge arrow: when markers are made and in which colour, the atlas cells, the
// distance limits and constant screen size, the health display's cadence, the friends option, the
// arrow's choice with its suppression, and the marker going with its unit.
#include "HudTestSupport.h"
#include "combat/damage/Hull.h"
#include "core/config/MUI_data.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "flight/Radar.h"
#include "engine/base/Time.h"
#include "flight/RadarArrows.h"
#include "flight/RadarGrid.h"
#include "forces/radar/RadarReceiver.h"
#include "forces/radar/RadarSystem.h"
#include "missions/MissionGenerator.h"
#include "flight/RadarSymbol.h"

using namespace eng;

namespace {

// Markers, arrow and grid share static state such as the markers' off switch, the options and the
// flight group. The fixture builds a scene with markers switched on and puts the viewer at the
// origin, so a unit's distance from the viewer is simply the length of its position.
class RadarSymbolTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Options are static, so they are put back before Init; otherwise a choice made by one
        // test, such as hiding friends, could reach the next.
        MUI_data::ResetForTests();
        MUI_data::Init();
        MUI_data::scale = 1;
        // The flag has to be given as true, because a Radar component with it false switches
        // markers off for everyone.
        Build({{"name", "Radar"}, {"components", {{{"type", "Radar"}, {"on", true}}}}});
        EXPECT_FALSE(Radar::radarOff);
        GameObject* arrows = GameObject::Create("Arrows");
        arrowGraphic = GameObject::Create("Arrow", arrows->transform());
        arrows->AddComponent<RadarArrows>()->arrow = Handle<GameObject>(arrowGraphic);
        // The viewer at the origin looking along +z.
        MakeCamera();
    }
    void TearDown() override {
        // The switch is static and one test leaves it on, which would keep later tests from making
        // markers.
        Radar::radarOff = false;
        HudTest::TearDown();
    }
    static Hull* Unit(Vector3 pos, eParty party, eHull type = eHull::vehicle, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("unit", parent);
        // The position is set in world space after parenting, so a part of a larger unit stands at
        // the given point too.
        go->transform()->SetPosition(pos);
        Hull* h = go->AddComponent<Hull>();
        h->party = party;
        h->type = type;
        // A maximum of 1000 makes the damage easy to read: with 50 HP left it is 0.95.
        h->maxHP = 1000;
        h->HP = 1000;
        return h;
    }
    static RadarSymbol* Mark(Hull* h, bool objective = false, eRadarType t = eRadarType::triangle) {
        // The hull's party is passed on as the side, so it must be set before marking; the hull's
        // own objective flag is separate from the argument here.
        return Radar::Add(h->transform(), static_cast<int>(h->party), t, objective);
    }
    // The alpha of this colour carries the health display, and the other three channels carry the
    // side.
    static Color Shown(RadarSymbol* s) { return s->r->material()->GetColor("_Color"); }
    static bool Visible(RadarSymbol* s) { return s->r->enabled(); }
    GameObject* arrowGraphic = nullptr;
};

TEST_F(RadarSymbolTest, MarkersAreMadeForSidesOnlyWhileTheSceneWantsThem) {
    Hull* h = Unit({0, 0, 300}, eParty::enemy);
    // Side numbers of zero and below get no marker and a null result, even while markers are on.
    EXPECT_EQ(Radar::Add(h->transform(), 0, eRadarType::triangle, false), nullptr);
    EXPECT_EQ(Radar::Add(h->transform(), -1, eRadarType::triangle, false), nullptr);
    Radar::radarOff = true;
    EXPECT_EQ(Mark(h), nullptr);
    Radar::radarOff = false;
    RadarSymbol* s = Mark(h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->transform()->parent(), h->transform());
    EXPECT_EQ(s->hull.get(), h);

    GameObject* scene2 = GameObject::Create("Radar2");
    // The flag is false by default and acts as soon as the component is added, without a frame in
    // between.
    scene2->AddComponent<Radar>();
    EXPECT_TRUE(Radar::radarOff) << "a Radar with on false turns markers off";
    EXPECT_EQ(Mark(h), nullptr);
}

TEST_F(RadarSymbolTest, ColoursComeFromSideObjectiveAndTheFlightGroup) {
    Airplane* wing = MakePlane({0, 500, 400}, {}, true);
    wing->GetHull()->party = eParty::friend_;
    // Being in the flight group is what gives this aircraft entry 0; a friend outside it gets
    // entry 1.
    PlaneSteering::planes = {Handle<PlaneBody>(wing)};
    struct Case {
        Hull* h;
        bool objective;
        // Expected place in the colour table. Marking a unit as an objective moves it from 1 to 5
        // for a friend and from 2 to 6 for an enemy.
        int entry;
    } cases[] = {{wing->GetHull(), false, 0},
                 {Unit({0, 0, 300}, eParty::friend_), false, 1},
                 {Unit({0, 0, 300}, eParty::enemy), false, 2},
                 {Unit({0, 0, 300}, eParty::enemy), true, 6},
                 {Unit({0, 0, 300}, eParty::friend_), true, 5}};
    for (const Case& c : cases) {
        RadarSymbol* s = Mark(c.h, c.objective);
        ASSERT_NE(s, nullptr) << c.entry << " party " << static_cast<int>(c.h->party);
        const Color want = Radar::c[static_cast<size_t>(c.entry)];
        const Color got = Shown(s);
        EXPECT_EQ(Radar::ColorIndex(c.h->transform(), static_cast<int>(c.h->party), c.objective), c.entry);
        EXPECT_FLOAT_EQ(got.r, want.r) << c.entry;
        EXPECT_FLOAT_EQ(got.g, want.g) << c.entry;
        EXPECT_FLOAT_EQ(got.b, want.b) << c.entry;
        EXPECT_EQ(got.a, 0) << "no health display before the first step";
    }
}

TEST_F(RadarSymbolTest, AtlasCellsTruncateTowardZero) {
    struct Case {
        int cell;
        Vector2 offset;
    } cases[] = {{-1, {-0.25f, 0}}, {0, {0, 0}}, {3, {0.75f, 0}}, {4, {0, 0.25f}}, {5, {0.25f, 0.25f}}, {15, {0.75f, 0.75f}}};
    for (const Case& c : cases) EXPECT_EQ(RadarSymbol::CellOffset(c.cell), c.offset) << c.cell;
    Hull* h = Unit({0, 0, 300}, eParty::enemy);
    RadarSymbol* none = Mark(h, false, eRadarType::none);
    // A marker without a symbol is still made, and its cell of -1 runs through the same offset
    // calculation.
    EXPECT_EQ(none->type, -1);
    EXPECT_EQ(none->r->material()->GetTextureOffset("_MainTex"), Vector2(-0.25f, 0));
    RadarSymbol* warn = Mark(h, false, eRadarType::warning);
    EXPECT_EQ(warn->r->material()->GetTextureOffset("_MainTex"), Vector2(0, 0.25f));
    RadarSymbol::UpdateTextureOffset(nullptr, 3);  // no material: nothing
}

TEST_F(RadarSymbolTest, MarkersShowWithinTheirLimitsAtAConstantScreenSize) {
    struct Case {
        float dist;
        bool partOfLarger;
        bool shown;
        // The size grows with distance, which keeps it constant on screen: 3.5 at 50 and 70 at
        // 1000. Beyond 1000 it is cut to 0.6, giving 50.4 at 1200. A part of a larger unit at 1005
        // gets 0.75, about 52.8, and at 1020 it is hidden.
        float scale;
    } cases[] = {{49, false, false, 0},   {50, false, true, 0.07f * 50},        {1000, false, true, 0.07f * 1000},
                 {1200, false, true, 0.07f * 0.6f * 1200}, {1005, true, true, 0.07f * 0.75f * 1005},
                 {1020, true, false, 0}, {5001, false, false, 0}};
    for (const Case& c : cases) {
        Hull* h = Unit({0, 0, c.dist}, eParty::enemy);
        if (c.partOfLarger) {
            Hull* part = Unit({0, 0, c.dist}, eParty::enemy, eHull::vehicle, h->transform());
            // From here on the part is the unit under test, and its parent serves just to make it
            // a part.
            h = part;
        }
        RadarSymbol* s = Mark(h);
        RunFrames(1);
        EXPECT_EQ(Visible(s), c.shown) << c.dist;
        if (c.shown) { EXPECT_NEAR(s->transform()->localScale().x, c.scale, 1e-2f) << c.dist; }
        Object::Destroy(h->gameObject());
        // The destroyed unit and its marker are gone before the next case puts another in the same
        // direction.
        RunFrames(1);
    }
    Airplane* a = MakePlane({0, 0, 1200}, {}, false);
    a->GetHull()->party = eParty::enemy;
    RunFrames(2);
    RadarSymbol* onPlane = Mark(a->GetHull());
    RunFrames(1);
    // Measured after the frame because the aircraft may have moved from its 1200.
    const float b = onPlane->transform()->position().magnitude();
    // Makes sure the marker is still in the range where other units' markers shrink; otherwise the
    // size check would prove nothing.
    ASSERT_GT(b, 1100);
    EXPECT_NEAR(onPlane->transform()->localScale().x, 0.07f * b, 0.05f) << "aircraft markers never shrink";
}

TEST_F(RadarSymbolTest, NearUnitsShowTheirHealthEveryThirdStep) {
    Hull* h = Unit({0, 0, 640}, eParty::enemy);
    RadarSymbol* s = Mark(h);
    RunFrames(1);
    EXPECT_NEAR(Shown(s).a, 1, 1e-4f);
    // The display is one minus the damage but not below 0.1, so 0.05 shows as 0.1 while 700 HP
    // shows as 0.7.
    h->HP = 50;  // damage 0.95
    RunFrames(2);
    EXPECT_NEAR(Shown(s).a, 1, 1e-4f) << "not refreshed before the third step";
    // Refreshes fall on the first, fourth and seventh step after marking. This is the fourth, the
    // first to see the loss.
    RunFrames(1);
    EXPECT_NEAR(Shown(s).a, 0.1f, 1e-4f);
    h->HP = 700;  // damage 0.3
    RunFrames(3);
    EXPECT_NEAR(Shown(s).a, 0.7f, 1e-4f);

    // Moving beyond 650 with the counter at 2 or 3 clears the display at the next step.
    RunFrames(1);
    h->transform()->SetPosition({0, 0, 700});
    // The ninth step is no refresh step, yet the display goes at once, since 700 is past the limit
    // of 650.
    RunFrames(1);
    EXPECT_EQ(Shown(s).a, 0);
}

TEST_F(RadarSymbolTest, FriendsAreMarkedOnlyWithTheOptionOrAsObjectives) {
    MUI_data::Set(eCheck::friendsOnRadar, false);
    RadarSymbol* plain = Mark(Unit({0, 0, 300}, eParty::friend_));
    Hull* friendlyObjective = Unit({0, 0, 300}, eParty::friend_);
    // Both the hull's flag and the marker's argument say objective here, and the unit then shows
    // with the option off.
    friendlyObjective->isObjective = true;
    RadarSymbol* objective = Mark(friendlyObjective, true);
    RunFrames(1);
    EXPECT_FALSE(Visible(plain));
    EXPECT_TRUE(Visible(objective));
    // The option is read while the marker runs, so an existing one appears on the next step
    // without being made again.
    MUI_data::Set(eCheck::friendsOnRadar, true);
    RunFrames(1);
    EXPECT_TRUE(Visible(plain));
}

TEST_F(RadarSymbolTest, TheArrowPointsAtTheNearestEnemyOutsideTheViewUnlessOneIsAhead) {
    Mark(Unit({0, 0, -800}, eParty::enemy));
    // Of the two enemies behind the viewer this one is 200 closer. It is marked second, so the
    // choice cannot come from the order of marking.
    Hull* near = Unit({0, 0, -600}, eParty::enemy);
    Mark(near);
    Mark(Unit({0, 0, -300}, eParty::friend_));  // friends are never offered
    RunFrames(1);
    ASSERT_TRUE(RadarArrows::nearest);
    EXPECT_EQ(RadarArrows::nearest->hull.get(), near);
    EXPECT_TRUE(arrowGraphic->activeSelf());

    Hull* ahead = Unit({0, 0, 400}, eParty::enemy);
    Mark(ahead);
    RunFrames(1);
    EXPECT_FALSE(arrowGraphic->activeSelf()) << "an enemy near the view centre hides the arrow";

    // The enemy ahead is removed first, so that what follows depends on the aim target and not on
    // an enemy in view.
    Object::Destroy(ahead->gameObject());
    RunFrames(1);
    PlaneSteering::aimTarget = Handle<Hull>(near);
    RunFrames(1);
    EXPECT_FALSE(RadarArrows::nearest) << "no offers while the guns aim";
    // Static as well, so it is cleared by hand; left set, it would go on suppressing offers.
    PlaneSteering::aimTarget = {};
}

TEST_F(RadarSymbolTest, TheArrowTurnsTowardsTheSideAndHeightOfItsTarget) {
    Transform* cam = PlaneCamera::t.get();
    // Passed by reference and set by each call: -1 for a target on the right, 1 for one on the
    // left.
    int side = 0;
    // A unit to the right and level: D points left, so the arrow is on the right-hand side.
    EXPECT_NEAR(RadarArrows::ArrowAngle(cam, {500, 0, -10}, false, side), 0, 1e-3f);
    EXPECT_EQ(side, -1);
    EXPECT_NEAR(RadarArrows::ArrowAngle(cam, {-500, 0, -10}, false, side), 180, 1e-3f);
    EXPECT_EQ(side, 1);
    // Left and below in equal parts gives a height share of 0.7071 and so about 243.6 degrees.
    // Using the angle of 45 degrees would give 225.
    EXPECT_NEAR(RadarArrows::ArrowAngle(cam, {-300, -300, 0}, false, side), 180 + 90 * 0.70710678f, 1e-2f)
        << "the height share of the direction, not its angle";
    // Bomb mode: only the flat bearing counts.
    EXPECT_NEAR(RadarArrows::ArrowAngle(cam, {0, -500, -400}, true, side), 270, 1e-3f);
}

TEST_F(RadarSymbolTest, AMarkerGoesWithItsUnit) {
    Hull* h = Unit({0, 0, 300}, eParty::enemy);
    // A handle turns false once its object is destroyed, whereas the plain pointer from Mark could
    // no longer be tested.
    Handle<RadarSymbol> s(Mark(h));
    RunFrames(1);
    ASSERT_TRUE(s);
    h->HP = 0;
    RunFrames(2);
    EXPECT_FALSE(s) << "destroyed once its hull is dead";

    Handle<RadarSymbol> orphan(Mark(Unit({0, 0, 300}, eParty::enemy)));
    RunFrames(1);
    // The unit stays alive here, so losing the parent is the sole reason for the marker to go.
    orphan->transform()->SetParent(nullptr);
    RunFrames(2);
    EXPECT_FALSE(orphan) << "destroyed without a parent";
}

}  // namespace

namespace {

class RadarGridTest : public HudTest {
protected:
    void TearDown() override {
        // The tasks are static, and an air-defence task left behind would show the grid in the
        // next test from the start.
        MissionGenerator::tasks.clear();
        HudTest::TearDown();
    }
    static GameObject* Grid() {
        GameObject* go = GameObject::Create("Grid");
        // The piece is created before the component, which switches its children when it is added.
        GameObject::Create("Piece", go->transform());
        go->AddComponent<RadarGrid>();
        return go;
    }
};

TEST_F(RadarGridTest, AMissionAgainstAirDefencesShowsTheGridFromTheStart) {
    // Task type and equipment must both fit. Protecting a friend does not count even with static
    // air defences, and neither do small vehicles even when they are to be destroyed.
    struct Case {
        eTask type;
        eqType eq;
        bool shown;
    } cases[] = {{eTask::destroyEnemy, eqType::static_aa, true}, {eTask::ignoreEnemy, eqType::vehicle_aa, true},
                 {eTask::protectFriend, eqType::static_aa, false}, {eTask::destroyEnemy, eqType::vehicle_aa_small, false}};
    for (const Case& c : cases) {
        Task t;
        t.type = c.type;
        t.eType = c.eq;
        // Set before Grid is called, because the result is read straight after the component is
        // added, with no frame run.
        MissionGenerator::tasks = {t};
        EXPECT_EQ(Grid()->transform()->GetChild(0)->gameObject()->activeSelf(), c.shown)
            << static_cast<int>(c.type) << " " << static_cast<int>(c.eq);
    }
}

TEST_F(RadarGridTest, TheGridAtThreeHundredMetresShowsWhileTheEnemyNetworkHasReceivers) {
    GameObject* go = GameObject::Create("Grid");
    go->transform()->SetPosition({40, 12, -70});
    GameObject* piece = GameObject::Create("Piece", go->transform());
    RadarGrid* grid = go->AddComponent<RadarGrid>();
    // The height is replaced by 300, whatever it was, while x and z stay.
    EXPECT_EQ(go->transform()->position(), Vector3(40, 300, -70));
    EXPECT_FALSE(piece->activeSelf());
    // Party 2 makes this the enemy's network, the one HasEnemyReceivers asks about.
    RadarSystem* net = Build({{"name", "EnemyRadar"}, {"components", {{{"type", "RadarSystem"}, {"party", 2}}}}})
                           ->GetComponent<RadarSystem>();
    GameObject* gun = GameObject::Create("Gun");
    RadarReceiver* receiver = gun->AddComponent<RadarReceiver>();
    net->Add(receiver);
    ASSERT_TRUE(RadarSystem::HasEnemyReceivers());
    RunFrames(4 * 60);
    EXPECT_FALSE(piece->activeSelf()) << "the first check comes five seconds in";
    // Together with the 240 frames before, this is 310 frames or about 5.2 s, just past the first
    // check.
    RunFrames(70);
    EXPECT_TRUE(piece->activeSelf());
    net->Remove(receiver);
    // Slightly more than one interval, so a check falls within it wherever the last one was.
    RunFrames(3 * 60 + 5);
    EXPECT_FALSE(piece->activeSelf()) << "checked every three seconds";
    // The field holds the time of the next check, so after a check it lies ahead of the clock.
    EXPECT_GT(grid->time, Time::time());
}

}  // namespace
