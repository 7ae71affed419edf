/*
 * Turns a quality level index into a fog option and a shader detail limit. ApplyStored passes the
 * saved index to Apply, which remembers it in current_ but does not write it back to the store.
 */
#include "core/platform/QualityLevels.h"

#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/device/ScreenSettings.h"
#include "engine/io/KeyValueStore.h"
#include "world/render/GraphicQuality.h"

const std::vector<std::string>& QualityLevels::Names() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

int QualityLevels::Current() { return current_ < 0 ? Count() - 1 : current_; }

void QualityLevels::Apply(int level) {
    // A stored 7 therefore applies as level 0, whereas Current() before the first Apply answers 2,
    // the highest.
    if (level < 0 || level >= Count()) level = 0;
    current_ = level;
    if (!MUI_data::ready) MUI_data::Init();
    MUI_data::Set(eCheck::fogOff, level == 0);
    // Level 1 differs from level 0 only in the fog option; both use kLowShadersLOD.
    GraphicQuality::maxShadersLOD = level >= 2 ? 300 : GraphicQuality::kLowShadersLOD;
    eng::Log::Info("QualityLevels: " + Names()[static_cast<size_t>(level)]);
}

void QualityLevels::ApplyStored() {
    const eng::KeyValueStore& plain = eng::PlainStore::Instance();
    if (plain.HasKey(eng::ScreenSettings::keyQuality)) Apply(plain.GetInt(eng::ScreenSettings::keyQuality, 0));
}

[[maybe_unused]] static const bool kQualityLevelsTestReset = eng::TestReset::Register(5, [] { QualityLevels::ResetForTests(); });
