/*
 * Checks JSON values against the range of the target number type before converting them, so the
 * caller gets a number that fits or none. Whole and Finite do the checks for the header's As;
 * Member finds a field through Find and logs an unusable one through Refused.
 */
#include "engine/io/JsonNumber.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace eng {

std::optional<long long> JsonNumber::Whole(const nlohmann::json& j, long long lo, long long hi) {
    long long v = 0;
    // Unsigned is asked first because is_number_integer is true for unsigned values too, and
    // reading one above the signed maximum as signed would wrap it.
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        v = static_cast<long long>(u);
    } else if (j.is_number_integer()) {
        v = j.get<long long>();
    } else if (j.is_number_float()) {
        // Cutting comes before the range check: 3.9 becomes 3, and -0.5 becomes 0, which passes
        // even with lo = 0.
        const double d = std::trunc(j.get<double>());
        // Both bounds are powers of two, exact as doubles; NaN fails both comparisons.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
        v = static_cast<long long>(d);
    } else {
        return std::nullopt;
    }
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> JsonNumber::Finite(const nlohmann::json& j, double limit) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > limit) return std::nullopt;
    return d;
}

// The replace handler keeps dump from throwing on invalid UTF-8.
std::string JsonNumber::Describe(const nlohmann::json& j) {
    std::string shown = j.is_structured() ? std::string("an ") + j.type_name()
                                          : j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    return shown + " is not a number the field can hold";
}

// The pointer leads into obj and lasts no longer than it does.
const nlohmann::json* JsonNumber::Find(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

void JsonNumber::Refused(const nlohmann::json& j, const char* key, const std::string& where) {
    Log::Error(where + ": \"" + key + "\": " + Describe(j) + "; the default stands");
}

}  // namespace eng
