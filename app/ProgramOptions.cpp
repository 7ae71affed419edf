#include "app/ProgramOptions.h"

#include <charconv>

namespace {
bool ParseCount(const std::string& s, long long& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && out >= 0;
}
}  // namespace

const char* ProgramOptions::Usage() {
    return "usage: zelvanith [--headless] [--gl] [--scene NAME] [--frames N] [--frame-rate N] [--script FILE] [--resources DIR] [--help]\n"
           "                 [-vSyncCount N] [-fps N]\n"
           "  --frame-rate N  a headless run's frames per second of game time (default 60)\n";
}

std::optional<ProgramOptions> ProgramOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            error = "help";
            return std::nullopt;
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option " + a;
            return std::nullopt;
        } else {
            o.gameArgs.push_back(a);
        }
    }
    return o;
}
