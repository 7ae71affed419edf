// Routines: waits of every kind, time scale 0, and stopping with their owner.
#include <gtest/gtest.h>

#include <memory>

#include "SceneTestSupport.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

namespace {

// Counts how many of its locals are alive, to check a stopped routine's locals are destroyed.
struct Local {
    // Zero between tests as long as each routine's locals are destroyed, whether it finished or
    // was stopped.
    static inline int alive = 0;
    Local() { ++alive; }
    ~Local() { --alive; }
};

// Offers one routine for each kind of wait. Each writes to the log once its wait is over, so the
// order of the entries is the order in which the routines resumed.
class Runner : public Component {
    ZEL_COMPONENT(Runner, Component)
public:
    std::vector<std::string> log;
    bool flag = false;

    // Writes the frame number at each stage, so a wait that ends a frame early or late shows up in
    // the log.
    Routine Frames() {
        log.push_back("f0@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("f1@" + std::to_string(Time::frameCount()));
        co_await WaitFrames(2);
        log.push_back("f3@" + std::to_string(Time::frameCount()));
    }
    Routine Seconds(float s) {
        // Lives across the wait below, so it is destroyed either when the routine finishes or when
        // the stopped routine is torn down.
        Local l;
        co_await WaitForSeconds(s);
        log.push_back("scaled");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Routine Until() {
        // The condition reads the component through this, so the routine must not be resumed once
        // the component is gone.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("eof@" + std::to_string(Time::frameCount()));
    }
    Routine Outer(Runner* other) {
        RoutineHandle inner = StartRoutine(Seconds(0.05f));
        // Resumes after the inner routine has finished, so "scaled" is always logged before
        // "outer".
        co_await inner;
        log.push_back("outer");
    }
};

}  // namespace

ZEL_REGISTER(Runner) {}

class RoutineTest : public SceneTest {};

TEST_F(RoutineTest, FrameWaitsResumeInLaterFrames) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    Engine::RunFrame();  // frame 1
    const int f = Time::frameCount();
    r->StartRoutine(r->Frames());
    ASSERT_EQ(r->log.size(), 1u);  // ran at once up to the first wait
    RunFrames(3);
    // One frame for NextFrame and two more for WaitFrames(2) give f + 1 and f + 3.
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0@" + std::to_string(f), "f1@" + std::to_string(f + 1),
                                                "f3@" + std::to_string(f + 3)}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealtimeDoesNot) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Seconds(0.1f));
    r->StartRoutine(r->Realtime(0.1f));
    Time::SetTimeScale(0);
    // Far beyond the 0.1 s of both waits, so just the stopped game time can be holding the scaled
    // one back.
    RunFrames(30);  // half a second of real time
    EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // 7/60 = 0.117 s, just past 0.1 s. The paused wait was kept and goes on from where it stood.
    RunFrames(7);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, ConditionEndOfFrameAndAnotherRoutine) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Until());
    r->StartRoutine(r->EndOfFrame());
    r->StartRoutine(r->Outer(r));
    const int f = Time::frameCount();
    Engine::RunFrame();
    // The flag is still false, and the 0.05 s wait needs about three frames, so just the
    // end-of-frame wait is over.
    EXPECT_EQ(r->log, (std::vector<std::string>{"eof@" + std::to_string(f + 1)}));
    r->flag = true;
    RunFrames(5);
    EXPECT_EQ(r->log, (std::vector<std::string>{"eof@" + std::to_string(f + 1), "until", "scaled", "outer"}));
}

TEST_F(RoutineTest, StoppedWithTheirObjectAndLocalsDestroyed) {
    GameObject* go = GameObject::Create("r");
    auto* r = go->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->Seconds(1.0f));
    // The routine has already run up to its first wait, so its local exists.
    EXPECT_EQ(Local::alive, 1);
    EXPECT_TRUE(h.IsRunning());
    go->SetActive(false);  // deactivation stops routines
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Local::alive, 0);
    go->SetActive(true);
    h = r->StartRoutine(r->Seconds(1.0f));
    EXPECT_EQ(Local::alive, 1);
    Object::Destroy(go);
    // Destruction is deferred, so a frame has to run before the routine is stopped and its local
    // is gone.
    Engine::RunFrame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Local::alive, 0);
    // 70 frames are 1.17 s, past the 1 s wait, so a routine left behind would have come due by
    // now.
    RunFrames(70);  // nothing may resume into the destroyed component (ASan would catch it)
}

TEST_F(RoutineTest, StopByHandle) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    // Shorter than a single frame, so without the stop it would have logged within the five frames
    // below.
    RoutineHandle h = r->StartRoutine(r->Seconds(0.01f));
    r->StopRoutine(h);
    RunFrames(5);
    EXPECT_TRUE(r->log.empty());
    EXPECT_EQ(Local::alive, 0);
}
