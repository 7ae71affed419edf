/*
 * Adds the script command "clock", which sets or clears the test time of DateTime. Clock returns
 * an empty string on success and the error text otherwise.
 */
#include "career/CareerScriptCommands.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/ScriptRunner.h"
#include "engine/text/DateTime.h"
#include "career/CareerText.h"

namespace {

std::string Clock(const std::vector<std::string>& w) {
    using eng::DateTime;
    if (w.size() != 2) return "expected clock DATE, clock +DAYS or clock off";
    if (w[1] == "off") {
        DateTime::SetNowForTests(std::nullopt);
        return "";
    }
    std::optional<DateTime> t;
    if (w[1].size() > 1 && w[1][0] == '+') {
        int32_t days = 0;
        // "+7" sets the time seven days after Now(). Counts from 0 to 3650 pass, while "+3651" and
        // "+-1" are refused and leave the clock unchanged.
        if (!careertext::ParseInt(std::string_view(w[1]).substr(1), days) || days < 0 || days > 3650) return "bad day count \"" + w[1] + "\"";
        t = DateTime::Now().AddDays(days);
    } else {
        t = DateTime::TryParse(w[1]);
        if (!t) return "bad date \"" + w[1] + "\"";
    }
    DateTime::SetNowForTests(*t);
    eng::Log::Info("CareerScriptCommands: the clock reads " + t->ToSortable());
    return "";
}

}  // namespace

void CareerScriptCommands::Add() { eng::ScriptRunner::AddCommand("clock", Clock); }
