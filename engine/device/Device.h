// Facts and services of the machine: command line, system language, device type and id, opening
// links, the clipboard and the quit request.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// System languages, in the platform's order (the translation code maps them to its codes).
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown
};

class Device {
public:
    /// Set once by the program's main.
    static void SetCommandLine(int argc, const char* const* argv);
    static void SetCommandLine(std::vector<std::string> args);
    /// Every argument, the program's path first.
    static const std::vector<std::string>& CommandLineArgs();

    /// The raw locale of messages ("de_DE.UTF-8") from LC_ALL, LC_MESSAGES or LANG; "" when unset.
    static std::string SystemLocale();
    /// The system language of a POSIX locale ("pt_BR.UTF-8" -> Portuguese; "C" -> Unknown).
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    static SystemLanguage GetSystemLanguage() { return LanguageOfLocale(SystemLocale()); }
    /// "German", "ChineseSimplified", "Unknown".
    static const char* SystemLanguageName(SystemLanguage language);

    static DeviceType GetDeviceType() { return DeviceType::Desktop; }
    /// "Desktop".
    static const char* DeviceTypeName(DeviceType type = GetDeviceType());

    /// A random identifier made once and kept in the data folder (32 lower-case hex digits).
    static std::string UniqueId();

    /// Opens an http or https link in the user's browser (SDL, never a shell). Anything else is
    /// refused with an error in the log. True when the link was handed on.
    static bool OpenUrl(std::string_view url);
    /// Whether a text is an http(s) link that OpenUrl accepts.
    static bool IsOpenableUrl(std::string_view url);
    /// Replaces the browser (tests record the links); an empty function restores SDL.
    static void SetUrlOpenerForTests(std::function<bool(const std::string&)> opener);

    /// The clipboard's text; empty without a video subsystem.
    static std::string ClipboardText();
    static bool SetClipboardText(const std::string& text);

    /// Asks the frame loop to end the program after this frame.
    static void RequestQuit();
    /// A quit asked for by RequestQuit or by a stop signal.
    static bool QuitRequested();
    static void ResetQuitForTests();
    /// SIGINT and SIGTERM then ask for a quit (a second one ends the program at once), and the run
    /// remembers which one came. Call before the media layer starts, which then keeps its own away.
    static void StopOnSignals();
    /// The signal that asked for the quit, 0 for none.
    static int StopSignal();
};

}  // namespace eng
