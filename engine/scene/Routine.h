// Routines over several frames, as C++20 coroutines owned by a component.
//
//   eng::Routine Fade() { co_await eng::WaitForSeconds(0.5f); ... }
//   StartRoutine(Fade());
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace eng {

class Component;
struct RoutineState;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frames, Seconds, RealSeconds, EndOfFrame, Until, While, Routine, Operation };
    Kind kind = Kind::None;
    int64_t untilFrame = 0;
    double untilTime = 0;
    std::function<bool()> cond;
    std::shared_ptr<RoutineState> other;
};

/// The coroutine type a routine function returns.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using handle_type = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(handle_type h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    handle_type Release() { auto h = h_; h_ = {}; return h; }

private:
    handle_type h_;
};

/// Refers to a started routine; reads as finished once it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `n` frames (1: resumes in the next frame).
detail::WaitAwaiter WaitFrames(int n);
inline detail::WaitAwaiter NextFrame() { return WaitFrames(1); }
/// Waits seconds of game time (never ends while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Waits seconds of unscaled time.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Resumes after rendering, at the end of the current frame.
detail::WaitAwaiter WaitForEndOfFrame();
detail::WaitAwaiter WaitUntil(std::function<bool()> cond);
detail::WaitAwaiter WaitWhile(std::function<bool()> cond);

/// `co_await otherHandle` waits for another routine to finish.
inline detail::WaitAwaiter operator co_await(const RoutineHandle& h) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    w.other = h.state();
    return detail::WaitAwaiter{std::move(w)};
}

/// Waits for any operation with `bool isDone() const` (loads, web requests, async scene loads).
template <class Op>
    requires requires(const Op& op) { { op.isDone() } -> std::convertible_to<bool>; }
detail::WaitAwaiter operator co_await(const std::shared_ptr<Op>& op) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Operation;
    std::weak_ptr<Op> weak = op;
    w.cond = [weak] { auto p = weak.lock(); return !p || p->isDone(); };
    return detail::WaitAwaiter{std::move(w)};
}

}  // namespace eng
