// Asynchronous scene loads held until activation, routines awaiting operations, resource loads in a
// later frame.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/base/Time.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

class Loader : public Component {
    ZEL_COMPONENT(Loader, Component)
public:
    int resumedAtFrame = -1;
    // The operation is taken by value, so the coroutine's frame keeps its own share of it while
    // suspended. The frame number is stored after the co_await, so resumedAtFrame stays -1 until
    // the routine has been woken.
    Routine LoadAndWait(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        resumedAtFrame = Time::frameCount();
    }
};

}  // namespace

ZEL_REGISTER(Loader) {}

class SceneLoadTest : public SceneTest {};

TEST_F(SceneLoadTest, AsyncLoadWaitsForActivationAndWakesItsRoutine) {
    GameObject* keeper = GameObject::Create("keeper");
    // The loader sits on an object kept across loads, because its routine must resume and its
    // field is read after the new scene has come in.
    GameObject::DontDestroyOnLoad(keeper);
    auto* loader = keeper->AddComponent<Loader>();
    auto op = SceneManager::LoadSceneAsync("test_scene_a");
    op->allowSceneActivation = false;
    loader->StartRoutine(loader->LoadAndWait(op));
    RunFrames(3);
    EXPECT_FALSE(op->isDone());
    // Progress rests at 0.9 while activation is held; the remainder belongs to the activation
    // itself.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(GameObject::Find("SceneA"), nullptr);
    op->allowSceneActivation = true;
    Engine::RunFrame();
    // With activation in frame N the routine is expected in frame N + 1, not within the loading
    // frame.
    const int loadedAt = Time::frameCount();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("SceneA"), nullptr);
    Engine::RunFrame();
    EXPECT_EQ(loader->resumedAtFrame, loadedAt + 1);
}

TEST_F(SceneLoadTest, ResourceLoadsAsynchronouslyInALaterFrame) {
    auto req = Resources::LoadAsync<Template>("templates/Turret");
    EXPECT_FALSE(req->isDone());
    Engine::RunFrame();
    ASSERT_TRUE(req->isDone());
    ASSERT_NE(req->asset, nullptr);
    EXPECT_EQ(req->asset, Template::Load("templates/Turret"));  // cached per path

    LogCapture cap;
    auto missing = Resources::LoadAsync<Template>("templates/Nothing");
    Engine::RunFrame();
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset, nullptr);
    EXPECT_TRUE(cap.ContainsError("templates/Nothing"));
}

TEST_F(SceneLoadTest, QuitEndsTheRun) {
    Application::Quit();
    // Quit comes before Run here, so the request must hold over and Run(100) must advance zero
    // frames.
    const int before = Time::frameCount();
    Engine::Run(100);
    EXPECT_EQ(Time::frameCount(), before);
}
