/*
 * Drives the program frame by frame: it measures the frame's length, runs fixed steps until they
 * catch up with game time, then runs the component steps, routines, rendering hooks and
 * end-of-frame cleanup. Services join in through hooks kept per phase and sorted by order. The
 * clocks in Time are shared state that changes meaning during a frame, since fixed steps see fixed
 * values and later steps see the frame's. Options and hooks outlive Shutdown, so the loop can be
 * started again.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

namespace eng {
namespace {

struct Hook {
    int id;
    int order;
    std::function<void()> fn;
};

struct EngineState {
    EngineOptions options;
    bool initialized = false;
    std::vector<Hook> hooks[static_cast<int>(FramePhase::Count)];
    int nextHook = 1;
    float nextFrameLength = -1;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point nextFrame{};  // when the next paced frame may start
};

EngineState& E() {
    // Never deleted, so code running in static destructors at exit can still reach it.
    static EngineState* e = new EngineState();
    return *e;
}

void RunHooks(FramePhase phase) {
    // A copy: hooks may add or remove hooks.
    auto list = E().hooks[static_cast<int>(phase)];
    // With the copy, a hook added during the phase first runs the next time, and one removed
    // during it may still run once more.
    for (auto& h : list) {
        try {
            h.fn();
        } catch (const std::exception& ex) {
            // One failing hook does not keep the later ones from running.
            Log::Error(std::string("Engine hook failed: ") + ex.what());
        }
    }
}

}  // namespace

void Engine::Init(const EngineOptions& options) {
    EngineState& e = E();
    e.options = options;
    e.initialized = true;
    Application::isHeadless = options.headless;
    // Restarts the clock, so time spent before Init does not count into the first real-clock
    // frame.
    e.lastFrame = std::chrono::steady_clock::now();
}

bool Engine::initialized() { return E().initialized; }
const EngineOptions& Engine::options() { return E().options; }

int Engine::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    EngineState& e = E();
    auto& list = e.hooks[static_cast<int>(phase)];
    Hook h{e.nextHook++, order, std::move(fn)};
    // Inserts after equal orders, so hooks of the same order run as registered: adding order 0 to
    // 0, 0, 5 places it third.
    auto pos = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& x) { return o < x.order; });
    list.insert(pos, std::move(h));
    return h.id;
}

void Engine::RemoveHook(int id) {
    // Ids are unique across phases, so the id alone is enough; an unknown one changes nothing.
    for (auto& list : E().hooks)
        list.erase(std::remove_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; }), list.end());
}

void Engine::RunPhase(FramePhase phase) { RunHooks(phase); }

void Engine::SetNextFrameLength(float seconds) { E().nextFrameLength = seconds; }

static float TakeFrameLength() {
    EngineState& e = E();
    using namespace std::chrono;
    const auto now = steady_clock::now();
    float dt;
    // A length set for one frame wins over the fixed length, which wins over the clock. Negative
    // means unset, so 0 is a valid length for a frame in which time stands still.
    if (e.nextFrameLength >= 0) {
        dt = e.nextFrameLength;
        e.nextFrameLength = -1;
    } else if (e.options.fixedFrameLength > 0) {
        dt = e.options.fixedFrameLength;
    } else {
        dt = duration<float>(now - e.lastFrame).count();
    }
    // Updated in every case, so a return to the real clock measures one frame and not the whole
    // stretch before.
    e.lastFrame = now;
    return dt;
}

static void PaceFrame() {
    EngineState& e = E();
    using namespace std::chrono;
    const int rate = Application::targetFrameRate;
    if (!e.options.paced || rate <= 0) {
        // Forgets the deadline, so pacing starts afresh when it is switched on again.
        e.nextFrame = {};
        return;
    }
    const auto frame = duration_cast<steady_clock::duration>(duration<double>(1.0 / rate));
    const auto now = steady_clock::now();
    // Counts from the last deadline and not from now, so late wake-ups do not add up. At 50 frames
    // per second deadlines lie at 20, 40, 60 ms, and waking at 23 still aims for 40.
    e.nextFrame = e.nextFrame == steady_clock::time_point{} ? now + frame : e.nextFrame + frame;
    if (e.nextFrame > now) {
        std::this_thread::sleep_until(e.nextFrame);
    } else if (now - e.nextFrame > frame * 4) {
        e.nextFrame = now;  // fell far behind (a load, a breakpoint): don't race to catch up
    }
}

void Engine::RunFrame() {
    if (!E().initialized) Init(E().options);
    SceneRuntime& rt = SceneRuntime::Instance();

    // 1. Time and input.
    const float unscaled = TakeFrameLength();
    Time::frameCount_++;
    Time::unscaledDeltaTime_ = unscaled;
    Time::unscaledTime_ += unscaled;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a stall of 0.5 s
    // moves the game by 0.2 s. The unscaled clock takes the full 0.5.
    const float gameStep = std::min(unscaled, Time::maximumDeltaTime_) * Time::timeScale_;
    const double frameTime = Time::time_ + gameStep;
    // Input hooks still see the previous frame's time_ and deltaTime_; only the unscaled values
    // and the frame count have moved.
    RunHooks(FramePhase::Input);
    Resources::ProcessAsync();

    // 2. Fixed physics steps up to the new game time.
    if (Time::timeScale_ > 0) {
        // With steps of 0.02, going from 1.00 to 1.05 runs steps at 1.02 and 1.04 and leaves 0.01
        // for later frames. The small tolerance keeps rounding from delaying a step that is just
        // due.
        while (Time::fixedTime_ + Time::fixedDeltaTime_ <= frameTime + 1e-7) {
            Time::fixedTime_ += Time::fixedDeltaTime_;
            // Code in a fixed step reads the step's own time and length; both are set back to the
            // frame's after the loop.
            Time::time_ = Time::fixedTime_;
            Time::deltaTime_ = Time::fixedDeltaTime_;
            Mathf::frameDeltaTime = Time::deltaTime_;
            RunHooks(FramePhase::PhysicsStepBegin);
            rt.RunFixedUpdate();
            RunHooks(FramePhase::PhysicsStepEnd);
        }
    }
    Time::time_ = frameTime;
    Time::deltaTime_ = gameStep;
    Mathf::frameDeltaTime = gameStep;

    // 3-5. Frame step, routines, late step.
    RunHooks(FramePhase::EarlyUpdate);
    rt.RunUpdate();
    rt.ResumeRoutines(false);
    rt.RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate);
    // Objects destroyed so far are removed now, so a destroyed object is never drawn.
    rt.ProcessDestroys();

    // 6. Rendering.
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::AfterRender);

    // 7-8. End of frame: routines, what they destroyed, a pending scene load.
    rt.ResumeRoutines(true);
    rt.ProcessDestroys();
    // Comes after the last component step and routine of the frame, so a load does not replace
    // objects in the middle of them.
    SceneManager::ProcessPendingLoad();
    RunHooks(FramePhase::EndOfFrame);
    PaceFrame();
}

void Engine::Run(int64_t maxFrames) {
    // The quit flag is checked between frames, so a frame always finishes, and a flag set
    // beforehand means none runs.
    for (int64_t i = 0; (maxFrames <= 0 || i < maxFrames) && !Application::quitRequested; ++i) RunFrame();
}

void Engine::Shutdown() {
    // Shutdown hooks run first, while the objects still exist.
    RunHooks(FramePhase::Shutdown);
    SceneRuntime::Instance().Clear();
    Time::time_ = 0;
    Time::unscaledTime_ = 0;
    Time::fixedTime_ = 0;
    Time::deltaTime_ = 0;
    Time::unscaledDeltaTime_ = 0;
    Time::frameCount_ = 0;
    Time::timeScale_ = 1;
    Application::quitRequested = false;
}

void Engine::SendApplicationFocus(bool focused) {
    Application::isFocused = focused;
    // Handlers may add or remove components, so a copy of each list is walked, and the state is
    // checked right before each call.
    for (GameObject* go : GameObject::All())
        for (auto& c : std::vector<std::shared_ptr<Component>>(go->components()))
            if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
}

void Engine::SendApplicationPause(bool paused) {
    for (GameObject* go : GameObject::All())
        for (auto& c : std::vector<std::shared_ptr<Component>>(go->components()))
            if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

}  // namespace eng
