// The aircraft body: start sequence, crash ray, ground probe, names, throttle, lead point, death.
#include <vector>

#include "FlightTestSupport.h"
#include "core/localization/Trl.h"
#include "engine/base/Time.h"
#include "core/config/MUI_data.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Reflect.h"
#include "world/forest/TreeCollision.h"

using namespace eng;

// Records the named messages the hull would take.
class HitRecorder : public Component {
    ZEL_COMPONENT(HitRecorder, Component)
public:
    // Kept in order of arrival, because the tests look at the first message as well as at the
    // count.
    std::vector<std::pair<std::string, float>> got;
    void OnHit(float d) { got.emplace_back("Hit", d); }
    void OnHitNoArmor(float d) { got.emplace_back("HitNoArmor", d); }
};

// Ties each message name to its method, so that a message sent by name to the object ends up in
// `got`.
ZEL_REGISTER(HitRecorder) {
    r.Message("Hit", &HitRecorder::OnHit);
    r.Message("HitNoArmor", &HitRecorder::OnHitNoArmor);
}

namespace {

class PlaneBodyTest : public FlightTest {
protected:
    // A wall 40 m wide and high and 4 m thick, centred on `pos`, so its near face is 2 m closer
    // than the given point. With a PlaneBody of its own the wall counts as an aircraft.
    static GameObject* Obstacle(int layer, Vector3 pos, bool withBody = false) {
        GameObject* go = GameObject::Create("obstacle");
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize({40, 40, 4});
        if (withBody) go->AddComponent<PlaneBody>();
        return go;
    }
};

TEST_F(PlaneBodyTest, StartMovesTheModelUnderARollNodeAndRegistersTheAircraft) {
    GameObject* go = Build({{"name", "plane"},
                            {"position", {5, 300, 0}},
                            {"components",
                             {{{"type", "Airplane"}, {"wheels", {"Gear"}}, {"flyWare", {"Pilot"}}, {"trails", {"Trail"}}},
                              {{"type", "Hull"}}}},
                            {"children",
                             {{{"name", "Model"}, {"position", {0, 1, 2}}},
                              {{"name", "Gear"}},
                              {{"name", "Pilot"}},
                              {{"name", "Trail"}}}}});
    auto* a = go->GetComponent<Airplane>();
    Transform* model = go->transform()->Find("Model");
    const Vector3 world = model->position();
    RunFrames(1);
    Transform* roll = a->GetRollNode();
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->parent(), go->transform());
    EXPECT_EQ(go->transform()->childCount(), 1) << "every child moved under the roll node";
    EXPECT_EQ(model->parent(), roll);
    // The aircraft has already flown one frame, speed / 60 metres, when the model is measured;
    // that distance is allowed on top of the rounding error.
    EXPECT_LT(Vector3::Distance(model->position(), world), 0.01f + a->speed / 60) << "world placement kept";
    ASSERT_FALSE(PlaneManager::planes.empty());
    EXPECT_EQ(PlaneManager::planes[0].get(), a);
    EXPECT_TRUE(go->transform()->Find("RollNode/Gear")->gameObject()->activeSelf()) << "hidden one frame later";
    RunFrames(1);
    EXPECT_FALSE(go->transform()->Find("RollNode/Gear")->gameObject()->activeSelf()) << "in a mission the gear goes";
    EXPECT_TRUE(go->transform()->Find("RollNode/Pilot")->gameObject()->activeSelf());
    // Taking the aircraft over hides its trail, and the direct call with false below brings it
    // back, so the state follows the switch both ways.
    steering->SetPlane(a);
    EXPECT_FALSE(go->transform()->Find("RollNode/Trail")->gameObject()->activeSelf()) << "no trail on the flown one";
    a->OnSetAsCurrentPlane(false);
    EXPECT_TRUE(go->transform()->Find("RollNode/Trail")->gameObject()->activeSelf());
}

