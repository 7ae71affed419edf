/*
 * Checks the effects that hang on a ship: a wake whose emission follows the ship's speed, and a
 * fire that starts once the hull is damaged. Ships come from the NavalTest fixture, wakes from
 * JSON through the template loader, and fires and wreck parts are added as components directly. A
 * test changes speed or hit points, runs frames so that the components can react, and then reads
 * their state. Hull::Bum is the exception: its results are checked straight after the call, among
 * them the objects it leaves in the static list SinkingShip::fires.
 */
#include <nlohmann/json.hpp>

#include "NavalTestSupport.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "forces/naval/Killwater.h"
#include "forces/naval/ShipAttachToSinkingShip.h"
#include "forces/naval/ShipFireSpawner.h"

using eng::GameObject;
using eng::ParticleSystem;
using eng::Vector3;

namespace {

class ShipDressTest : public NavalTest {
protected:
    /// A wake under `ship`, as a ship template holds it.
    static Killwater* Wake(Ship* ship) {
        // The node has no left-hand emitters; left and leftEnd must come from the wake itself once
        // frames run.
        nlohmann::json kids = nlohmann::json::array();
        // The rfind test is a prefix check: Right and RightEnd get x = 4, while the other three
        // stay on the centre line at 0.
        for (const char* n : {"BowR", "BowL", "Center", "Right", "RightEnd"})
            kids.push_back({{"name", n},
                            {"position", {std::string(n).rfind("Right", 0) == 0 ? 4 : 0, 0, -10}},
                            {"components", {{{"type", "ParticleSystem"}, {"startSpeed", {{"min", 1}, {"max", 2}}}}}}});
        nlohmann::json node = {{"name", "Wake"},
                               {"components",
                                {{{"type", "Killwater"},
                                  {"bowRight", "BowR"},
                                  {"bowLeft", "BowL"},
                                  {"center", "Center"},
                                  {"right", "Right"},
                                  {"rightEnd", "RightEnd"}}}},
                               {"children", kids}};
        return eng::TemplateLoader::Build(node, ship->transform(), "test")->GetComponent<Killwater>();
    }
};

TEST_F(ShipDressTest, WakeEmissionFollowsTheShipsSpeed) {
    Ship* ship = MakeShip("ship", Vector3(0, 0, 0), eParty::enemy, true);
    Killwater* w = Wake(ship);
    ship->moveSpeed = 10;
    RunFrames(3);
    ASSERT_TRUE(w->left && w->leftEnd);
    EXPECT_FLOAT_EQ(w->left->transform()->localPosition().x, -4);
    // Mirroring negates the range 1..2 and must also swap its ends, giving -2..-1, or min would be
    // above max.
    EXPECT_FLOAT_EQ(w->left->startSpeed.min, -2);
    EXPECT_FLOAT_EQ(w->left->startSpeed.max, -1);
    for (ParticleSystem* ps : {w->center.get(), w->right.get(), w->left.get(), w->rightEnd.get(), w->leftEnd.get()})
        EXPECT_FLOAT_EQ(ps->rateOverTime, 1);
    EXPECT_FLOAT_EQ(w->bowRight->rateOverTime, 20);
    EXPECT_FLOAT_EQ(w->bowLeft->rateOverTime, 20);
    // The ship still moves at 0.3, so emission has to stop before the speed reaches zero.
    ship->moveSpeed = 0.3f;
    RunFrames(1);
    for (ParticleSystem* ps : {w->center.get(), w->right.get(), w->left.get(), w->bowRight.get(), w->bowLeft.get()})
        EXPECT_FLOAT_EQ(ps->rateOverTime, 0);
}

TEST_F(ShipDressTest, ADestroyedShipsWakeDetachesFallsSilentAndGoesAfter25Seconds) {
    Ship* ship = MakeShip("ship", Vector3(0, 0, 0), eParty::enemy, true);
    Killwater* w = Wake(ship);
    GameObject* wake = w->gameObject();
    ship->moveSpeed = 10;
    RunFrames(3);
    ship->GetHull()->Bum(nullptr);
    EXPECT_EQ(wake->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(w->center->rateOverTime, 0);
    EXPECT_FLOAT_EQ(w->bowLeft->rateOverTime, 0);
    // The wake is destroyed during the coming frames, so a handle is needed; the raw pointer would
    // dangle.
    eng::Handle<GameObject> h(wake);
    // At 60 frames a second, 24 seconds pass with the wake alive and 26 with it gone, which
    // brackets the 25.
    RunFrames(60 * 24);
    EXPECT_TRUE(h);
    EXPECT_FLOAT_EQ(w->center->rateOverTime, 0);
    RunFrames(60 * 2);
    EXPECT_FALSE(h);
}

TEST_F(ShipDressTest, AWakeNotUnderAShipRemovesItself) {
    GameObject* holder = GameObject::Create("holder");
    nlohmann::json node = {{"name", "Wake"}, {"components", {{{"type", "Killwater"}}}}};
    eng::Handle<GameObject> wake(eng::TemplateLoader::Build(node, holder->transform(), "test"));
    RunFrames(3);
    EXPECT_FALSE(wake);
}

TEST_F(ShipDressTest, AFireStartsAtHalfHitPointsAndSinksWithTheWreckWithTheAttachedParts) {
    Ship* ship = MakeShip("ship", Vector3(0, 0, 0), eParty::enemy, true);
    GameObject* spot = GameObject::Create("fireSpot", ship->transform());
    spot->transform()->SetLocalPosition(Vector3(0, 5, 3));
    auto* spawner = spot->AddComponent<ShipFireSpawner>();
    std::vector<GameObject*> parts;
    for (const char* n : {"mast", "crane"}) {
        GameObject* p = GameObject::Create(n, ship->transform());
        p->AddComponent<ShipAttachToSinkingShip>();
        parts.push_back(p);
    }
    Hull* hull = ship->GetHull();
    // 510 lies just above the threshold and must not burn even after three seconds; 500 is the
    // threshold itself and must.
    hull->SetHP(510);
    RunFrames(60 * 3);
    EXPECT_FALSE(spawner->fire);
    hull->SetHP(500);
    RunFrames(70);
    ASSERT_TRUE(spawner->fire);
    EXPECT_EQ(spawner->fire->transform()->parent(), ship->transform());
    EXPECT_EQ(spawner->fire->transform()->position(), spot->transform()->position());
    hull->Bum(nullptr);
    // Three entries are the fire, the mast and the crane, each found below by its pointer.
    ASSERT_EQ(SinkingShip::fires.size(), 3u);
    std::vector<GameObject*> registered;
    for (const auto& f : SinkingShip::fires) registered.push_back(f.get());
    EXPECT_NE(std::find(registered.begin(), registered.end(), spawner->fire.get()), registered.end());
    for (GameObject* p : parts) EXPECT_NE(std::find(registered.begin(), registered.end(), p), registered.end());
}

}  // namespace
