/*
 * Writes a mission as ";" fields and reads them back by position, with one running index over the
 * split text. Lists are preceded by their count, and the three custom heights are present only for
 * height type num, so StoreToString and LoadFromString must make the same choices in the same
 * order. Reading treats bad values in two ways: structural ones such as location, biome or counts
 * fail the whole mission, while task amounts, plane levels and heights are pulled into range and
 * reported through clamped.
 */
#include "editor/CustomMissionData.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/text/Number.h"

namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return parts;
        start = p + 1;
    }
}

bool ParseInt(const std::string& s, int32_t& out) {
    int v = 0;
    // On failure out keeps its earlier value.
    if (!eng::Number::TryParse(s, v)) return false;
    out = v;
    return true;
}

bool IsEqTypeMember(int v) {
    // Relies on eqType_Name giving the plain number for a value that has no name.
    return eqType_Name(static_cast<eqType>(v)) != std::to_string(v);
}

int32_t ClampMark(int32_t v, int32_t lo, int32_t hi, bool& clamped) {
    // The flag is set but never cleared here, so one flag can collect the result of many calls.
    if (v < lo || v > hi) clamped = true;
    return std::clamp(v, lo, hi);
}

float ClampMark(float v, float lo, float hi, bool& clamped) {
    // NaN fails both comparisons and would pass unmarked; the caller refuses non-finite heights
    // first.
    if (v < lo || v > hi) clamped = true;
    return std::clamp(v, lo, hi);
}

}  // namespace

// A loaded text replaces this drawn seed with the stored one.
CustomMissionData::CustomMissionData() : terrainHeightRSeed(eng::Random::Range(0, 1000000)) {}

std::string CustomMissionData::HeightText(float v) {
    // Rounded first, so a value that rounds to zero is written "0.0" and reads back to the same text.
    double r = eng::Number::RoundHalfEven(static_cast<double>(v), 1);
    // Not a no-op: -0.0 equals 0, so this drops the sign. For example, -0.04 rounds to -0.0 and
    // becomes 0.0.
    if (r == 0) r = 0;
    return eng::Number::ToString(r, "F1");
}

