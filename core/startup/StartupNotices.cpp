/*
 * Holds player messages until a screen can display them. Queue filters out repeats and installs
 * one frame hook, which calls ShowPending each frame until it succeeds and then removes itself.
 * ShowPending joins the waiting texts into a single message box. Queue, hook and seen ids live in
 * one shared state that has no locking.
 */
#include "core/startup/StartupNotices.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "core/localization/Trl.h"
#include "engine/base/TestReset.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "ui/Fade.h"
#include "ui/dialogs/MessageBox.h"

namespace {

constexpr const char* kBoxTemplate = "MUI/MessageBox";

// Carries either a finished text or a translation key with its argument; an empty key marks the
// first kind.
struct Entry {
    std::string text;
    std::string key;  // translated at show time when set
    std::string arg;
};

struct State {
    std::vector<Entry> pending;
    std::set<std::string> seen;
    // Id of the installed frame hook; 0 means none.
    int hook = 0;
};

State& S() {
    // Allocated on first use and not deleted, so it is usable from static initialisers and is not
    // destroyed at exit before a late caller.
    static State* s = new State();
    return *s;
}

void RemoveHook() {
    if (S().hook) eng::Engine::RemoveHook(S().hook);
    S().hook = 0;
}

[[maybe_unused]] const bool kStartupNoticesTestReset = eng::TestReset::Register(55, [] {
    RemoveHook();
    S().pending.clear();
    S().seen.clear();
});

}  // namespace

namespace {

void Queue(Entry e) {
    State& s = S();
    // The prefixes keep a plain text apart from a key with the same wording, and the line break
    // separates key from argument.
    const std::string id = e.key.empty() ? "text:" + e.text : "key:" + e.key + "\n" + e.arg;
    // Empty entries are dropped before the set is touched; insert reports false for an id already
    // seen.
    if ((e.key.empty() && e.text.empty()) || !s.seen.insert(id).second) return;
    eng::Log::Info("StartupNotices: queued for the first screen: " + (e.key.empty() ? e.text : e.key + " " + e.arg));
    s.pending.push_back(std::move(e));
    if (!s.hook)
        s.hook = eng::Engine::AddHook(eng::FramePhase::EarlyUpdate, [] {
            if (StartupNotices::ShowPending()) RemoveHook();
        });
}

// Translates on each call, so the result follows the language in force at that moment.
std::string Text(const Entry& e) { return e.key.empty() ? e.text : Trl::GetFormat(e.key, e.arg); }

}  // namespace

void StartupNotices::Add(const std::string& text) { Queue({text, "", ""}); }

void StartupNotices::AddTranslation(const std::string& key, const std::string& arg) { Queue({"", key, arg}); }

void StartupNotices::ReportDamagedStores() {
    eng::KeyValueStore::SetDamageListener([](const eng::StoreDamage& d) {
        // Damage to stores that are not sealed is not reported to the player.
        if (!d.sealed) return;
        // An empty keptAs selects the message for a store of which no copy was kept.
        AddTranslation(d.keptAs.empty() ? "tCareerStoreDamagedLost" : "tCareerStoreDamaged", d.keptAs);
    });
}

std::vector<std::string> StartupNotices::Pending() {
    std::vector<std::string> out;
    for (const Entry& e : S().pending) out.push_back(Text(e));
    return out;
}

bool StartupNotices::ShowPending() {
    State& s = S();
    if (s.pending.empty()) return false;
    // The screens with a user interface are those seen through the UI camera, which carries the fade.
    if (!Fade::instance || eng::SceneManager::HasPendingLoad()) return false;
    if (!MessageBox::instance) {
        eng::Template::Instantiate(kBoxTemplate);
        // Checked again because instantiating the template may not have set the instance. On
        // failure the texts stay queued for another try.
        if (!MessageBox::instance) {
            eng::Log::Error("StartupNotices: the message box MUI/MessageBox could not be made");
            return false;
        }
    }
    std::string text;
    for (const Entry& e : s.pending) {
        if (!text.empty()) text += "\n\n";
        text += Text(e);
    }
    // Only the queue is emptied; the seen ids remain, which is what stops later repeats.
    s.pending.clear();
    MessageBox::ShowTranslated(text);
    std::string line = "StartupNotices: shown in the message box of ";
    line += eng::SceneManager::activeSceneName();
    line += ": ";
    line += text;
    eng::Log::Info(line);
    return true;
}
