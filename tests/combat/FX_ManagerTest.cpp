// The effect pool: its limit per type and the reuse of hidden effects, missing templates, moving effects,
// and trails that stay free until started and hide after their last puffs once detached.
#include <gtest/gtest.h>

#include "HullTestSupport.h"
#include <fstream>
#include <set>
#include <string>

#include "combat/effects/FireSmokeFX.h"
#include "combat/effects/SmokeParticle.h"
#include "combat/flares/FlareDefenseFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/scene/Template.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;

namespace {

// Exercises the effect pool through FX_Manager::Get and checks which object comes back and when it
// becomes free again. A slot counts as free while its effect is hidden, so the tests steer reuse
// by hiding effects, letting their lifetime pass or detaching trails. Ordinary effects are visible
// as soon as Get returns them, whereas a trail stays hidden until Show gives it a transform to
// follow. Timed checks look a few frames before and after the expected moment instead of at one
// exact frame.
class FX_ManagerTest : public HullTest {};

TEST_F(FX_ManagerTest, EveryEffectTypeHasItsTemplateAndTheHullTextsExist) {
    // 16 is left out on purpose: AMissingTemplateIsReportedAndGivesNone relies on it having no
    // template.
    const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 40, 41, 42, 46, 47};
    for (int t : types) {
        SCOPED_TRACE(t);
        FX_Effect* e = FX_Manager::Get(static_cast<eFX>(t), 0, 100, 0);
        ASSERT_NE(e, nullptr);
        if (t == 46) {
            // Sprites and a light, no particles.
        } else if (t == 26 || t == 47) {
            EXPECT_NE(dynamic_cast<SmokeParticle*>(e), nullptr);
        } else {
            EXPECT_FALSE(e->particle.empty());
            for (auto& ps : e->particle) EXPECT_TRUE(ps);
        }
        if (t >= 20 && t <= 25) { EXPECT_GE(e->lifeTime, 60) << "smoke lasts"; }
        if (t == 25) { EXPECT_NE(dynamic_cast<FireSmokeFX*>(e), nullptr); }
        if (t == 46) {
            auto* f = dynamic_cast<FlareDefenseFX*>(e);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->flares.size(), 2u);
            EXPECT_TRUE(f->light);
            EXPECT_EQ(f->light->type, LightType::Point);
            EXPECT_TRUE(f->flatMaterial);
            EXPECT_TRUE(f->defaultMaterial);
            EXPECT_TRUE(f->particleHolder);
        }
    }
    GameObject* sound = Template::Instantiate("_PARAMETERS/Sound_FallingHelicopterSound");
    ASSERT_NE(sound, nullptr);
    auto* src = sound->GetComponent<AudioSource>();
    ASSERT_NE(src, nullptr);
    EXPECT_TRUE(src->clip);

    std::set<std::string> keys;
    std::string path = ZEL_RESOURCE_DIR;
    path += "/Localization/locEN.txt";
    std::ifstream in(path);
    // Keeps the text before the first '=' of lines starting with 't'. If the file can't be opened
    // the loop never runs, and the empty set fails the key checks below.
    for (std::string line; std::getline(in, line);)
        if (auto eq = line.find('='); !line.empty() && line[0] == 't' && eq != std::string::npos) keys.insert(line.substr(0, eq));
    EXPECT_TRUE(keys.count("tHull"));
    for (int h = 0; h <= 7; ++h) EXPECT_TRUE(keys.count("t" + eHull_Name(static_cast<eHull>(h)))) << h;
}

TEST_F(FX_ManagerTest, TypeZeroGivesNoneWithoutMakingAManager) {
    EXPECT_EQ(FX_Manager::Get(eFX::none, 0, 0, 0), nullptr);
    // Get has to return before it creates the manager, so asking for no effect leaves no object in
    // the scene.
    EXPECT_FALSE(FX_Manager::instance);
    EXPECT_EQ(GameObject::Find("FX Manager"), nullptr);
}

