// A nested stopwatch for diagnostics; off in this build, so Start and Stop return at once.
#pragma once
#include <chrono>
#include <stack>
#include <string>

class TIMER {
public:
    struct Entry {
        std::string name;
        std::chrono::steady_clock::time_point time;
    };
    static inline bool on = false;
    static inline std::stack<Entry> stack;
    static inline std::string log;

    static void Start(const std::string& name);
    /// Pops the innermost timer; when the outermost stops, writes one block to the log.
    static void Stop();
};
