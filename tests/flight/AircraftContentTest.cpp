// The aircraft content: every player plane of the editor's table and every AI aircraft template loads
// with its nodes, seats, price and names, and each player plane flies ten seconds without an error; a
// shot-down enemy aircraft leaves its squadron at the kill and falls as a wreck; the plane each nation's
// shop offers after the start fighter carries what the tutorial's rocket missions ask for.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "FlightTestSupport.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "combat/damage/PlaneDestroyed.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/projectiles/Missile.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "flight/PlaneCamera.h"
#include "flight/aircraft/PlaneSmoke.h"
#include "flight/aircraft/Rotor.h"
#include "forces/army/Squadron.h"
#include "world/L_O_D.h"

using namespace eng;

namespace {

// The editor's planes table, nation by nation.
const std::vector<std::string> kPlayerPlanes = {
    "Ef__Hurricane", "Eb__Blenheim", "Ef__Hurricane_II", "Ef__Spitfire", "Ef__Spitfire_V", "Ef__Spitfire_IX",
    "Ef__Meteor", "Es__Typhoon", "Es__Tempest", "Eb__BeaufighterT", "Eb__Beaufighter", "Eb__Mosquito",
    "Eb__Wellington", "Eb__Lancaster", "Eb__Halifax",
    "Gf__BF109_E4", "Gb__Hs129", "Gs__FW_190", "Gs__BF110", "Gb__Stuka", "Gb__Stuka_G", "Gf__BF109_G6",
    "Gs__Do335", "Gs__Me262", "Gs__MC202", "Gb__Dornier17z", "Gb__He111", "Gb__Fw_200",
    "Rs__Polikarpow", "Rb__JER2", "Rs__Yak_9", "Rs__Lagg3", "Rs__MIG3", "Rs__La_5FN", "Rs__IL2", "Rs__IL2M",
    "Rb__IL10", "Rb__PE2", "Rb__SB2", "Rb__IL4", "Rb__Pe_8",
    "Af__F4F_Wildcat", "Ab__SBD_Dauntless", "As__F4U_Corsair", "As__F6F_Hellcat", "Ab__SB2C_Helldiver",
    "As__P51_Mustang", "As__P38_Lightning", "Ab__A20_Havoc", "Ab__B25_Mitchell", "Ab__PBY_Catalina",
    "Ab__B17_FlyingFortress", "Ab__B29_Superfortress",
    "Jf__Ki27", "Jb__B5N", "Jf__Ki43", "Jf__J2M", "Jf__A6M", "Jf__Ki45", "Js__Ki61", "Jb__D3A", "Jb__G4M", "Jb__G8N"};

// What the mission generator's squadrons ask of every enemy nation.
const std::vector<std::string> kSquadronTypes = {"lightFighter_1", "lightFighter_2", "jetFighter_1", "jetFighter_2",
                                                 "jetFighter_3",   "jetFighter_4",
                                                 "bomber_1",       "bomber_2",       "attackPlane_1", "attackPlane_2",
                                                 "attackHeli_1",   "transportHeli_1", "defenseHeli_1",
                                                 "attackDrone_1",  "observerDrone_1"};

// Triangles and the outline (in the aircraft's axes) of every mesh below a model node, inactive parts
// included: the near model holds its landing gear and propellers whether shown or not.
struct ModelShape {
    size_t triangles = 0;
    Bounds outline;
};

ModelShape ShapeOf(GameObject* model) {
    ModelShape s;
    bool any = false;
    Transform* root = model->transform()->parent();
    for (MeshFilter* mf : model->GetComponentsInChildren<MeshFilter>(true)) {
        const Mesh* m = mf->sharedMesh();
        if (!m) continue;
        for (int i = 0; i < m->subMeshCount(); ++i) s.triangles += m->GetTriangles(i).size() / 3;
        for (const Vector3& v : m->vertices()) {
            const Vector3 p = root->InverseTransformPoint(mf->transform()->TransformPoint(v));
            if (!any) s.outline = Bounds(p, Vector3::zero);
            else s.outline.Encapsulate(p);
            any = true;
        }
    }
    return s;
}

// The flight camera's view: 720 pixels over 65 degrees.
float PixelsAcross(float metres, float distance) {
    return metres * 720.0f / (2.0f * std::tan(32.5f * Mathf::Deg2Rad) * distance);
}

class AircraftContentTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        Trl::data.reset();
        Trl::initialized = false;
    }

    /// Checks one placed template; returns its body.
    static PlaneBody* CheckAircraft(const std::string& path) {
        SCOPED_TRACE(path);
        GameObject* go = Template::Instantiate(path);
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        auto* body = go->GetComponent<PlaneBody>();
        EXPECT_NE(body, nullptr);
        if (!body) return nullptr;
        EXPECT_FALSE(body->pilotType.empty()) << "the HUD and the wingman tag read seat 0";
        EXPECT_GT(body->price, 0);
        EXPECT_GT(body->fuelUsage, 0);
        EXPECT_TRUE(Trl::Has(body->myName)) << body->myName;
        EXPECT_TRUE(Trl::Has(body->myName + "_S")) << body->myName;
        EXPECT_TRUE(body->GetHull() && body->GetHull()->maxHP > 0);
        EXPECT_TRUE(body->mainBone);
        EXPECT_TRUE(body->smoke) << "damage smoke emitter";
        EXPECT_TRUE(body->shadow) << "ground shadow picture";
        EXPECT_TRUE(go->GetComponent<AudioSource>()) << "engine sound";
        if (auto* a = dynamic_cast<Airplane*>(body)) {
            EXPECT_TRUE(a->steerL && a->steerR && a->flapL && a->flapR) << "ailerons and flaps";
            EXPECT_TRUE(a->elevator[0] && a->elevator[1] && a->rudder[0]) << "tail surfaces";
            EXPECT_GT(a->maxSpeedKMH, 200);
            for (size_t i = 0; i < a->rotorFast.size(); ++i) EXPECT_TRUE(a->rotor[i]) << "propeller " << i;
        } else if (auto* h = dynamic_cast<Helicopter*>(body)) {
            EXPECT_TRUE(h->groundLevel);
            EXPECT_GE(go->GetComponentsInChildren<Rotor>(true).size(), 2u) << "main and tail or tandem rotors";
        } else {
            ADD_FAILURE() << "neither flight model";
        }
        CheckDistanceDetail(go, dynamic_cast<Airplane*>(body) != nullptr);
        return body;
    }

    /// The distance switch swaps the near model for a distant one that keeps its outline, with far
    /// fewer triangles, where the aircraft spans at most 14 pixels and a propeller disc at most 2, and
    /// hides neither in view.
    static void CheckDistanceDetail(GameObject* go, bool airplane) {
        auto* lod = go->GetComponent<L_O_D>();
        ASSERT_TRUE(lod) << "the flight controller's \"SetCloseLOD\" needs a receiver";
        GameObject* nearModel = go->transform()->Find("Model") ? go->transform()->Find("Model")->gameObject() : nullptr;
        ASSERT_TRUE(nearModel && lod->hiRes.get() == nearModel);
        GameObject* far = lod->lowRes.get();
        ASSERT_TRUE(far && far != nearModel && far->transform()->parent() == go->transform());
        EXPECT_FALSE(far->activeSelf()) << "the near model shows until the first check";
        const ModelShape hi = ShapeOf(nearModel), lo = ShapeOf(far);
        EXPECT_GT(lo.triangles, 0u);
        EXPECT_LE(lo.triangles * 2, hi.triangles) << lo.triangles << " of " << hi.triangles;
        const Vector3 hs = hi.outline.size(), ls = lo.outline.size();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(lo.outline.min()[axis], hi.outline.min()[axis] - 0.05f) << "no part sticks out, axis " << axis;
            EXPECT_LE(lo.outline.max()[axis], hi.outline.max()[axis] + 0.05f) << "no part sticks out, axis " << axis;
        }
        EXPECT_GE(ls.z, std::min(0.85f * hs.z, hs.z - 0.8f)) << "nose to tail, at most the propeller's hub less";
        if (airplane) EXPECT_GE(ls.x, 0.9f * hs.x) << "wing tip to wing tip";
        // Wing span for an airplane, body length for a helicopter (its rotors are not switched).
        const float size = airplane ? ls.x : ls.z;
        EXPECT_LE(PixelsAcross(size, lod->distLOD), 14.5f) << "swapped at " << lod->distLOD << " m";
        if (auto* a = go->GetComponent<Airplane>())
            for (const auto& disc : a->rotorFast) {
                const Vector3 d = ShapeOf(disc->gameObject()).outline.size();
                EXPECT_LE(PixelsAcross(std::max(d.x, d.y), lod->distLOD), 2.05f) << "propeller disc";
            }
        EXPECT_GE(lod->distHideAll, 8000.0f) << "the flight camera sees 8000 m";
    }

    static void Unused() {
    }
};