TEST_F(FX_ManagerTest, PoolStopsAt128PerTypeAndReusesTheFirstHiddenSlot) {
    std::vector<FX_Effect*> shown;
    // No frame runs in this loop, so no lifetime can end and the 128 effects occupy 128 different
    // slots.
    for (int i = 0; i < 128; ++i) {
        FX_Effect* e = FX_Manager::Get(eFX::bulletExplosion, 0, 0, 0);
        ASSERT_NE(e, nullptr) << i;
        shown.push_back(e);
    }
    ASSERT_NE(GameObject::Find("FX Manager"), nullptr);
    EXPECT_EQ(FX_Manager::Get(eFX::bulletExplosion, 0, 0, 0), nullptr);
    EXPECT_NE(FX_Manager::Get(eFX::rocketExpl, 0, 0, 0), nullptr) << "each type has its own slots";
    // Slot 40 is hidden before slot 7, yet 7 is handed out first: the lowest free slot wins, not
    // the one hidden longest.
    shown[40]->Hide();
    shown[7]->Hide();
    EXPECT_EQ(FX_Manager::Get(eFX::bulletExplosion, 1, 2, 3), shown[7]);
    EXPECT_EQ(shown[7]->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(FX_Manager::Get(eFX::bulletExplosion, 0, 0, 0), shown[40]);
    EXPECT_EQ(FX_Manager::Get(eFX::bulletExplosion, 0, 0, 0), nullptr);
}

TEST_F(FX_ManagerTest, EffectsHideAfterTheirLifetime) {
    FX_Effect* e = FX_Manager::Get(eFX::bulletExplosion, 0, 0, 0);
    ASSERT_NE(e, nullptr);
    const float life = e->lifeTime;
    // The two checks bracket the end by three frames: a life of 2 s would be tested at 117 and at
    // 123 frames.
    RunFrames(static_cast<int>(life * 60) - 3);
    EXPECT_FALSE(e->Hidden());
    RunFrames(6);
    EXPECT_TRUE(e->Hidden());
}

TEST_F(FX_ManagerTest, AMissingTemplateIsReportedAndGivesNone) {
    LogCapture log;
    EXPECT_EQ(FX_Manager::Get(static_cast<eFX>(16), 0, 0, 0), nullptr);
    EXPECT_TRUE(log.ContainsError("FX/FX_16"));
    EXPECT_EQ(FX_Manager::Get(static_cast<eFX>(99), 0, 0, 0), nullptr);
}

TEST_F(FX_ManagerTest, AnEffectShownWithVelocityCoastsToAStopASlowOneStaysPut) {
    FX_Effect* moving = FX_Manager::Get(eFX::flakExplosion, 0, 0, 0, 3, 0, 0);
    // Its speed is about 0.7, too slow to set the effect moving, so its position must stay exactly
    // equal.
    FX_Effect* still = FX_Manager::Get(eFX::flakExplosion, 0, 10, 0, 0.5f, 0.5f, 0);
    ASSERT_NE(moving, nullptr);
    ASSERT_NE(still, nullptr);
    // By the formula below, x is about 0.95 after 0.5 s and 1.30 after 1 s, so the second half
    // second adds only about 0.35.
    RunFrames(30);
    const float x1 = moving->transform()->position().x;
    EXPECT_GT(x1, 0.5f);
    RunFrames(30);
    const float x2 = moving->transform()->position().x;
    EXPECT_GT(x2, x1);
    EXPECT_LT(x2 - x1, x1) << "it slows down";
    EXPECT_LT(x2, 1.5f) << "3 × (1 − e^(−2t)) / 2 stays below 1.5";
    EXPECT_EQ(still->transform()->position(), Vector3(0, 10, 0));
}

TEST_F(FX_ManagerTest, ATrailStaysFreeUntilStartedAndHidesAfterItsPuffsOnceDetached) {
    // Get leaves a trail hidden, so the second call finds the same slot still free and returns the
    // same object.
    FX_Effect* taken = FX_Manager::Get(eFX::flareDefenseTrail, 0, 0, 0);
    auto* trail = dynamic_cast<SmokeParticle*>(taken);
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->Hidden());
    EXPECT_EQ(FX_Manager::Get(eFX::flareDefenseTrail, 0, 0, 0), taken) << "never started: still free";

    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({0, 50, 0});
    trail->Show(holder->transform());
    EXPECT_FALSE(trail->Hidden());
    // Once shown, the trail occupies its slot and Get has to pick another one.
    EXPECT_NE(FX_Manager::Get(eFX::flareDefenseTrail, 0, 0, 0), taken);
    holder->transform()->SetPosition({10, 50, 0});
    RunFrames(1);
    EXPECT_EQ(trail->transform()->position(), Vector3(10, 50, 0));
    RunFrames(600);
    EXPECT_FALSE(trail->Hidden()) << "a started trail has no time limit";

    trail->Detach();
    holder->transform()->SetPosition({20, 50, 0});
    RunFrames(1);
    EXPECT_EQ(trail->transform()->position(), Vector3(10, 50, 0)) << "a detached trail stays";
    ParticleSystem* ps = trail->particle[0].get();
    ASSERT_NE(ps, nullptr);
    const float puffs = ps->startLifetime.constant();
    // The two times must differ, or the check below could not tell whether hiding follows the
    // puffs or the effect's own lifetime.
    EXPECT_NE(puffs, trail->lifeTime);
    // One frame has already passed since Detach, so this check falls two frames before the puffs
    // end and the next one four frames after.
    RunFrames(static_cast<int>(puffs * 60) - 3);
    EXPECT_FALSE(trail->Hidden());
    RunFrames(6);
    EXPECT_TRUE(trail->Hidden());
}

}  // namespace
