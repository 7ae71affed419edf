// Messages for the player that arise before any screen can show them (a damaged career store, an
// unreadable save): queued from anywhere, each text once, and shown in the message box of the first
// screen with a user interface. A screen without a message box of its own gets the kit's box.
#pragma once
#include <string>
#include <vector>

class StartupNotices {
public:
    /// Queues an already translated text; a text queued or shown before is not queued again.
    static void Add(const std::string& text);
    /// Queues the translation of `key` with `arg` for its "{0}", translated when it is shown (the
    /// language may not be read yet); queued once per key and argument.
    static void AddTranslation(const std::string& key, const std::string& arg);
    /// Tells the player, through these notices, of every damaged career store found at start-up (the
    /// sealed store; its damaged copy is kept aside). Damage found before this call is told too.
    static void ReportDamagedStores();
    /// Shows the queued texts, one after another in one box, when the loaded scene has a user
    /// interface and no scene load is pending; true when they were shown. Runs by itself at the start
    /// of every frame while texts wait.
    static bool ShowPending();
    /// The texts still waiting for a screen.
    static std::vector<std::string> Pending();
};
