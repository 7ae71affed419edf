// Hit points: armour and thresholds, immunity, kills against achievements, destruction happening once,
// the endings (removal, falling into the ground), the wreck copy and the named messages.
#include <gtest/gtest.h>

#include "HullTestSupport.h"
#include "combat/damage/SinkingShip.h"
#include "combat/projectiles/Missile.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"
#include "world/RecolorMetalBump.h"

using namespace eng;

namespace {

// Counts "Destroyed" messages sent to its object.
class DestroyedListener : public Component {
    ZEL_COMPONENT(DestroyedListener, Component)
public:
    int count = 0;
    void OnDestroyedMessage() { ++count; }
};

}  // namespace

// The string is the message name the hull sends to its destroy callback object.
// DestroyedOnceEvenByADirectBumAndAHitInTheSameFrame reads its count through this binding, so a
// different name here would leave the count at 0.
ZEL_REGISTER(DestroyedListener) { r.Message("Destroyed", &DestroyedListener::OnDestroyedMessage); }

namespace {

TEST_F(HullTest, DamageTable) {
    struct Case {
        const char* what;
        int armor;
        bool armoured;
        float dam;
        bool immune;
        int startHP;
        int expectHP;
    };
    // Damage 3 through armour 4 would be -1 and is raised to 1, so 100 becomes 99. The rows with
    // 2.5 expect 97 because the remaining 97.5 is cut; cutting the damage to 2 first would leave
    // 98. The 0.5 row stays at 100, not at a truncated 99.5, so damage below 1 has to be dropped
    // before the subtraction.
    const Case cases[] = {
        {"damage 3 through armour 4 takes the floor of 1", 4, true, 3, false, 100, 99},
        {"the same without armour takes 3", 4, false, 3, false, 100, 97},
        {"below 1 without armour takes nothing", 0, false, 0.5f, false, 100, 100},
        {"2.5 is truncated once", 0, false, 2.5f, false, 100, 97},
        {"armour 0 and 2.5 through the armoured hit", 0, true, 2.5f, false, 100, 97},
        {"an immune hull takes nothing", 0, true, 50, true, 100, 100},
        {"a destroyed hull takes nothing", 0, true, 50, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Armour and immunity are set in the setup function, which MakeHull runs after the
        // creation step, so each row's values reach the hit as written.
        Hull* h = MakeHull({}, eParty::friend_, eHull::vehicle, [&](Hull& x) {
            x.armor = c.armor;
            x.immune = c.immune;
        });
        // Written straight into the hull, with no frame run between here and the hit, so the row's
        // start value is what the hit works on. Starting at 0 is how the last row stands for a
        // destroyed hull.
        h->HP = c.startHP;
        if (c.armoured) h->Hit(c.dam);
        else h->HitNoArmor(c.dam);
        EXPECT_EQ(h->HP, c.expectHP);
    }
}

TEST_F(HullTest, StartSetsFullHitPointsAndBuildingsGetTheirAimPointAndArmourCap) {
    // These values go in as scene data, not through the setup function, because the creation step
    // has to see them: it turns the offset of 0.2 into 3 and caps armour 10 at 4.
    Hull* b = MakeHull({}, eParty::enemy, eHull::building, {}, "house",
                       {{"offsetTargetShot", {0, 0.2, 0}}, {"armor", 10}, {"maxHP", 300}});
    EXPECT_EQ(b->offsetTargetShot, Vector3(0, 3, 0));
    EXPECT_EQ(b->armor, 4);
    // The aim point and armour are already final before this frame; the hit points are compared
    // with maxHP only after it, once the hull has started.
    RunFrames(1);
    EXPECT_EQ(b->HP, 300);
    // SetUp empties the registry, so a count of 1 is this building alone.
    EXPECT_EQ(HullManager::Count(), 1);
}

TEST_F(HullTest, WrongPartyIsReportedAndKept) {
    // The capture has to exist before the hull does, otherwise an error logged during creation
    // would be missed.
    LogCapture log;
    Hull* h = MakeHull({}, eParty::all, eHull::vehicle, {}, "Tank");
    RunFrames(1);
    // The object's name follows the word "model" without a space, so an object called "Tank" is
    // reported as "modelTank".
    EXPECT_TRUE(log.ContainsError("Wrong party: all on modelTank"));
    EXPECT_EQ(h->party, eParty::all);
}

TEST_F(HullTest, KillsCountOnlyForThePlayersShotAtEnemiesAchievementsForEveryEnemy) {
    GameObject* missionObject = GameObject::Create("Mission");
    // The loop goes through Mission::instance, so a Mission component must be there before the
    // first row runs.
    missionObject->AddComponent<Mission>();
    GameObject* shot = GameObject::Create("shot");
    shot->SetActive(false);
    // This missile is not launched; it is only the argument by which Hit2 learns whether a
    // projectile hit and whether the player fired it.
    Missile* m = shot->AddComponent<Missile>();

    struct Case {
        const char* what;
        eParty party;
        bool withMissile;
        bool byPlayer;
        int kills;
        int achievements;
    };
    // A kill needs all three: an enemy, a missile and the player as its shooter. The achievement
    // counter asks only for an enemy, so the crash row, which passes a null missile, still expects
    // 1.
    const Case cases[] = {
        {"enemy by the player's missile", eParty::enemy, true, true, 1, 1},
        {"enemy by a wingman's missile", eParty::enemy, true, false, 0, 1},
        {"enemy by a crash", eParty::enemy, false, false, 0, 1},
        {"friend by the player's missile", eParty::friend_, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both counters outlive a row. Without the reset the wingman's row would still read the 1
        // left by the player's kill and fail its expected 0.
        Mission::instance->killsCount = 0;
        Achievements::destroyedVechicles = 0;
        Hull* h = MakeHull({}, c.party);
        RunFrames(1);
        m->shootByPlayer = c.byPlayer;
        // 1000 is far above the hull's hit points, so a single hit destroys it and the counters
        // are read after exactly one destruction.
        h->Hit2(c.withMissile ? m : nullptr, 1000);
        EXPECT_EQ(Mission::instance->killsCount, c.kills);
        EXPECT_EQ(Achievements::destroyedVechicles, c.achievements);
        EXPECT_TRUE(h->IsDestroyed());
    }
}

TEST_F(HullTest, AchievementsCountByKindAndMarker) {
    struct Case {
        eHull type;
        eRadarType marker;
        int32_t* counter;
    };
    // The marker splits only the planes: triangle, diamond and round go to three different
    // counters. Helicopters share the counter of the round-marked planes, and a grounded plane
    // counts as a vehicle.
    const Case cases[] = {
        {eHull::plane, eRadarType::triangle, &Achievements::destroyedFighters},
        {eHull::plane, eRadarType::diamond, &Achievements::destroyedBombers},
        {eHull::plane, eRadarType::round, &Achievements::destroyedOtherAirplanes},
        {eHull::helicopter, eRadarType::none, &Achievements::destroyedOtherAirplanes},
        {eHull::ship, eRadarType::none, &Achievements::destroyedShips},
        {eHull::groundedPlane, eRadarType::none, &Achievements::destroyedVechicles},
        {eHull::building, eRadarType::none, &Achievements::destroyedStructures},
    };
    for (const Case& c : cases) {
        // The rows compare with the value before the hit, not with 1, because two rows use
        // destroyedOtherAirplanes and the second of them ends at 2.
        const int32_t before = *c.counter;
        Hull* h = MakeHull({}, eParty::enemy, c.type, [&](Hull& x) { x.radarType = c.marker; });
        h->HitNoArmor(1000);
        EXPECT_EQ(*c.counter, before + 1) << eHull_Name(c.type);
    }
    // Summing all six counters shows a wrong count for the drone or the bridge in whichever
    // counter it lands. With one destruction per row above, the sum stands at 7 here and has to
    // stay there.
    const int32_t total = Achievements::destroyedFighters + Achievements::destroyedBombers +
                          Achievements::destroyedOtherAirplanes + Achievements::destroyedShips +
                          Achievements::destroyedVechicles + Achievements::destroyedStructures;
    MakeHull({}, eParty::enemy, eHull::drone)->HitNoArmor(1000);
    MakeHull({}, eParty::enemy, eHull::bridge)->HitNoArmor(1000);
    EXPECT_EQ(Achievements::destroyedFighters + Achievements::destroyedBombers + Achievements::destroyedOtherAirplanes +
                  Achievements::destroyedShips + Achievements::destroyedVechicles + Achievements::destroyedStructures,
              total);
}

TEST_F(HullTest, DestroyedOnceEvenByADirectBumAndAHitInTheSameFrame) {
    GameObject* listenerObject = GameObject::Create("convoy");
    auto* listener = listenerObject->AddComponent<DestroyedListener>();
    int callbacks = 0;
    Hull* h = MakeHull({0, 100, 0}, eParty::enemy, eHull::vehicle, [&](Hull& x) { x.expl = eFX::vechicleExplosion; });
    // Two ways of being told are tested side by side: this object gets the "Destroyed" message,
    // while the function registered below is called directly.
    h->SetDestroyCallback(listenerObject);
    h->RegisterDestroyed([&](Hull*) { ++callbacks; });
    RunFrames(1);
    // The handle turns false when the object is gone, which a raw pointer cannot show. It is
    // therefore taken while the hull is still alive.
    Handle<GameObject> obj(h->gameObject());

    h->Bum(nullptr);  // a naval drone: hit points stay above 0
    // The first Bum leaves the hit points above 0, so they cannot be what marks the hull as
    // destroyed. These later calls would otherwise bring a second explosion, message and callback.
    h->Hit(1000);
    h->HitNoArmor(1000);
    h->Bum(nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(listener->count, 1);
    EXPECT_EQ(Shown(eFX::vechicleExplosion), 1);
    EXPECT_EQ(Achievements::destroyedVechicles, 0) << "a direct Bum counts nothing";
    // The hull leaves the registry at once, although its object lives until the end of the frame.
    // Code that walks the registry in the same frame no longer meets it.
    EXPECT_EQ(HullManager::Count(), 0);
    EXPECT_TRUE(obj) << "removed at the end of the frame, not at once";
    RunFrames(1);
    EXPECT_FALSE(obj);
}

TEST_F(HullTest, UnregisteredCallbackDoesNotRun) {
    int a = 0, b = 0;
    Hull* h = MakeHull();
    const int ida = h->RegisterDestroyed([&](Hull*) { ++a; });
    h->RegisterDestroyed([&](Hull*) { ++b; });
    // The earlier of two callbacks is removed, so the test also shows that the id picks out that
    // one alone and that the later one still runs.
    h->UnregisterDestroyed(ida);
    h->HitNoArmor(500);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(HullTest, FallDownBuildingSinksToMinus50AndIsRemoved) {
    Hull* h = MakeHull({0, 0, 0}, eParty::enemy, eHull::building, [](Hull& x) { x.fallDownBuilding = true; });
    Handle<GameObject> obj(h->gameObject());
    RunFrames(1);
    h->HitNoArmor(1000);
    RunFrames(1);
    // An ASSERT, because the next line goes through the handle and must not run if the building
    // was removed at once.
    ASSERT_TRUE(obj);
    EXPECT_LT(obj->transform()->position().y, 0);
    // Starting at 8 units/s and speeding up by 25 units/s², 50 units take about 1.7 s.
    RunFrames(90);
    // At 60 frames a second the 91 frames since the hit are about 1.5 s: 8 * 1.5 + 12.5 * 1.5² is
    // about 40 units, still short of 50.
    EXPECT_TRUE(obj);
    RunFrames(30);
    // About 2 s after the hit the fall would be 16 + 50 = 66 units, well past the 50 at which the
    // building is removed.
    EXPECT_FALSE(obj);
}

TEST_F(HullTest, MissileViewProtectsTheFlownAircraftOnly) {
    // With no flown aircraft, a hull without aircraft body counts as the flown one while the camera rides
    // a missile: it takes nothing.
    GameObject* cam = GameObject::Create("camera");
    auto* pc = cam->AddComponent<PlaneCamera>();
    pc->missileView = true;
    Hull* h = MakeHull({}, eParty::friend_);
    h->Hit(30);
    EXPECT_EQ(h->HP, 100);
    // The same hull takes the same hit again with only this flag changed, so the 30 points lost
    // now show that the missile view alone held off the first hit.
    pc->missileView = false;
    h->Hit(30);
    EXPECT_EQ(h->HP, 70);
}

TEST_F(HullTest, NamedMessagesReachTheHull) {
    GameObject* cb = GameObject::Create("cb");
    Hull* h = MakeHull({}, eParty::enemy, eHull::vehicle, [](Hull& x) { x.armor = 2; });
    GameObject* go = h->gameObject();
    go->SendMessage("Hit", 10);           // senders pass whole numbers
    // "Hit" goes through the armour: 10 - 2 = 8 leaves 92. "HitNoArmor" below takes its full 3 and
    // leaves 89.
    EXPECT_EQ(h->HP, 92);
    go->SendMessage("HitNoArmor", 3);
    EXPECT_EQ(h->HP, 89);
    go->SendMessage("SetObjective", true);
    EXPECT_TRUE(h->isObjective);
    // The party travels as a plain int, like the whole numbers above, and the hull has to turn it
    // back into an eParty.
    go->SendMessage("SetParty", static_cast<int>(eParty::friend_));
    EXPECT_EQ(h->party, eParty::friend_);
    go->SendMessage("SetPlayerTeam");
    EXPECT_TRUE(h->IsPlayerTeam());
    go->SendMessage("SetDestroyCallback", Handle<GameObject>(cb));
    EXPECT_EQ(h->destroyCallbackGO.get(), cb);
    go->SendMessage("RepairHull");
    EXPECT_EQ(h->HP, 100);
    // The "SetParty" message above made the hull a friend, so it is put back to enemy first; the
    // reset applies to enemies only and leaves the party at none.
    h->party = eParty::enemy;
    go->SendMessage("ResetPartyIfEnemy");
    EXPECT_EQ(h->party, eParty::none);
}

TEST_F(HullTest, AttackedRadioTimersAreSharedAndOnlyForFriends) {
    RunFrames(1);  // game time past 0
    Hull* team = MakeHull({}, eParty::friend_, eHull::plane, [](Hull& x) { x.isPlayerTeam = true; });
    Hull* objective = MakeHull({}, eParty::friend_, eHull::building, [](Hull& x) { x.isObjective = true; });
    Hull* enemy = MakeHull({}, eParty::enemy);
    GameObject* shot = GameObject::Create("shot");
    shot->SetActive(false);
    Missile* m = shot->AddComponent<Missile>();
    // The enemy is hit first, while both shared timers are still 0, so a line wrongly started for
    // it cannot hide behind the friends' hits.
    enemy->Hit2(m, 5);
    EXPECT_EQ(Hull::radioTime1, 0);
    EXPECT_EQ(Hull::radioTime2, 0);
    team->Hit2(m, 5);
    objective->Hit2(m, 5);
    EXPECT_NEAR(Hull::radioTime2, Time::time() + 20, 1e-3);
    EXPECT_NEAR(Hull::radioTime1, Time::time() + 30, 1e-3);
    const float t1 = Hull::radioTime1;
    // Time has to move on here. In the same frame a restarted timer would again be now + 30, equal
    // to t1, and the comparison below could not tell the difference.
    RunFrames(1);
    objective->Hit2(m, 5);
    EXPECT_EQ(Hull::radioTime1, t1) << "no second line within 30 s";
    objective->Hit(5);
    EXPECT_EQ(Hull::radioTime1, t1) << "only projectiles trigger the line";
}

TEST_F(HullTest, ChildWreckIsDetachedAndTemplateWreckGetsThePaint) {
    // A child wreck stays where it is when the hull goes.
    Hull* h = MakeHull({5, 0, 0}, eParty::enemy, eHull::vehicle, {}, "truck",
                       {{"destroyedObject", "wreck"}, {"hideWreck", true}},
                       {{{"name", "wreck"}, {"position", {0, 1, 0}}}});
    GameObject* wreck = h->destroyedObject.get();
    EXPECT_FALSE(wreck->activeSelf());
    h->HitNoArmor(500);
    RunFrames(1);
    ASSERT_TRUE(Handle<GameObject>(wreck));
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_EQ(wreck->transform()->parent(), nullptr);
    EXPECT_EQ(wreck->transform()->position(), Vector3(5, 1, 0));

    // A wreck kept outside the hull is copied, with the paint of the living object and without the guns
    // shot off the ship.
    GameObject* shipWreck = GameObject::Create("shipWreck");
    // The template is switched off, so finding the copy active shows that the hull turned it on.
    shipWreck->SetActive(false);
    GameObject* body = GameObject::Create("Body", shipWreck->transform());
    // No colours or rand are set on the template's paint, so the 7 and the red found on the copy
    // come from the living ship.
    body->AddComponent<RecolorMetalBump>()->materialIdx = 1;
    GameObject* gunA = GameObject::Create("GunA", body->transform());
    GameObject* gunB = GameObject::Create("GunB", body->transform());
    auto* sinking = shipWreck->AddComponent<SinkingShip>();
    // Both guns are listed on the wreck, but the ship below has only "Body/GunA". The names and
    // the nesting under "Body" must agree on both sides for the two to be compared.
    sinking->cannonObjects = {gunA, gunB};

    Hull* ship = MakeHull({0, 0, 30}, eParty::enemy, eHull::ship, [&](Hull& x) {
        GameObject* b = GameObject::Create("Body", x.transform());
        auto* paint = b->AddComponent<RecolorMetalBump>();
        paint->materialIdx = 1;
        paint->colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
        paint->rand = 7;
        GameObject::Create("GunA", b->transform());  // GunB was shot off
        x.destroyedObject = shipWreck;
    });
    ship->HitNoArmor(500);
    GameObject* copy = nullptr;
    // The template carries a SinkingShip too and has to be skipped; the one left over is the copy.
    for (SinkingShip* s : GameObject::FindObjectsOfType<SinkingShip>(true))
        if (s != sinking) copy = s->gameObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->position(), Vector3(0, 0, 30));
    auto* copiedPaint = copy->transform()->Find("Body")->gameObject()->GetComponent<RecolorMetalBump>();
    ASSERT_NE(copiedPaint, nullptr);
    EXPECT_EQ(copiedPaint->rand, 7);
    // An ASSERT, since colors[0] is read next and an empty list would be read out of bounds.
    ASSERT_EQ(copiedPaint->colors.size(), 2u);
    EXPECT_EQ(copiedPaint->colors[0], Color(1, 0, 0, 1));
    RunFrames(1);
    EXPECT_NE(copy->transform()->Find("Body/GunA"), nullptr);
    EXPECT_EQ(copy->transform()->Find("Body/GunB"), nullptr);
}

TEST_F(HullTest, NamesAndInfoTextComeFromTheTexts) {
    Trl::ResetForTests();
    Trl::SetLanguage("EN");
    Hull* ship = MakeHull({}, eParty::enemy, eHull::ship);
    EXPECT_EQ(ship->GetName(), "Ship");
    // GetName stores the text it looked up, so myName is filled in by the call above.
    EXPECT_EQ(ship->myName, "Ship") << "kept";
    EXPECT_EQ(ship->GetInfoText(), "Hull:     100");
    // The text key is given as scene data so that the creation step sees it; myName is read
    // without calling GetName first.
    Hull* named = MakeHull({}, eParty::enemy, eHull::vehicle, {}, "truck", {{"myName", "tbridge"}});
    EXPECT_EQ(named->myName, "Bridge") << "translated at creation";
}

TEST_F(HullTest, GetFindsTheNearestHullUpTheChainAndPathsNameTheWayDown) {
    Hull* h = MakeHull();
    GameObject* a = GameObject::Create("A", h->transform());
    GameObject* b = GameObject::Create("B", a->transform());
    EXPECT_EQ(Hull::Get(b->transform()), h);
    EXPECT_EQ(Hull::Get(GameObject::Create("loose")->transform()), nullptr);
    // The path leaves out the object it starts from, so it is "A/B" without the hull's name, and
    // empty when start and end are the same.
    EXPECT_EQ(Hull::GetHierarchyPath(h->transform(), b->transform()), "A/B");
    EXPECT_EQ(Hull::GetHierarchyPath(h->transform(), h->transform()), "");
    // Added only now, because with a hull on B the earlier Get(b) would have found this one.
    // ParentHull has to begin above its own object, or it would return itself.
    Hull* inner = b->AddComponent<Hull>();
    EXPECT_EQ(inner->ParentHull(), h);
}

}  // namespace
