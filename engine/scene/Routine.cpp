/*
 * Owns the coroutine frame behind a routine and builds the wait descriptions that `co_await` puts
 * in its promise. A wait function only fills a RoutineWait; the awaiter moves it into the promise
 * on suspension, and SceneRuntime tests it in later passes to decide when to resume.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneRuntime.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing gives the handlers the exception's type. Once this function returns, the
        // coroutine reaches its final suspend point and reads as done.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->done; }

detail::WaitAwaiter WaitFrames(int n) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    // An absolute target: at frame 100, n = 3 gives 103, while 0 or -5 counts as 1 and gives 101.
    w.untilFrame = Time::frameCount() + (n < 1 ? 1 : n);
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.untilTime = Time::timeAsDouble() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.untilTime = Time::unscaledTime() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForEndOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> cond) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.cond = std::move(cond);
    return {std::move(w)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> cond) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::While;
    w.cond = std::move(cond);
    return {std::move(w)};
}

}  // namespace eng