TEST_F(PlaneBodyTest, AMissingModelIsLoggedAndTheAircraftStillFlies) {
    // Must exist before the build, since the missing model is reported while the template is being
    // built.
    LogCapture log;
    using nlohmann::json;
    GameObject* go = Build({{"name", "plane"},
                            {"position", {0, 500, 0}},
                            {"components", json::array({json{{"type", "Airplane"}, {"mainBone", "Model/Body"}},
                                                        json{{"type", "Hull"}}})},
                            {"children", json::array({json{{"name", "Model"}, {"model", "MODELS/AIRCRAFT/none"}}})}});
    EXPECT_TRUE(log.Contains("MODELS/AIRCRAFT/none"));
    auto* a = go->GetComponent<Airplane>();
    EXPECT_FALSE(a->mainBone);
    RunFrames(30);
    // Half a second at 182 covers about 90 m, so 50 leaves room and still shows real flight.
    EXPECT_GT(go->transform()->position().z, 50) << "no control surfaces, still flying";
    // The body is found from any node below it.
    EXPECT_EQ(PlaneBody::Get(go->transform()->Find("RollNode/Model")), a);
    EXPECT_EQ(PlaneBody::Get(nullptr), nullptr);
}

TEST_F(PlaneBodyTest, OutsideAMissionTheFlightPartsGoAndNothingMoves) {
    // The fixture has switched the mission on, so it is switched off before the aircraft is built
    // and its start runs.
    Mission::on = false;
    GameObject* go = Build({{"name", "shown"},
                            {"components", {{{"type", "Airplane"}, {"flyWare", {"Pilot"}}}, {{"type", "Hull"}}}},
                            {"children", {{{"name", "Pilot"}}}}});
    // Puts a surface 2 m below the aircraft, which stands at the origin, so that staying in place
    // is not just due to an empty scene.
    Ground(-2);
    auto* a = go->GetComponent<Airplane>();
    steering->SetPlane(a);
    steering->SetEnabled(false);  // the body alone: the control loop's ground safety would lift it
    RunFrames(2);
    for (int i = 0; i < 30; ++i) {
        a->SetJoystickPlayer({1, 1});
        RunFrames(1);
    }
    EXPECT_EQ(go->transform()->position(), Vector3::zero);
    EXPECT_FALSE(go->IsDestroyPending()) << "no crash ray outside a mission";
    EXPECT_FALSE(go->transform()->Find("RollNode/Pilot")->gameObject()->activeSelf());
}

