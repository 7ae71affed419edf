/*
 * Keeps the options in static arrays that live for the whole run and turns them into one stored
 * text and back. Init fills in the defaults and then lets a stored text overwrite them; the switch
 * accessors call it on first use through the ready flag, while the slider and unsaved-switch
 * accessors read the arrays as they are. Changes stay in memory until Save writes the text. Load
 * accepts numbers written under another culture and pulls damaged ones into range.
 */
#include "core/config/MUI_data.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/platform/Platform.h"
#include "engine/base/TestReset.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Culture.h"
#include "engine/text/Number.h"

ZEL_REGISTER(MUI_data) { r.Message("Click", &MUI_data::Click); }

namespace {
// Used as the left side of && or ?: so that the array is not touched when the index is outside 0
// to count - 1; what names the array in the log line.
bool CheckIndex(int i, int count, const char* what) {
    if (i >= 0 && i < count) return true;
    eng::Log::Error(std::string("MUI_data: ") + what + " index out of range: " + std::to_string(i));
    return false;
}
}  // namespace

// The version is part of the key, so a raised verNum makes Load pass over texts stored under the
// earlier number and the defaults apply.
std::string MUI_data::StoreKey() { return "MUI_data" + std::to_string(verNum); }

void MUI_data::Init() {
    ready = true;
    InitDefaults();
    Load();
}

// Clears both arrays first, so an option not named below is off or 0. The unsaved switches and the
// scale are left alone.
void MUI_data::InitDefaults() {
    statesB.fill(false);
    statesF.fill(0);
    auto on = [](eCheck c) { statesB[static_cast<int>(c)] = true; };
    on(eCheck::friendsOnRadar);
    on(eCheck::useJoystickVibration);
    on(eCheck::showControlsHelpers);
    on(eCheck::showSubtitles);
    on(eCheck::showSelectMode);
    on(eCheck::translateCommunityTexts);
    // Phones find controllers only when asked; desktops and consoles look for them from the start.
    statesB[static_cast<int>(eCheck::detectControllers)] = !Platform::mobile();
    on(eCheck::highFPS);
    auto set = [](eSlider s, float v) { statesF[static_cast<int>(s)] = v; };
    set(eSlider::volumeInterface, 0.8f);
    set(eSlider::volumeBattle, 1.0f);
    set(eSlider::volumeMusic, 0.3f);
    set(eSlider::virtualJoystickSize, 0.5f);
    set(eSlider::accelerometerSensitivity, 0.5f);
    set(eSlider::UItransparency, 1.0f);
    set(eSlider::volumeEditorMusic, 0.3f);
}

bool MUI_data::CanLoad() { return eng::PlainStore::Instance().HasKey(StoreKey()); }

namespace {

// The text was written with the writing culture's decimal separator: "," and any non-ASCII mark
// (Arabic "٫") read as ".", so the values survive a change of culture.
std::string DecimalPointText(const std::string& piece) {
    std::string out;
    out.reserve(piece.size());
    for (size_t i = 0; i < piece.size(); ++i) {
        const auto c = static_cast<unsigned char>(piece[i]);
        // Direction marks a culture writes before its minus sign (Arabic U+061C, U+200E, U+200F) are
        // no part of the number.
        const std::string_view rest(piece.data() + i, piece.size() - i);
        // The Arabic mark takes two bytes: one is skipped here and the other by the loop's own
        // step. The two marks tested next take three bytes, hence the step of 2.
        if (rest.rfind("\xD8\x9C", 0) == 0) {
            ++i;
            continue;
        }
        if (rest.rfind("\xE2\x80\x8E", 0) == 0 || rest.rfind("\xE2\x80\x8F", 0) == 0) {
            i += 2;
            continue;
        }
        if (c == ',') {
            out += '.';
        } else if (c >= 0x80) {
            // A whole run of bytes from 0x80 up becomes a single point, since one mark takes
            // several bytes in UTF-8: "0٫5" is four bytes and comes out as "0.5".
            out += '.';
            while (i + 1 < piece.size() && static_cast<unsigned char>(piece[i + 1]) >= 0x80) ++i;
        } else {
            out += piece[i];
        }
    }
    return out;
}

}  // namespace