bool CustomMissionData::IsSafeTemplateID(const std::string& id) {
    if (id.empty()) return false;
    // The unsigned type matters, as std::isalnum is undefined for negative values. The accepted
    // characters also exclude ";" and "|", so an id cannot split the stored text.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

std::string CustomMissionData::StoreToString() const {
    std::string s = missionName.StoreToString();
    auto add = [&s](const std::string& f) { s += ";" + f; };
    auto addInt = [&add](int64_t v) { add(std::to_string(v)); };
    addInt(locationID);
    addInt(static_cast<int>(terrainHeightType));
    addInt(terrainHeightRSeed);
    // These fields shift everything after them by three places; the reader decides on them by the
    // height type it has just read.
    if (terrainHeightType == eTerrainH::num) {
        add(HeightText(customTerrainHeight.x));
        add(HeightText(customTerrainHeight.y));
        add(HeightText(customTerrainHeight.z));
    }
    addInt(static_cast<int>(biome));
    addInt(weatherType);
    addInt(static_cast<int64_t>(tasks.size()));
    for (const CustomMissionTask& t : tasks) {
        addInt(t.type);
        addInt(static_cast<int>(t.eqType));
        addInt(t.count);
        addInt(t.waves);
    }
    addInt(static_cast<int64_t>(planes.size()));
    for (const CustomMissionPlane& p : planes) {
        add(p.templateID);
        addInt(p.loadoutID);
        addInt(p.level);
    }
    // Written last; the reader accepts a text that ends before it.
    addInt(static_cast<int>(enemyNation));
    return s;
}

// Tasks and planes are appended, so reading into a used object would mix two missions. After false
// the object is partly filled and should be dropped, as CustomCampaignData does.
bool CustomMissionData::LoadFromString(const std::string& text, std::string& error, bool& clamped) {
    const std::vector<std::string> f = Split(text, ';');
    size_t i = 0;
    // Reads the field at i and steps past it. The value is stored in out before the range test, so
    // out can hold a refused number. Calls that pass the full int32_t range accept any integer and
    // leave the limits to ClampMark.
    auto readInt = [&](const char* what, int32_t lo, int32_t hi, int32_t& out) {
        if (i >= f.size()) {
            error = std::string("no field for ") + what;
            return false;
        }
        if (!ParseInt(f[i], out)) {
            error = std::string(what) + " is not an integer: \"" + f[i] + "\"";
            return false;
        }
        ++i;
        if (out < lo || out > hi) {
            error = std::string(what) + " outside " + std::to_string(lo) + "-" + std::to_string(hi) + ": " + std::to_string(out);
            return false;
        }
        return true;
    };
    constexpr int32_t kAny = INT32_MAX;
    // Split returns at least one part, so this field exists even for an empty text.
    missionName.LoadFromString(f[i++]);
    int32_t v = 0;
    if (!readInt("location", firstLocation, lastLocation, locationID)) return false;
    if (!readInt("height type", 0, static_cast<int>(eTerrainH::num), v)) return false;
    terrainHeightType = static_cast<eTerrainH>(v);
    if (!readInt("height seed", INT32_MIN, kAny, terrainHeightRSeed)) return false;
    if (terrainHeightType == eTerrainH::num) {
        float h[3] = {0, 0, 0};
        for (float& x : h) {
            // The bound is tested first because f[i] may be read only while i is inside the list.
            if (i >= f.size() || !eng::Number::TryParse(f[i], x) || !std::isfinite(x)) {
                error = "custom height is not a finite number: \"" + (i < f.size() ? f[i] : std::string()) + "\"";
                return false;
            }
            ++i;
        }
        // Finite heights are pinned, not refused: an x of 5 becomes 10 and sets clamped.
        customTerrainHeight = {ClampMark(h[0], minHeightX, maxHeightX, clamped), ClampMark(h[1], minHeightYZ, maxHeightYZ, clamped),
                               ClampMark(h[2], minHeightYZ, maxHeightYZ, clamped)};
    }
    if (!readInt("biome", 0, static_cast<int>(eBiome::desert), v)) return false;
    biome = static_cast<eBiome>(v);
    if (!readInt("weather", 0, 6, weatherType)) return false;
    int32_t n = 0;
    if (!readInt("task count", 0, maxTasks, n)) return false;
    for (int32_t k = 0; k < n; ++k) {
        CustomMissionTask t;
        int32_t eq = 0;
        if (!readInt("task type", 0, 3, t.type) || !readInt("task target", 0, kAny, eq)) return false;
        // The range above admits any non-negative number; this narrows it to values that eqType
        // names.
        if (!IsEqTypeMember(eq)) {
            error = "task target is no kind of target: " + std::to_string(eq);
            return false;
        }
        t.eqType = static_cast<::eqType>(eq);
        if (!readInt("task count", INT32_MIN, kAny, t.count) || !readInt("task waves", INT32_MIN, kAny, t.waves)) return false;
        // A count of 25 becomes 10 and a count of 0 becomes 1, each setting clamped.
        t.count = ClampMark(t.count, minCount, maxCount, clamped);
        t.waves = ClampMark(t.waves, minCount, maxCount, clamped);
        tasks.push_back(t);
    }
    if (!readInt("plane count", 0, maxPlanes, n)) return false;
    for (int32_t k = 0; k < n; ++k) {
        CustomMissionPlane p;
        if (i >= f.size()) {
            error = "no field for plane id";
            return false;
        }
        p.templateID = f[i++];
        if (!readInt("plane loadout", INT32_MIN, kAny, p.loadoutID) || !readInt("plane level", INT32_MIN, kAny, p.level)) return false;
        p.level = ClampMark(p.level, 1, maxPlaneLevel, clamped);
        // Tested only after loadout and level are read, so the index has passed all three fields;
        // skipping earlier would make the next plane start in the middle of this one.
        if (!IsSafeTemplateID(p.templateID)) {
            eng::Log::Error("CustomMissionData: plane id \"" + CustomMissionTranslatedText::CleanText(p.templateID) + "\" is not a template id, plane left out");
            // Leaving out a plane alters the mission too, and the campaign reader turns this flag
            // into changed.
            clamped = true;
            continue;
        }
        planes.push_back(p);
    }
    // A missing enemy keeps the default and an unreadable one becomes us. A number is cast without
    // a range check; CustomCampaignData::LoadFromString replaces it if the campaign's nation does
    // not list it as an enemy.
    if (i < f.size()) {
        int32_t e = 0;
        enemyNation = ParseInt(f[i], e) ? static_cast<eNation>(e) : eNation::us;
        ++i;
        if (i < f.size()) eng::Log::Error("CustomMissionData: " + std::to_string(f.size() - i) + " fields after the enemy nation ignored");
    }
    return true;
}