TEST_F(AircraftContentTest, EveryPlayerPlaneOfTheEditorsTableIsThereAndComplete) {
    ASSERT_EQ(kPlayerPlanes.size(), 63u);
    std::set<std::string> names;
    for (const std::string& id : kPlayerPlanes) {
        PlaneBody* b = CheckAircraft("PLAYER_PLANES/" + id);
        if (b) names.insert(b->myName);
        // The hangar's loadout column describes an entry of one kind by its missile's text.
        if (const auto* ammo = b ? b->GetComponent<AmmoLoadout>() : nullptr)
            for (const Loadout& e : ammo->loadout)
                if ((e.bombs > 0) != (e.rockets > 0)) {
                    const auto m = static_cast<int>(e.bombs > 0 ? e.bombModel : e.rocketModel);
                    EXPECT_TRUE(Trl::Has("tMissile_" + std::to_string(m))) << id << ": missile " << m;
                }
        if (b) Object::DestroyImmediate(b->gameObject());
    }
    EXPECT_EQ(names.size(), 63u) << "each plane has its own name";
}

TEST_F(AircraftContentTest, EveryEnemyNationHasTheAircraftItsSquadronsAskFor) {
    for (const char* nation : {"us", "en", "rus", "ger", "jap"}) {
        for (const std::string& type : kSquadronTypes) {
            PlaneBody* b = CheckAircraft(std::string("PLANES/") + nation + "_" + type);
            if (!b) continue;
            const bool heli = type.find("Heli") != std::string::npos;
            EXPECT_EQ(b->IsHelicopter(), heli) << nation << " " << type;
            Object::DestroyImmediate(b->gameObject());
        }
    }
}

