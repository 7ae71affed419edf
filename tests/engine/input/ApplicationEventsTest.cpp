// Window events reach components as application focus and pause events.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

namespace {

// Records both kinds of event in one list, so their order relative to each other can be checked
// too.
class AppListener : public Component {
    ZEL_COMPONENT(AppListener, Component)
public:
    std::vector<std::string> events;
    void OnApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
};

}  // namespace

ZEL_REGISTER(AppListener) {}

class ApplicationEventsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        InputSystem::Init();
        // Without the event queue a pushed event would never arrive, so the tests are skipped
        // instead of failing.
        if (!SDL_WasInit(SDL_INIT_EVENTS)) GTEST_SKIP() << "no SDL event queue";
    }
    static void Window(Uint8 event) {
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        // SDL copies the event into its queue, so the local may go out of scope. Nothing reaches a
        // component until InputSystem::Update runs.
        SDL_PushEvent(&e);
    }
};

TEST_F(ApplicationEventsTest, FocusAndMinimiseReachComponentsOncePerChange) {
    auto* l = GameObject::Create("listener")->AddComponent<AppListener>();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_MINIMIZED);  // repeated: no second pause
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_RESTORED);   // a restore from maximised is no resume
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    InputSystem::Update();
    // Six window events give four calls, because the second minimise and the second restore change
    // nothing. A single update handles the whole queue in order.
    EXPECT_EQ(l->events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    InputSystem::Reset();
}
