/*
 * Decides once per run whether the scene is skipped. Start asks PassToMenu, which compares today
 * with the first start's date kept in the secure store, and loads the main menu if told to;
 * otherwise the scene stays.
 */
#include "menus/CloudSaveFirstDay.h"

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/DateTime.h"

ZEL_REGISTER(CloudSaveFirstDay) {}

bool CloudSaveFirstDay::PassToMenu() {
    eng::KeyValueStore& secure = eng::SecureStore::Instance();
    const eng::DateTime now = eng::DateTime::Now();
    const std::string stored = secure.GetString("CloudSave_FirstTime");
    std::optional<eng::DateTime> first;
    if (stored.empty()) {
        secure.SetString("CloudSave_FirstTime", now.ToString("s"));
        secure.Flush();
    } else {
        // An unreadable date counts as not read and is kept as it is.
        first = eng::DateTime::TryParse(stored);
        if (!first) eng::Log::Error("CloudSave: the stored first start \"" + stored + "\" cannot be read");
    }
    // Both tests are needed. From 23:00 to 01:00 no whole day has passed but the day number
    // differs; from the 5th of one month to the 5th of the next the number is the same but whole
    // days have passed. Without a readable date this is false.
    const bool laterDay = first && (eng::DateTime::WholeDaysBetween(*first, now) >= 1 || first->day() != now.day());
    if (!laterDay && !secure.HasKey("CloudSave_email")) return true;
    return eng::PlainStore::Instance().GetInt("OpenSettingsOnStart", 0) > 0;
}

void CloudSaveFirstDay::Start() {
    if (!firstRun) return;
    // Cleared before the choice is made, so it is spent whichever way the choice goes.
    firstRun = false;
    if (!PassToMenu()) return;
    eng::Log::Info("CloudSave: no account screen today, on to the main menu");
    eng::SceneManager::LoadScene("menu");
}

[[maybe_unused]] static const bool kCloudSaveFirstDayTestReset =
    eng::TestReset::Register(5, [] { CloudSaveFirstDay::firstRun = true; });
