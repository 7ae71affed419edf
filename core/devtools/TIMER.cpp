/*
 * Times nested sections on a shared stack and gathers their results in one text, logged when the
 * outermost section ends.
 */
#include "core/devtools/TIMER.h"

#include "engine/base/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/Number.h"

void TIMER::Start(const std::string& name) {
    if (!on) return;
    stack.push({name, std::chrono::steady_clock::now()});
}

void TIMER::Stop() {
    if (!on) return;
    if (stack.empty()) {
        eng::Log::Error("TIMER stack error");
        return;
    }
    const Entry e = stack.top();
    stack.pop();
    if (log.empty()) log = "#TIMER Stop\n";
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - e.time).count();
    log += e.name + ": " + eng::Number::ToString(ms, "0.00", eng::Culture::Current()) + "\n";
    // Inner sections stop first, so with A around B the block lists B before A.
    if (stack.empty()) {
        eng::Log::Info(log);
        log.clear();
    }
}
