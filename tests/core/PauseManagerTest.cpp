// Pausing through PauseManager and windows that pause while shown.
#include <gtest/gtest.h>

#include "core/startup/PauseManager.h"
#include "core/startup/PauseWhenActive.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "support/SceneTestSupport.h"

namespace {

class PauseManagerTest : public SceneTest {};

// The pause is one shared time scale and not a count of windows, so the last change wins: hiding
// WindowA starts time again although WindowB is still shown.
TEST_F(PauseManagerTest, PausesDoNotNest) {
    auto* a = eng::GameObject::Create("WindowA");
    a->AddComponent<PauseWhenActive>();
    auto* b = eng::GameObject::Create("WindowB");
    b->AddComponent<PauseWhenActive>();
    RunFrames(1);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    const float t = eng::Time::time();
    RunFrames(3);
    EXPECT_EQ(eng::Time::time(), t);  // game time stands still
    a->SetActive(false);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);  // the other window is still shown
    // WindowB has to be hidden and shown again, as only the act of showing sets the pause.
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    auto* pm = eng::GameObject::Create("Pause");
    pm->AddComponent<PauseManager>();
    pm->SendMessage("UnPause");
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    PauseManager::SetTimeScale(0.5f);
    EXPECT_EQ(eng::Time::timeScale(), 0.5f);
    // A negative scale is held at 0.
    PauseManager::SetTimeScale(-2);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    // The scale is global, so it is put back to normal speed at the end.
    PauseManager::SetTimeScale(1);
}

}  // namespace