// Shot down high up, an aircraft is gone from its squadron's count at once (the next squadron wave
// waits for that count), while its wreck falls on to the ground.
TEST_F(AircraftContentTest, AShotDownEnemyAircraftLeavesItsSquadronAtOnceAndFallsAsAWreck) {
    Ground(0, 20000);
    GameObject* holder = GameObject::Create("squadron");
    holder->SetActive(false);
    auto* squadron = holder->AddComponent<Squadron>();
    for (const char* nation : {"us", "en", "rus", "ger", "jap"}) {
        for (const char* type : {"lightFighter_1", "jetFighter_1", "bomber_1", "attackPlane_2", "attackHeli_1"}) {
            const std::string path = std::string("PLANES/") + nation + "_" + type;
            SCOPED_TRACE(path);
            GameObject* go = Template::Instantiate(path);
            ASSERT_NE(go, nullptr);
            go->transform()->SetPosition({0, 1500, 0});
            auto* wreckPart = go->GetComponentInChildren<PlaneDestroyed>(true);
            ASSERT_NE(wreckPart, nullptr) << "no wreck below the aircraft";
            Handle<GameObject> wreck(wreckPart->gameObject());
            EXPECT_FALSE(wreck->activeSelf()) << "hidden until the aircraft dies";
            squadron->planes = {Handle<GameObject>(go)};
            RunFrames(5);
            ASSERT_EQ(squadron->GetFlyingCount(), 1);
            go->GetComponent<PlaneBody>()->GetHull()->HitNoArmor(1e6f);
            RunFrames(2);
            EXPECT_EQ(squadron->GetFlyingCount(), 0) << "still counted after the kill";
            ASSERT_TRUE(wreck) << "the wreck went with the aircraft";
            EXPECT_TRUE(wreck->activeInHierarchy());
            EXPECT_EQ(wreck->transform()->parent(), nullptr);
            const float shotDownAt = wreck->transform()->position().y;
            EXPECT_GT(shotDownAt, 1000);
            RunFrames(60);
            ASSERT_TRUE(wreck) << "removed in the air";
            EXPECT_LT(wreck->transform()->position().y, shotDownAt) << "it falls";
            Object::DestroyImmediate(wreck.get());
        }
    }
}

