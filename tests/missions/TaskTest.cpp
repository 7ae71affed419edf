// The objective vocabulary and a task's counting, progress text and result, with the mission-wide
// counters set by hand. Without a language file a translation reads as its key.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "forces/vehicles/Factory.h"
#include "forces/vehicles/ConvoySetup.h"
#include "forces/vehicles/TrainSetup.h"
#include "missions/Task.h"
#include "missions/TaskTemplate.h"
#include "world/roads/Bridge.h"

using namespace eng;

namespace {

// Checks the texts that TaskTemplate derives from a task kind and an equipment type, then the
// counting and results of Task. The counts come from statics of Factory, Bridge, TrainSetup and
// ConvoySetup, which the tests write directly instead of building vehicles. TearDown puts them
// back, since a left-over count would change the progress of tasks in later tests; the train and
// convoy cars rest at 1, the others at 0.
class TaskTest : public SceneTest {
protected:
    void TearDown() override {
        Bridge::count = 0;
        Factory::count = Factory::max = 0;
        TrainSetup::currentCars = TrainSetup::maxCars = 1;
        ConvoySetup::currentCars = ConvoySetup::maxCars = 1;
        SceneTest::TearDown();
    }
};

TEST_F(TaskTest, KeysSuffixesLettersAndSymbols) {
    struct Case {
        eTask kind;
        // A plain int lets the table hold values that have no enumerator; the loop casts it.
        int e;
        const char* key;
        const char* briefing;
        const char* general;
        int symbol;
    };
    // The briefing prefix follows the task kind, BD_ for destroy and BP_ for protect, and the
    // ignore kinds get no briefing at all. A type without text still yields the bare prefix. The
    // general letter can depend on the side: type 34 gives L as a target and nothing when
    // protected. The briefing name is not always the key without its t, as 112 shows with
    // tWindFarm and BP_SeaWindFarm.
    const Case cases[] = {
        {eTask::destroyEnemy, 1, "tFighters", "BD_Fighters", "A", 0},
        {eTask::protectFriend, 4, "tBombers", "BP_Bombers", "A", 1},
        {eTask::destroyEnemy, 32, "tAAguns", "BD_AAguns", "L", 3},
        {eTask::protectFriend, 31, "tTanks", "BP_Tanks", "D", 0},
        {eTask::protectFriend, 34, "tTrucks", "BP_Trucks", "", 0},
        {eTask::destroyEnemy, 34, "tTrucks", "BD_Trucks", "L", 0},
        {eTask::protectFriend, 39, "tArtillery", "BP_Artillery", "", 0},
        {eTask::protectFriend, 40, "tAAvechicles", "BP_AAvechicles", "D", 0},
        {eTask::destroyEnemy, 77, "tNavalDrone", "BD_NavalDrone", "N", 2},
        {eTask::protectFriend, 112, "tWindFarm", "BP_SeaWindFarm", "D", 1},
        {eTask::destroyEnemy, 107, "tTownAA", "BD_TownAA", "L", 3},
        {eTask::ignoreEnemy, 1, "tFighters", "", "A", 0},
        {eTask::ignoreFriend, 31, "tTanks", "", "D", 0},
        // No text: group markers, grounded aircraft, the searchlight, values past the table.
        {eTask::destroyEnemy, 0, "", "BD_", "A", 0},
        {eTask::destroyEnemy, 19, "", "BD_", "A", 0},
        {eTask::destroyEnemy, 22, "", "BD_", "", 0},
        {eTask::destroyEnemy, 38, "", "BD_", "", 0},
        {eTask::destroyEnemy, 114, "", "BD_", "", 0},
    };
    for (const Case& c : cases) {
        const auto e = static_cast<eqType>(c.e);
        // The rows share the same checks, so the type number is added to a failure message to tell
        // them apart.
        SCOPED_TRACE(c.e);
        EXPECT_EQ(TaskTemplate::GetEqTypeTextKey(e), c.key);
        EXPECT_EQ(TaskTemplate::GetTaskBriefing(c.kind, e), c.briefing);
        EXPECT_EQ(TaskTemplate::GetTaskGeneral(c.kind, e), c.general);
        EXPECT_EQ(TaskTemplate::GetSymbol(e), c.symbol);
    }
}

TEST_F(TaskTest, TaskTexts) {
    EXPECT_EQ(TaskTemplate::GetTaskText(eTask::destroyEnemy, eqType::tank), "tDestroy tTanks");
    EXPECT_EQ(TaskTemplate::GetTaskText(eTask::protectFriend, eqType::bridge), "tProtect tBridge");
    EXPECT_EQ(TaskTemplate::GetTaskText(eTask::ignoreFriend, eqType::tank), "");
    EXPECT_EQ(TaskTemplate::GetTaskText(eTask::ignoreEnemy, eqType::tank), "");
    // Ignore tasks have no text for the player unless the third argument asks for it; then the
    // side's word stands where the verb would be.
    EXPECT_EQ(TaskTemplate::GetTaskText(eTask::ignoreFriend, eqType::tank, true), "Friend tTanks");
    EXPECT_EQ(TaskTemplate::GetTaskText(eTask::ignoreEnemy, eqType::bomber, true), "Enemy tBombers");
    EXPECT_EQ(TaskTemplate::GetEqTypeText(eqType::none), "");
}

TEST_F(TaskTest, UpdateNameCountsOnlyCountableTypes) {
    struct Case {
        eTask kind;
        eqType e;
        int num, waves;
        const char* name;
        eTask kindAfter;
    };
    // The number is appended for countable types, even when it is 1 as for the bridge, and the
    // waves only when there is more than one: 2 fighters in 3 waves read "2 x 3". The ammo convoy
    // and the factory get no number. UpdateName also changes the task itself: ignoreEnemy on the
    // jet fighter becomes destroyEnemy, and the name already uses the new kind, while ignoreFriend
    // on the cutter stays.
    const Case cases[] = {
        {eTask::ignoreEnemy, eqType::jetFighter, 2, 3, "tDestroy tFighters 2 x 3", eTask::destroyEnemy},
        {eTask::destroyEnemy, eqType::tank, 4, 1, "tDestroy tTanks 4", eTask::destroyEnemy},
        {eTask::destroyEnemy, eqType::convoyAmmo, 1, 1, "tDestroy tAmmoConvoy", eTask::destroyEnemy},
        {eTask::ignoreFriend, eqType::cutter, 2, 1, "Friend tCutter 2", eTask::ignoreFriend},
        {eTask::destroyEnemy, eqType::bridge, 1, 1, "tDestroy tBridge 1", eTask::destroyEnemy},
        {eTask::protectFriend, eqType::factory, 1, 1, "tProtect tAmmoFactory", eTask::protectFriend},
    };
    for (const Case& c : cases) {
        auto* t = GameObject::Create("task")->AddComponent<TaskTemplate>();
        t->type = c.kind;
        t->eType = c.e;
        t->num = c.num;
        t->waves = c.waves;
        t->UpdateName();
        EXPECT_EQ(t->gameObject()->name(), c.name);
        EXPECT_EQ(t->type, c.kindAfter);
    }
}

TEST_F(TaskTest, ProgressTextsCountDestroyedOrStanding) {
    Factory::count = 2;
    Factory::max = 6;
    Task destroy;
    destroy.type = eTask::destroyEnemy;
    destroy.eType = eqType::factory;
    destroy.factory = true;
    // A destroy task shows what is gone, 6 - 2 = 4 of 6, while a protect task with the same
    // counters shows the 2 still standing.
    EXPECT_EQ(destroy.GetText(), "tDestroy tAmmoFactory 4/6");
    Task protect = destroy;
    protect.type = eTask::protectFriend;
    EXPECT_EQ(protect.GetText(), "tProtect tAmmoFactory 2/6");
    // Starting from -1 shows that the call writes both numbers. This form returns the text without
    // the progress, which the caller gets separately.
    int count = -1, max = -1;
    EXPECT_EQ(protect.GetText(count, max), "tProtect tAmmoFactory");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(max, 6);
    Task ignore = destroy;
    ignore.type = eTask::ignoreEnemy;
    // The two variables still hold 2 and 6 here, so an ignore task has to write the zeros and not
    // just return early.
    EXPECT_EQ(ignore.GetText(count, max), "");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(max, 0);
    // More standing than at the start never shows a negative progress.
    Factory::count = 9;
    // 6 - 9 would be -3; the progress is held at 0.
    EXPECT_EQ(destroy.GetText(), "tDestroy tAmmoFactory 0/6");
}

TEST_F(TaskTest, CountersInOrderOfTheSwitches) {
    TrainSetup::currentCars = 3;
    TrainSetup::maxCars = 5;
    ConvoySetup::currentCars = 2;
    ConvoySetup::maxCars = 4;
    Bridge::count = 1;
    Factory::count = 7;
    Factory::max = 8;
    Task t;
    t.num = 11;
    // All switches but aa start on and are taken off one by one, so each step shows which counter
    // comes next: train, convoy, bridge, factory. Each source has its own pair of values, so a
    // wrong order cannot pass by chance.
    t.train = t.convoy = t.bridge = t.factory = true;
    EXPECT_EQ(std::make_pair(t.GetCount(), t.GetMax()), std::make_pair(3, 5));
    t.train = false;
    EXPECT_EQ(std::make_pair(t.GetCount(), t.GetMax()), std::make_pair(2, 4));
    t.convoy = false;
    EXPECT_EQ(std::make_pair(t.GetCount(), t.GetMax()), std::make_pair(1, 1));
    t.bridge = false;
    EXPECT_EQ(std::make_pair(t.GetCount(), t.GetMax()), std::make_pair(7, 8));
    t.factory = false;
    t.aa = true;
    // An aa task reads the same counters as a factory task, hence 7 of 8 again.
    EXPECT_EQ(std::make_pair(t.GetCount(), t.GetMax()), std::make_pair(7, 8));
    t.aa = false;
    // No switch and no squadron: nothing stands, the template's number is the maximum.
    EXPECT_EQ(std::make_pair(t.GetCount(), t.GetMax()), std::make_pair(0, 11));
}

TEST_F(TaskTest, ResultsAreDecidedOnceUntilReset) {
    // Starting at true makes it visible that a call which decides nothing writes false.
    bool now = true;
    Task destroy;
    destroy.type = eTask::destroyEnemy;
    destroy.num = 3;
    // A destroy task whose squadron is missing counts 0 and completes at its first evaluation.
    EXPECT_EQ(destroy.GetResult(false, now), eTaskResult::none);
    EXPECT_FALSE(now);
    EXPECT_EQ(destroy.GetResult(true, now), eTaskResult::completed);
    EXPECT_TRUE(now);
    // The flag is true only for the call that decides the task. Asking again returns the same
    // result with the flag off, so a caller can react to the completion once.
    EXPECT_EQ(destroy.GetResult(true, now), eTaskResult::completed);
    EXPECT_FALSE(now);
    destroy.Reset();
    EXPECT_EQ(destroy.GetResult(), eTaskResult::none);

    Bridge::count = 1;
    Task protect;
    protect.type = eTask::protectFriend;
    protect.bridge = true;
    EXPECT_EQ(protect.GetResult(true, now), eTaskResult::none);
    // The test never set num; the evaluation filled it in, and it now matches the one bridge
    // standing.
    EXPECT_EQ(protect.num, 1);
    Bridge::count = 0;
    EXPECT_EQ(protect.GetResult(true, now), eTaskResult::failed);
    // Unlike a completion, a failure does not raise the flag.
    EXPECT_FALSE(now);
    EXPECT_EQ(protect.GetReason(), "tFailReason");
    // The bridge stands again, but a decided result is kept until Reset.
    Bridge::count = 1;
    EXPECT_EQ(protect.GetResult(true, now), eTaskResult::failed);

    Task ignore;
    ignore.type = eTask::ignoreFriend;
    // An ignore task has nothing to wait for: it completes at its first evaluation and gives no
    // fail reason.
    EXPECT_EQ(ignore.GetResult(true, now), eTaskResult::completed);
    EXPECT_EQ(ignore.GetReason(), "");
}

}  // namespace
