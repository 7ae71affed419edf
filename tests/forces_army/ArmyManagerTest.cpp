// The unit catalogue: the career unlock of ordered lists, the first fitting list, the not-found log,
// a catalogue without lists, and one catalogue across scene loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "forces/army/ArmyManager.h"
#include "forces/army/EquipmentList.h"

using namespace eng;

namespace {
// Asks the static ArmyManager calls for templates and compares the answers with what the catalogue
// should offer. Since a single draw is random, the unlock tests collect the names from many draws
// and compare whole sets. Player::finishedMissions is the static input that decides how much of an
// ordered list is open, so teardown puts it back to 0. The remaining tests cover missing pairs,
// scene changes and a catalogue made in a temporary folder.
class ArmyManagerTest : public SceneTest {
protected:
    void TearDown() override {
        Player::finishedMissions = 0;
        SceneTest::TearDown();
    }
    // The names of what 300 draws give.
    static std::set<std::string> Draws(eNation n, eqType t, bool fullRandom) {
        std::set<std::string> out;
        // If a list of five is drawn evenly, the chance that 300 draws miss a given entry is 0.8
        // to the power of 300, about 1e-29. Null answers are skipped, so a pair without a list
        // gives an empty set.
        for (int i = 0; i < 300; ++i)
            if (auto tpl = ArmyManager::Get(n, t, fullRandom)) out.insert(tpl->data().value("name", ""));
        return out;
    }
};
}  // namespace

TEST_F(ArmyManagerTest, OrderedListsOfferOneMoreTemplatePerSevenFinishedMissions) {
    struct Case {
        int finished;
        size_t offered;
    };
    // The number offered is 1 + finished / 7 in whole numbers, capped at the four jets of the
    // list: 6 gives 1, 7 gives 2, 20 gives 3, and 90 would give 13 but stays at 4.
    for (const Case c : {Case{0, 1}, Case{6, 1}, Case{7, 2}, Case{13, 2}, Case{20, 3}, Case{21, 4}, Case{90, 4}}) {
        Player::finishedMissions = c.finished;
        std::set<std::string> expect;
        for (size_t i = 1; i <= c.offered; ++i) expect.insert("us_jet_" + std::to_string(i));
        EXPECT_EQ(Draws(eNation::us, eqType::jetFighter, false), expect) << c.finished;
    }
    // At 0 missions an ordered draw offers one jet, so seeing all four can only come from
    // fullRandom.
    Player::finishedMissions = 0;
    EXPECT_EQ(Draws(eNation::us, eqType::jetFighter, true).size(), 4u) << "fullRandom draws from the whole list";
    EXPECT_EQ(Draws(eNation::rus, eqType::tank, false).size(), 5u) << "only fighters and attack planes are ordered";
}

TEST_F(ArmyManagerTest, FirstFittingListAnswersAndAMissingPairIsLogged) {
    EXPECT_EQ(Draws(eNation::ger, eqType::truck, false), std::set<std::string>{"ger_truck_A"});
    EXPECT_TRUE(ArmyManager::Has(eNation::ger, eqType::truck));
    EXPECT_TRUE(ArmyManager::HasNation(eNation::rus));
    EXPECT_FALSE(ArmyManager::HasNation(eNation::jap));
    EXPECT_FALSE(ArmyManager::Has(eNation::rus, eqType::truck));
    LogCapture log;
    EXPECT_EQ(ArmyManager::Get(eNation::jap, eqType::carrier, false), nullptr);
    EXPECT_TRUE(log.ContainsError("ArmyManager.NotFound jap carrier"));
    // Get hands out the template itself, never a placed copy.
    auto a = ArmyManager::Get(eNation::ger, eqType::truck, false);
    // This also relies on Template::Load giving back the same template for a path it has already
    // loaded.
    EXPECT_EQ(a, Template::Load("templates/army/ger_truck_A"));
    EXPECT_EQ(GameObject::Find("ger_truck_A"), nullptr);
}

TEST_F(ArmyManagerTest, OneCatalogueServesEveryScene) {
    const char* scenes[] = {"army_a", "army_b", "army_c"};
    ArmyManager* first = nullptr;
    for (const char* s : scenes) {
        SceneManager::LoadScene(s);
        RunFrames(2);
        // s[5] is the letter at the end of the scene name, 'a' for army_a. Finding that scene's
        // own object proves the scene really changed; without it, an unchanged catalogue would
        // prove nothing.
        ASSERT_NE(GameObject::Find(std::string("Army scene ") + s[5]), nullptr);
        ASSERT_NE(ArmyManager::Get(eNation::rus, eqType::tank, false), nullptr);
        if (!first) first = ArmyManager::instance;
        EXPECT_EQ(ArmyManager::instance.get(), first);
        EXPECT_EQ(GameObject::FindObjectsOfType<ArmyManager>(true).size(), 1u);
    }
    EXPECT_EQ(first->data.size(), 4u) << "children without a list are left out";
}

TEST_F(ArmyManagerTest, CatalogueWithoutListsLogsOnceAndAnswersNothing) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("zel_army_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "_PARAMETERS");
    std::ofstream(dir / "_PARAMETERS/ArmyManager.json") << R"({"name": "ArmyManager", "components": [{"type": "ArmyManager"}]})";
    // The cache is emptied before the root moves, or a catalogue loaded earlier could answer in
    // place of this one. It is emptied again at the end so that this one does not reach later
    // tests.
    Resources::ClearCache();
    Resources::SetRoot(dir.string());
    LogCapture log;
    EXPECT_FALSE(ArmyManager::Has(eNation::rus, eqType::tank));
    EXPECT_FALSE(ArmyManager::HasNation(eNation::rus));
    EXPECT_EQ(ArmyManager::Get(eNation::rus, eqType::tank, true), nullptr);
    // Three queries have run by now, yet the message about the missing children may appear only
    // once.
    EXPECT_EQ(log.Count("Missing EquipmentList children in ArmyManager object"), 1);
    EXPECT_TRUE(log.ContainsError("ArmyManager.NotFound rus tank"));
    Resources::ClearCache();
    std::filesystem::remove_all(dir);
}