TEST_F(PlaneBodyTest, CrashRayDecidesWhatAnAircraftOfThePlayersSideRunsInto) {
    struct Case {
        const char* name;
        bool flown;
        bool playerTeam;
        int layer;
        bool obstacleIsAircraft;
        bool paused;
        bool crashes;
        bool hitMessage;
        bool crashFlag;
    };
    // Ground and buildings remove an aircraft of the player's side, and the flag is raised only if
    // it is the flown one. A hull does not remove it: the flown aircraft gets a "Hit" message, a
    // wingman passes through. Against another aircraft the message still comes but the flag stays
    // down. The last two rows show that the ray needs the player's side and running time.
    const Case cases[] = {
        {"flown into the ground", true, true, Layers::Ground, false, false, true, false, true},
        {"wingman into the ground", false, true, Layers::Ground, false, false, true, false, false},
        {"flown into a building", true, true, Layers::Building, false, false, true, false, true},
        {"wingman through a hull", false, true, Layers::Hull, false, false, false, false, false},
        {"flown into a hull", true, true, Layers::Hull, false, false, false, true, true},
        {"flown into an aircraft", true, true, Layers::Hull, true, false, false, true, false},
        {"enemy casts no ray", false, false, Layers::Ground, false, false, false, false, false},
        {"paused frame", true, true, Layers::Ground, false, true, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The steering outlives the rows, so a flag raised by one case would leak into the next.
        steering->planeCrashedGroundOrHull = false;
        Airplane* a = MakePlane({0, 500, 0}, {}, k.playerTeam);
        // Handles: a crash removes the aircraft with its recorder, a hit may remove the obstacle.
        Handle<HitRecorder> rec(a->gameObject()->AddComponent<HitRecorder>());
        Handle<GameObject> go(a->gameObject());
        if (k.flown) steering->SetPlane(a);
        RunFrames(1);  // start: cruise speed
        // Placed from the position after the first frame, because the aircraft has moved by then.
        // Its near face is 2 m ahead, less than the roughly 3 m covered in a frame at cruise
        // speed.
        Handle<GameObject> wall(Obstacle(k.layer, a->transform()->position() + Vector3(0, 0, 4), k.obstacleIsAircraft));
        if (k.paused) Time::SetTimeScale(0);
        RunFrames(1);
        Time::SetTimeScale(1);
        // A hull taking "Hit" may go its own way; the body's crash is what the other cases check.
        if (!k.hitMessage) { EXPECT_EQ(!go, k.crashes); }
        // The recorder is asked for first: after a crash its handle is empty and the rest must not
        // be evaluated.
        EXPECT_EQ(rec && !rec->got.empty() && rec->got[0] == std::make_pair(std::string("Hit"), 100000.0f), k.hitMessage);
        EXPECT_EQ(steering->planeCrashedGroundOrHull, k.crashFlag);
        // Either object may be gone already, depending on the row; whatever is left is removed so
        // that it cannot stand in the way of the next aircraft.
        if (go) Object::DestroyImmediate(go.get());
        if (wall) Object::DestroyImmediate(wall.get());
    }
}

TEST_F(PlaneBodyTest, AKamikazeOfThePlayersSideExplodesIntoTheHullItHits) {
    Resources::SetRoot(ZEL_RESOURCE_DIR);  // the blast's projectile template
    Airplane* a = MakePlane({0, 500, 0});
    // The steering does not fly this aircraft, and an ordinary wingman passes through hulls, as
    // the table above shows. The kamikaze mark alone makes it crash here.
    a->SetKamikaze();
    Handle<GameObject> go(a->gameObject());
    RunFrames(1);
    GameObject* target = Obstacle(Layers::Hull, a->transform()->position() + Vector3(0, 0, 4));
    auto* targetHull = target->AddComponent<Hull>();
    RunFrames(2);
    EXPECT_FALSE(go) << "the crash removes the kamikaze";
    EXPECT_LT(targetHull->HP, targetHull->maxHP) << "the blast went off on the struck hull";
}

TEST_F(PlaneBodyTest, CrashRayIgnoresLayerNineAndAHoveringHelicopter) {
    Airplane* a = MakePlane({0, 500, 0});
    steering->SetPlane(a);
    RunFrames(1);
    // Same distance as in the crash cases, and the aircraft is flown and on the player's side, so
    // only the layer can explain that it survives.
    Obstacle(Layers::HullIgnore, a->transform()->position() + Vector3(0, 0, 4));
    RunFrames(2);
    EXPECT_FALSE(a->gameObject()->IsDestroyPending());

    // A hovering helicopter has a speed of zero along its nose: no cast, even against a wall.
    Helicopter* h = MakeHeli({300, 30, 0});
    h->GetHull()->isPlayerTeam = true;
    steering->SetPlane(h);
    // The near face is 1 m from the helicopter, and ground would destroy a flown aircraft that
    // moves toward it. Only the missing forward speed prevents the cast.
    Obstacle(Layers::Ground, {300, 30, 3});
    RunFrames(3);
    EXPECT_FALSE(h->gameObject()->IsDestroyPending());
}

TEST_F(PlaneBodyTest, GroundProbeIsCachedForATenthOfASecond) {
    Ground(100);
    Airplane* a = MakePlane({0, 400, 0}, {}, false);
    // No frame runs in this test, so the clock stands still and the cache cannot expire by itself;
    // a new height needs an immediate probe or a reset.
    EXPECT_NEAR(a->GetH(true), 300, 1e-3f);
    EXPECT_EQ(a->lastHnormal, Vector3::up);
    a->transform()->SetPosition({0, 450, 0});
    EXPECT_NEAR(a->GetH(), 300, 1e-3f) << "cached";
    EXPECT_NEAR(a->GetH(true), 350, 1e-3f) << "an immediate probe casts again";
    a->transform()->SetPosition({0, 60, 0});
    // At 60 the aircraft is under the ground box, whose top is at 100. The upward search returns
    // the height as negative: 60 - 100 = -40.
    EXPECT_NEAR(a->GetH(true, false, true), -40, 1e-3f) << "rising up finds the ground above";
    // The ground reaches only 2000 m from the centre, so nothing lies below this point and the
    // probe answers with 2000.
    a->transform()->SetPosition({5000, 400, 0});
    EXPECT_EQ(a->GetH(true), 2000) << "over empty space";
    EXPECT_EQ(a->lastGetH_Y, 2000);
    a->ResetGetH();
    a->transform()->SetPosition({0, 400, 0});
    EXPECT_NEAR(a->GetH(), 300, 1e-3f) << "a reset probe casts again";
}

// The game's first frames: no mission start has let game time pass yet.
class PlaneBodyAtGameStartTest : public FlightTest {
protected:
    // Calls the scene's set-up directly and skips the flight fixture's, whose ten warm-up frames
    // would move the clock past the first cache window. The mission therefore stays off and
    // `steering` stays null, so tests on this fixture must not use it.
    void SetUp() override {
        SceneTest::SetUp();
        eng::GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        PlaneManager::planes.clear();
    }
};

TEST_F(PlaneBodyAtGameStartTest, TheFirstGroundProbeCastsEvenInTheFirstTenthOfASecond) {
    Ground(100);
    Airplane* a = MakePlane({0, 400, 0}, {}, false);
    // Guards the premise: at a later time the probe would cast anyway and the test would prove
    // nothing.
    ASSERT_LT(eng::Time::time(), 0.1f);
    EXPECT_NEAR(a->GetH(), 300, 1e-3f) << "no probe yet is no height of 0";
    a->transform()->SetPosition({0, 450, 0});
    a->ResetGetH();
    EXPECT_NEAR(a->GetH(), 350, 1e-3f) << "a reset probe casts again at once";
}

TEST_F(PlaneBodyTest, NamesThrottleAndLeadPoint) {
    Trl::data = std::unordered_map<std::string, std::string>{{"tWithShort", "Long name"}, {"tWithShort_S", "Short"},
                                                              {"tOnlyLong", "Only long"}};
    Trl::initialized = true;
    struct Case {
        const char* key;
        const char* name;
        const char* shortName;
    };
    // The short name is looked up under the key with "_S" added. Without such an entry the long
    // name is used, and a key found nowhere is returned itself.
    const Case cases[] = {{"tWithShort", "Long name", "Short"}, {"tOnlyLong", "Only long", "Only long"},
                          {"tMissing", "tMissing", "tMissing"}};
    Airplane* a = MakePlane({0, 500, 0});
    for (const Case& k : cases) {
        a->myName = k.key;
        EXPECT_EQ(a->GetPlaneNameShort(), k.shortName);
        EXPECT_EQ(a->GetPlaneName(), k.name);
    }
    // The translation table is static, so it is emptied again and later tests do not see these
    // entries.
    Trl::data.reset();
    Trl::initialized = false;

    a->SetThrottleHelicopter(3);
    EXPECT_EQ(a->trottle, 1);
    a->SetThrottleHelicopter(-0.5f);
    EXPECT_EQ(a->trottle, -0.5f) << "no lower clamp";

    RunFrames(1);
    // Overrides the speed for round numbers. The shot needs 100 / 1000 = 0.1 s, which puts the
    // target at 110; the flight time to that point is 0.11 s, which gives 111. The exact meeting
    // point would be 111.11, so the tolerance also pins the two passes.
    a->speed = 100;
    a->transform()->SetPositionAndRotation({0, 0, 100}, Quaternion::identity);
    const Vector3 lead = a->GetPosToShoot(Vector3::zero, 1000);
    EXPECT_NEAR(lead.z, 111, 1e-3f);
    // A projectile speed of zero has no flight time, so the aircraft's own position comes back.
    EXPECT_EQ(a->GetPosToShoot(Vector3::zero, 0), a->transform()->position()) << "no lead without a speed";
}

TEST_F(PlaneBodyTest, TheFlownAircraftInsideATreeTakesDamageTenTimesASecond) {
    // The tree list is shared by all tests; it is cleared before and after so that no tree is left
    // over in either direction.
    TreeCollision::Reset();
    TreeCollision::Add({100, 20, 100});  // a sphere of 10 m around (100, 30, 100)
    Helicopter* h = MakeHeli({100, 30, 100});
    h->GetHull()->isPlayerTeam = true;
    auto* rec = h->gameObject()->AddComponent<HitRecorder>();
    for (int i = 0; i < 30; ++i) {
        // The collective is held in both halves so the helicopter hovers at the centre of the
        // sphere and stays in contact the whole time.
        h->SetThrottleHelicopter(0.5f);
        RunFrames(1);
    }
    EXPECT_TRUE(rec->got.empty()) << "only the flown aircraft checks the trees";
    steering->SetPlane(h);
    for (int i = 0; i < 60; ++i) {
        h->SetThrottleHelicopter(0.5f);
        RunFrames(1);
    }
    // One second at ten hits per second gives ten; one more or less is allowed because the
    // interval need not line up with the frames.
    ASSERT_GE(rec->got.size(), 9u);
    EXPECT_LE(rec->got.size(), 11u);
    EXPECT_EQ(rec->got[0], std::make_pair(std::string("HitNoArmor"), 2.0f));
    TreeCollision::Reset();
}

TEST_F(PlaneBodyTest, EngineSoundFollowsSpeedAndBattleVolume) {
    Airplane* a = MakePlane({0, 500, 0});
    auto* voice = a->gameObject()->AddComponent<AudioSource>();
    RunFrames(1);
    // The voice was added before the first frame, so the start could pick it up.
    ASSERT_EQ(a->audios.get(), voice);
    MUI_data::SetFloat(eSlider::volumeBattle, 1);
    struct Case {
        float speedFraction;
        float pitch;
    };
    // Cruise speed plays at the normal pitch, half speed at 0.9 and double speed at 1.3. The
    // argument scales only the volume: 0.45 × 0.5 = 0.225 at full battle volume.
    for (const Case& k : {Case{1, 1}, Case{0.5f, 0.9f}, Case{2, 1.3f}}) {
        a->speed = k.speedFraction * a->maxSpeed;
        a->AudioPitch(0.5f);
        EXPECT_NEAR(voice->pitch, k.pitch, 1e-5f);
        EXPECT_NEAR(voice->volume, 0.45f * 0.5f, 1e-5f);
    }
    // A value that AudioPitch does not produce in the cases above, so finding it unchanged shows
    // that the pitch was not written.
    voice->pitch = 7;
    MUI_data::SetFloat(eSlider::volumeBattle, 0.05f);
    a->AudioPitch(1);
    EXPECT_EQ(voice->pitch, 7) << "a muted battle volume leaves the voice alone";
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(PlaneBodyTest, GunSoundsStartAtMostTwicePerFrame) {
    Airplane* a = MakePlane({0, 500, 0});
    RunFrames(1);
    EXPECT_TRUE(a->CanPlayCannonShoot());
    // Two reported shots use up the frame's allowance. The count rises only through this call;
    // asking CanPlayCannonShoot does not use anything up.
    a->OnPlayCannonShoot();
    a->OnPlayCannonShoot();
    EXPECT_FALSE(a->CanPlayCannonShoot());
    RunFrames(1);
    EXPECT_TRUE(a->CanPlayCannonShoot()) << "the late step resets the count";
}

TEST_F(PlaneBodyTest, DeathRunsOnceAndLeavesAWrecklessPlaneFalling) {
    Airplane* a = MakePlane({0, 500, 0});
    Handle<GameObject> go(a->gameObject());
    RunFrames(1);
    // The routine runs up to its first wait inside StartRoutine, so `dead` is set before the next
    // frame. That flag is what makes the second start finish immediately.
    a->StartRoutine(a->Dead());
    EXPECT_TRUE(a->dead);
    const RoutineHandle second = a->StartRoutine(a->Dead());
    EXPECT_FALSE(second.IsRunning()) << "a second start ends at once";
    RunFrames(120);
    // Two seconds of falling from 500 do not reach height 0, where a dead aircraft is removed, so
    // the object must still exist here.
    ASSERT_TRUE(go) << "without a wreck the aircraft stays and falls";
    EXPECT_LT(go->transform()->position().y, 500);
}

}  // namespace
