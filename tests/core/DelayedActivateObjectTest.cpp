// Timed one-shots: delayed activation by frames and seconds, timed deletion and detaching.
#include <gtest/gtest.h>

#include "core/conditions/DelayedActivateObject.h"
#include "core/conditions/DeleteTimed.h"
#include "core/conditions/DetachOnStart.h"
#include "core/conditions/ShowObjectDelayed.h"
#include "core/devtools/EnableDisableLogger.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

class DelayedActivateObjectTest : public SceneTest {};

TEST_F(DelayedActivateObjectTest, ActivatesAfterItsFramesThenItsSeconds) {
    // The two delays add up, loops first. Three loops: the start step takes frame 1, so the target
    // is still off after 3 frames and on by frame 4. Two loops and 0.5 s: 2 + 30 = 32 frames off,
    // on by 34. The cases with seconds leave two frames of room for rounding in the summed time.
    struct Case {
        int loops;
        float sec;
        int framesOff;  // frames run while the objects are still off
        int framesOn;   // frames run by which they are on
    };
    // 60 frames a second; the start step runs in the first frame.
    const Case cases[] = {{0, 0, 0, 1}, {3, 0, 3, 4}, {0, 0.5f, 30, 32}, {2, 0.5f, 32, 34}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.loops << " loops, " << k.sec << " s");
        GameObject* target = GameObject::Create("target");
        target->SetActive(false);
        GameObject* go = GameObject::Create("delay");
        // Kept inactive while the fields are filled in, so that the component's steps run with the
        // delays and not with the defaults.
        go->SetActive(false);
        auto* d = go->AddComponent<DelayedActivateObject>();
        d->objects = {Handle<GameObject>(target), Handle<GameObject>()};  // a none entry is skipped
        d->delayLoops = k.loops;
        d->delaySec = k.sec;
        go->SetActive(true);
        // With no delay this runs no frame at all, and the check below shows that activation does
        // not happen inside SetActive but in the first frame.
        RunFrames(k.framesOff);
        EXPECT_FALSE(target->activeSelf());
        RunFrames(k.framesOn - k.framesOff);
        EXPECT_TRUE(target->activeSelf());
    }
}

TEST_F(DelayedActivateObjectTest, ShowObjectDelayedWaitsWholeSeconds) {
    GameObject* target = GameObject::Create("target");
    target->SetActive(false);
    GameObject* go = GameObject::Create("show");
    go->SetActive(false);
    auto* s = go->AddComponent<ShowObjectDelayed>();
    s->delayInSeconds = 2;
    s->objectToShow = {Handle<GameObject>(target)};
    go->SetActive(true);
    // Two seconds are 120 frames. The target must be off after 119 and on by 122.
    RunFrames(1 + 118);
    EXPECT_FALSE(target->activeSelf());
    RunFrames(3);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(DelayedActivateObjectTest, DeleteTimedAndDetachOnStart) {
    GameObject* timed = GameObject::Create("timed");
    timed->SetActive(false);
    timed->AddComponent<DeleteTimed>()->time = 0.5f;
    // The raw pointer dangles once the object is deleted; the handle turns false instead and can
    // be asked at any time.
    Handle<GameObject> timedAlive(timed);
    timed->SetActive(true);
    // 0.5 s are 30 frames: still there after 29, gone by 32.
    RunFrames(29);
    EXPECT_TRUE(timedAlive);
    RunFrames(3);
    EXPECT_FALSE(timedAlive);

    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 2, 3});
    child->SetActive(false);
    child->AddComponent<DetachOnStart>()->destroyTime = 1;
    Handle<GameObject> childAlive(child);
    child->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    // Detaching keeps the place in the world: 10 + 2 * 1 = 12, 2 * 2 = 4 and 2 * 3 = 6, from the
    // parent's position and its scale of 2.
    EXPECT_EQ(child->transform()->position(), Vector3(12, 4, 6));
    // 59 frames in total, one short of the destroy time of 1 s; the object is gone by frame 62.
    RunFrames(58);
    EXPECT_TRUE(childAlive);
    RunFrames(3);
    EXPECT_FALSE(childAlive);
}

TEST_F(DelayedActivateObjectTest, EnableDisableLoggerLogsBothEvents) {
    // Begins capturing before the component is added: OnEnable runs inside AddComponent on an
    // active object, with no frame in between.
    LogCapture log;
    GameObject* go = GameObject::Create("watched");
    go->AddComponent<EnableDisableLogger>();
    go->SetActive(false);
    EXPECT_EQ(log.Count("OnEnable watched"), 1);
    EXPECT_EQ(log.Count("OnDisable watched"), 1);
}

}  // namespace