// The base scene's shop lists, nation by nation (the hangar screen's "planeUS" ... fields).
std::vector<std::pair<std::string, std::vector<std::string>>> ShopLists() {
    std::ifstream in(std::filesystem::path(ZEL_RESOURCE_DIR) / "scenes/base.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    std::vector<const nlohmann::json*> open = {&scene};
    while (!open.empty()) {
        const nlohmann::json* n = open.back();
        open.pop_back();
        if (n->is_array()) {
            for (const auto& e : *n) open.push_back(&e);
        } else if (n->is_object()) {
            if (n->value("type", std::string()) == "PlayerPlanes")
                for (const char* f : {"planeUS", "planeEN", "planeRUS", "planeGER", "planeJAP"})
                    out.emplace_back(f, n->value(f, std::vector<std::string>()));
            for (const auto& [key, v] : n->items())
                if (v.is_structured()) open.push_back(&v);
        }
    }
    return out;
}

// The shop's second plane is the one a new career gets at its second base visit: the third mission's
// first rocket needs rockets in the loadout it flies with (bombs too, for later bomb runs), and the
// fourth base asks for guided anti-tank rockets among the first two planes.
TEST_F(AircraftContentTest, EachNationsSecondShopPlaneCarriesRocketsAndGuidedAntiTankRockets) {
    const auto lists = ShopLists();
    ASSERT_EQ(lists.size(), 5u) << "one hangar screen with five nations' lists";
    for (const auto& [nation, ids] : lists) {
        SCOPED_TRACE(nation);
        ASSERT_GE(ids.size(), 2u);
        GameObject* go = Template::Instantiate("PLAYER_PLANES/" + ids[1]);
        ASSERT_NE(go, nullptr) << ids[1];
        const auto* ammo = go->GetComponent<AmmoLoadout>();
        ASSERT_TRUE(ammo && !ammo->loadout.empty()) << ids[1];
        const Loadout& first = ammo->loadout[0];
        EXPECT_GT(first.rockets, 0) << ids[1] << ": its first loadout has no rockets";
        EXPECT_FALSE(Missile::IsRocketGuidedVehicle(first.rocketModel)) << ids[1] << ": the first rockets fly unguided";
        EXPECT_GT(first.bombs, 0) << ids[1];
        bool guided = false;
        for (const Loadout& e : ammo->loadout) guided |= e.rockets > 0 && Missile::IsRocketGuidedVehicle(e.rocketModel);
        EXPECT_TRUE(guided) << ids[1] << ": no guided anti-tank rockets";
        Object::DestroyImmediate(go);
    }
}

// Far from the camera an enemy fighter flies on its distant model; the camera coming back brings the
// near model, and the aircraft the player takes over shows its near model in the same frame.
TEST_F(AircraftContentTest, AnAircraftSwapsItsModelsByTheCamerasDistanceAndShowsTheNearOneWhenFlown) {
    Ground(0, 20000);
    GameObject* eye = GameObject::Create("Flight Camera");
    PlaneCamera::t = Handle<Transform>(eye->transform());
    GameObject* go = Template::Instantiate("PLANES/ger_lightFighter_1");
    ASSERT_NE(go, nullptr);
    go->transform()->SetPosition({0, 600, 0});
    auto* body = go->GetComponent<Airplane>();
    ASSERT_NE(body, nullptr);
    GameObject* nearModel = go->transform()->Find("Model")->gameObject();
    GameObject* far = go->transform()->Find("ModelLow")->gameObject();
    struct Step {
        float cameraBehind;
        bool nearShown, farShown;
    };
    for (const Step& step : {Step{2000, false, true}, Step{100, true, false}, Step{6000, false, true}}) {
        SCOPED_TRACE(step.cameraBehind);
        eye->transform()->SetPosition(go->transform()->position() - go->transform()->forward() * step.cameraBehind);
        RunFrames(40);  // past a check at every 0.32 s
        EXPECT_EQ(nearModel->activeSelf(), step.nearShown);
        EXPECT_EQ(far->activeSelf(), step.farShown);
    }
    body->GetHull()->isPlayerTeam = true;
    steering->SetPlane(body);
    EXPECT_TRUE(nearModel->activeSelf());
    EXPECT_FALSE(far->activeSelf());
    PlaneCamera::t = {};
}

TEST_F(AircraftContentTest, EveryPlayerPlaneFliesTenSecondsWithoutAnError) {
    Ground(0, 20000);
    for (const std::string& id : kPlayerPlanes) {
        SCOPED_TRACE(id);
        LogCapture log;
        GameObject* go = Template::Instantiate("PLAYER_PLANES/" + id);
        ASSERT_NE(go, nullptr);
        go->transform()->SetPosition({0, 600, 0});
        auto* body = go->GetComponent<PlaneBody>();
        ASSERT_NE(body, nullptr);
        body->GetHull()->isPlayerTeam = true;
        steering->SetPlane(body);
        Handle<GameObject> alive(go);
        const Vector3 start = go->transform()->position();
        // A climbing left turn, then a right one with a little more throttle.
        for (int i = 0; i < 600; ++i) {
            body->SetJoystickPlayer(i < 300 ? Vector2(0.6f, -0.3f) : Vector2(-0.6f, -0.1f));
            body->SetTrottle(i < 300 ? 1.0f : 1.3f);
            RunFrames(1);
        }
        ASSERT_TRUE(alive) << "still flying";
        EXPECT_GT(Vector3::Distance(go->transform()->position(), start), 500) << "it moved";
        EXPECT_GT(go->transform()->position().y, 100);
        for (const LogLine& l : log.Lines())
            if (l.level == LogLevel::Error) ADD_FAILURE() << l.text;
        Object::DestroyImmediate(go);
    }
}

}  // namespace
