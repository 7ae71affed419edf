/*
 * Turns the argument list into a ProgramOptions in one pass from left to right, and builds the
 * help text. An option with a value takes the next argument through a shared lambda that moves the
 * loop's index on. The game's -mission, -seed and -weather are checked here and then passed on in
 * `gameArgs`, where other arguments without a leading "--" go unchecked. The first bad argument
 * ends the pass with nullopt and a text in `error`; a request for help leaves the same way.
 */
#include "app/ProgramOptions.h"

#include <charconv>
#include <strings.h>

namespace {
// Succeeds only if the number takes up the whole string: "12x" stops early, an empty string has no
// digits, and a value too big for long long reports a range error. "-5" does parse and is refused
// by the last test. `out` may already be overwritten on failure, so callers must not use it then.
bool ParseCount(const std::string& s, long long& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && out >= 0;
}

// A whole number from `low` to `high`, written plainly (no sign, no spaces).
bool ParseWhole(const std::string& s, long long low, long long high) {
    long long v = 0;
    return ParseCount(s, v) && v >= low && v <= high;
}

// Compares the whole name without regard to case, so "-SEED" works for the game's options; the
// "--" options are compared exactly.
bool Is(const std::string& arg, const char* name) { return strcasecmp(arg.c_str(), name) == 0; }

// The largest 32-bit signed integer: 2147483647 is accepted as a seed, 2147483648 is refused.
constexpr long long kIntMax = 2147483647;
}  // namespace

std::string ProgramOptions::Usage(const std::vector<std::string>& scenes) {
    std::string u =
        "usage: zelvanith [--headless] [--gl] [--scene NAME] [--frames N] [--frame-rate N] [--script FILE] [--resources DIR]\n"
        "                 [--help] [-vSyncCount N] [-fps N] [-mission C M] [-seed N] [-weather N] [-desert] [-night]\n"
        "  --headless      no window and no sound device (tests, tools)\n"
        "  --gl            with --headless: draw offscreen with OpenGL (screenshots)\n"
        "  --scene NAME    start in that scene instead of the start scene\n"
        "  --frames N      stop after N frames (0: run until quit)\n"
        "  --frame-rate N  a headless run's frames per second of game time (default 60)\n"
        "  --script FILE   play a script of taps, keys and checks\n"
        "  --resources DIR read the game's resources from DIR\n"
        "  -vSyncCount N, -fps N   vertical sync and frame rate (a value that is no number is skipped)\n"
        "  -mission C M    with --scene mission: fly mission M of campaign C (whole numbers from 0)\n"
        "  -seed N         seed the game's random numbers with N (a whole number from 0)\n"
        "  -weather N      in the flight range: weather 0 to 5\n"
        "  -desert, -night in the flight range: desert ground, a night flight\n";
    if (!scenes.empty()) {
        u += "scenes:";
        for (const std::string& s : scenes) u += " " + s;
        u += "\n";
    }
    return u;
}

std::optional<ProgramOptions> ProgramOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns a pointer into `args`, or null with `error` set when the list ends. Moving `i`
        // here keeps the loop from reading the value as an option of its own. The value may look
        // like anything: "--frames --gl" hands "--gl" to ParseCount, which refuses it.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--gl") {
            o.offscreenGL = true;
        } else if (a == "--scene") {
            const std::string* v = value("--scene");
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            if (!ParseCount(*v, o.frames)) {
                error = "--frames needs a whole number of frames, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--frame-rate") {
            const std::string* v = value("--frame-rate");
            if (!v) return std::nullopt;
            // The lower bound also keeps out zero, by which main divides to get a headless run's
            // frame length.
            if (!ParseCount(*v, o.frameRate) || o.frameRate < 10 || o.frameRate > 1000) {
                error = "--frame-rate needs a whole number of frames per second from 10 to 1000, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--script") {
            const std::string* v = value("--script");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--resources") {
            const std::string* v = value("--resources");
            if (!v) return std::nullopt;
            o.resources = *v;
        } else if (a == "--help" || a == "-h") {
            // A marker, not a message: main compares `error` with it, prints the usage to stdout
            // and returns 0 instead of 2. A bad argument further left is reported first.
            error = "help";
            return std::nullopt;
        } else if (Is(a, "-mission")) {
            // The game's own options are checked here too, so a wrong value stops the run as ours do.
            for (const char* part : {"campaign", "mission"}) {
                const std::string* v = value("-mission");
                if (!v) return std::nullopt;
                if (!ParseWhole(*v, 0, kIntMax)) {
                    error = std::string("-mission needs a campaign and a mission, whole numbers from 0; the ") + part +
                            " is \"" + *v + "\"";
                    return std::nullopt;
                }
            }
            // Both values have been taken, so `i` stands on the mission number. For "-mission 2 5"
            // at the front of the list `i` is 2, and the range from 0 up to but not including 3
            // copies all three arguments.
            o.gameArgs.insert(o.gameArgs.end(), args.begin() + static_cast<long>(i) - 2, args.begin() + static_cast<long>(i) + 1);
        } else if (Is(a, "-seed")) {
            const std::string* v = value("-seed");
            if (!v) return std::nullopt;
            if (!ParseWhole(*v, 0, kIntMax)) {
                error = "-seed needs a whole number from 0, not \"" + *v + "\"";
                return std::nullopt;
            }
            // `a` was bound before the index moved, so it is still the option itself, passed on in
            // the spelling the user typed.
            o.gameArgs.insert(o.gameArgs.end(), {a, *v});
        } else if (Is(a, "-weather")) {
            const std::string* v = value("-weather");
            if (!v) return std::nullopt;
            if (!ParseWhole(*v, 0, 5)) {
                error = "-weather needs a number from 0 to 5, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.gameArgs.insert(o.gameArgs.end(), {a, *v});
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option " + a;
            return std::nullopt;
        } else {
            // An option and its value arrive here one at a time: "-fps 30" becomes two entries, in
            // their original order.
            o.gameArgs.push_back(a);
        }
    }
    return o;
}