// Without a stored text nothing changes, not even ready. With one, the defaults go in first, so
// options beyond the end of a shorter text keep their default values.
void MUI_data::Load() {
    auto& store = eng::PlainStore::Instance();
    if (!store.HasKey(StoreKey())) return;
    const std::string text = store.GetString(StoreKey());
    InitDefaults();
    // With no bar in the text, find returns npos and substr takes everything as switches.
    const size_t bar = text.find('|');
    const std::string switches = text.substr(0, bar);
    // The sliders are the second "|" piece only; anything after a further "|" is not theirs.
    const size_t bar2 = bar == std::string::npos ? std::string::npos : text.find('|', bar + 1);
    const std::string sliders =
        bar == std::string::npos ? "" : text.substr(bar + 1, bar2 == std::string::npos ? std::string::npos : bar2 - bar - 1);
    // Only '1' means on; characters past the last switch are ignored.
    for (size_t i = 0; i < switches.size() && i < static_cast<size_t>(countB); ++i) statesB[i] = switches[i] == '1';
    // Split at "x"; an empty text still gives one (empty) piece.
    size_t start = 0;
    for (int i = 0; i < countF; ++i) {
        const size_t x = sliders.find('x', start);
        const std::string piece =
            DecimalPointText(sliders.substr(start, x == std::string::npos ? std::string::npos : x - start));
        float v = 0;
        // A piece that is no number counts as 0. NaN is tested separately below because std::clamp
        // would hand it back unchanged.
        if (!eng::Number::TryParse(piece, v, eng::NumberStyles::Any)) v = 0;
        // Every slider runs from 0 to 1; a damaged or edited text gets the nearest end.
        statesF[i] = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        // This was the last piece; the sliders after it keep their defaults.
        if (x == std::string::npos) break;
        start = x + 1;
    }
    ready = true;
}

// The desktop defaults give "010000011100010111|" followed by seven numbers with "x" between them;
// on a phone the 17th digit, detectControllers, is 0.
std::string MUI_data::ToText() {
    std::string text;
    for (bool b : statesB) text += b ? '1' : '0';
    text += '|';
    for (int i = 0; i < countF; ++i) {
        if (i) text += 'x';
        // Written with the current culture's decimal mark, which may be a comma; Load depends on
        // DecimalPointText to read it back.
        text += eng::Number::ToString(statesF[i], eng::Culture::Current());
    }
    return text;
}

// Stores whatever the arrays hold and does not initialise them, so Init or Load has to come first;
// otherwise the stored options would be replaced by all off and 0.
void MUI_data::Save() {
    auto& store = eng::PlainStore::Instance();
    store.SetString(StoreKey(), ToText());
    store.Flush();
}

bool MUI_data::Get(int i) {
    if (!ready) Init();
    return CheckIndex(i, countB, "switch") && statesB[i];
}

void MUI_data::Set(int i, bool v) {
    if (!ready) Init();
    // An index out of range is dropped here without a log line, unlike in Switch.
    if (i >= 0 && i < countB) statesB[i] = v;
}

void MUI_data::Switch(int i) {
    if (!ready) Init();
    if (CheckIndex(i, countB, "switch")) statesB[i] = !statesB[i];
}

float MUI_data::GetFloat(int i) { return CheckIndex(i, countF, "slider") ? statesF[i] : 0.0f; }

void MUI_data::SetFloat(int i, float v) {
    if (!CheckIndex(i, countF, "slider")) return;
    statesF[i] = v < 0 ? 0 : (v > 1 ? 1 : v);
}

bool MUI_data::GetNS(int i) { return CheckIndex(i, countNS, "unsaved switch") && statesNS[i]; }

void MUI_data::SetNS(int i, bool v) {
    if (i >= 0 && i < countNS) statesNS[i] = v;
}

void MUI_data::SwitchNS(int i) {
    if (CheckIndex(i, countNS, "unsaved switch")) statesNS[i] = !statesNS[i];
}

// Goes back to zeros, not to the defaults; with ready cleared, the next Get, Set or Switch runs
// Init again.
void MUI_data::ResetForTests() {
    statesB.fill(false);
    statesF.fill(0);
    statesNS.fill(false);
    scale = 1;
    ready = false;
    lineBreakCH = false;
}

[[maybe_unused]] static const bool kMUI_dataTestReset = eng::TestReset::Register(20, [] { MUI_data::ResetForTests(); });

void MUI_data::Click() { Save(); }
