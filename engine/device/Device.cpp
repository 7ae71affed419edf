/*
 * Answers questions about the machine and carries out small requests to it, through environment
 * variables, the data folder, OpenSSL's random bytes and SDL. A locale goes from the environment
 * through a parser to a language value and from there to a name. The command line, the link opener
 * and the cached id share one mutex, while the quit state stands outside it, because a signal
 * handler writes part of it. StopOnSignals has to run before SDL starts; clipboard calls yield
 * nothing until SDL's video runs.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <openssl/rand.h>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"

namespace eng {
namespace {

// Guards gArgs, gOpener, gIdRoot and gId. It is not recursive, so code that holds it must not call
// another method here that locks it.
std::mutex gMutex;
std::vector<std::string> gArgs;
std::function<bool(const std::string&)> gOpener;
std::string gIdRoot, gId;
std::atomic<bool> gQuit{false};
// Kept apart from gQuit because volatile sig_atomic_t is the type a signal handler may portably
// write.
volatile std::sig_atomic_t gStopSignal = 0;
constexpr char kIdFile[] = "device-id";

// Accepts exactly what UniqueId writes. Upper-case digits fail, and so does a trailing newline,
// which makes the length 33.
bool IsHexId(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

void Device::SetCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // A null entry becomes an empty string, since building a std::string from null is undefined;
    // the positions of later arguments stay the same.
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    SetCommandLine(std::move(args));
}

void Device::SetCommandLine(std::vector<std::string> args) {
    std::lock_guard lock(gMutex);
    gArgs = std::move(args);
}

const std::vector<std::string>& Device::CommandLineArgs() {
    std::lock_guard lock(gMutex);
    return gArgs;
}

std::string Device::SystemLocale() {
    // The order is POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
    // variable set to an empty text counts as unset, so the search goes on.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "";
}

SystemLanguage Device::LanguageOfLocale(std::string_view locale) {
    // Cuts the encoding and modifier first, then splits language from region: "pt_BR.UTF-8" gives
    // "pt_BR", then "pt" and "BR". When find_first_of finds nothing, substr takes the whole text,
    // so "de" is its own language with an empty region.
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    std::string_view lang = base.substr(0, base.find_first_of("_-"));
    std::string_view region = lang.size() < base.size() ? base.substr(lang.size() + 1) : std::string_view();
    using L = SystemLanguage;
    // Chinese is the one language whose region matters: "zh_TW" and "zh-Hant" are traditional,
    // while "zh_CN" and plain "zh" are simplified.
    if (lang == "zh") return region == "TW" || region == "HK" || region == "MO" || region == "Hant" ? L::ChineseTraditional : L::ChineseSimplified;
    // Several codes may share a language: "iw" is the older code for Hebrew, and "nb" and "nn" are
    // the two written forms of Norwegian. The comparison is exact, so codes must be in lower case.
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"af", L::Afrikaans}, {"ar", L::Arabic}, {"eu", L::Basque}, {"be", L::Belarusian}, {"bg", L::Bulgarian},
        {"ca", L::Catalan}, {"cs", L::Czech}, {"da", L::Danish}, {"nl", L::Dutch}, {"en", L::English},
        {"et", L::Estonian}, {"fo", L::Faroese}, {"fi", L::Finnish}, {"fr", L::French}, {"de", L::German},
        {"el", L::Greek}, {"he", L::Hebrew}, {"iw", L::Hebrew}, {"hu", L::Hungarian}, {"is", L::Icelandic},
        {"id", L::Indonesian}, {"it", L::Italian}, {"ja", L::Japanese}, {"ko", L::Korean}, {"lv", L::Latvian},
        {"lt", L::Lithuanian}, {"no", L::Norwegian}, {"nb", L::Norwegian}, {"nn", L::Norwegian}, {"pl", L::Polish},
        {"pt", L::Portuguese}, {"ro", L::Romanian}, {"ru", L::Russian}, {"sr", L::SerboCroatian},
        {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sh", L::SerboCroatian}, {"sk", L::Slovak},
        {"sl", L::Slovenian}, {"es", L::Spanish}, {"sv", L::Swedish}, {"th", L::Thai}, {"tr", L::Turkish},
        {"uk", L::Ukrainian}, {"vi", L::Vietnamese},
    };
    for (const auto& [code, language] : table)
        if (lang == code) return language;
    return L::Unknown;
}

const char* Device::SystemLanguageName(SystemLanguage language) {
    // Indexed by the enum's value, so the order must match SystemLanguage entry for entry; German
    // is 15 in both. A language inserted in one place alone shifts every name after it.
    static const char* names[] = {
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
        "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
        "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
        "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
        "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown",
    };
    auto i = static_cast<size_t>(language);
    // A value outside the enum, even a negative one, which turns into a huge size_t, ends as
    // "Unknown".
    return i < std::size(names) ? names[i] : "Unknown";
}

const char* Device::DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
        default: return "Unknown";
    }
}

std::string Device::UniqueId() {
    std::lock_guard lock(gMutex);
    std::string root = DataFolder::Root();
    // The cached id holds only for the folder it came from; when the data folder's root changes,
    // the id is read or made again.
    if (root == gIdRoot && !gId.empty()) return gId;
    auto stored = DataFolder::ReadText(kIdFile);
    if (stored && IsHexId(*stored)) {
        gId = *stored;
    } else {
        if (stored) Log::Error("Device: the stored device id is not valid; a new one is made");
        unsigned char bytes[16];
        // Without random bytes no id is made or stored, so the caller gets an empty text and a
        // later call tries again.
        if (RAND_bytes(bytes, sizeof bytes) != 1) return "";
        static const char hex[] = "0123456789abcdef";
        gId.clear();
        for (unsigned char b : bytes) {
            // High half first: byte 0xA7 becomes "a7", and 16 bytes become 32 digits.
            gId += hex[b >> 4];
            gId += hex[b & 15];
        }
        // A failed write does not stop the id from being used: it stays cached for this run, but
        // the next run will not find it.
        if (!DataFolder::WriteText(kIdFile, gId)) Log::Error("Device: the device id could not be stored");
    }
    gIdRoot = root;
    return gId;
}

bool Device::IsOpenableUrl(std::string_view url) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold for bytes above 0x7F.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    size_t sep = url.find("://");
    if (sep == std::string_view::npos || sep + 3 >= url.size()) return false;
    std::string scheme = lower(url.substr(0, sep));
    if (scheme != "http" && scheme != "https") return false;
    if (url[sep + 3] == '/' || url.size() > 8192) return false;  // no host
    // Spaces and control bytes are refused, while bytes above 0x7F pass, so unescaped UTF-8 is
    // accepted.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool Device::OpenUrl(std::string_view url) {
    std::string link(url);
    if (!IsOpenableUrl(url)) {
        // The log gets at most 200 bytes, with control bytes shown as '?', so that a line break in
        // the text cannot split the entry.
        std::string shown = link.substr(0, 200);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        Log::Error("Device: refused to open \"" + shown + "\": only http and https links are opened");
        return false;
    }
    // The opener is copied under the lock and called after it is released, so it may itself call
    // Device methods that take the mutex.
    std::function<bool(const std::string&)> opener;
    {
        std::lock_guard lock(gMutex);
        opener = gOpener;
    }
    if (opener) return opener(link);
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Error("Device: could not open \"" + link + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

void Device::SetUrlOpenerForTests(std::function<bool(const std::string&)> opener) {
    std::lock_guard lock(gMutex);
    gOpener = std::move(opener);
}

std::string Device::ClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return "";
    char* text = SDL_GetClipboardText();
    // SDL hands over a buffer the caller must free, so the text is copied before SDL_free; null is
    // fine for both steps.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool Device::SetClipboardText(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
}

void Device::RequestQuit() { gQuit = true; }
// Either source is enough, and neither is cleared by asking, so the answer stays true until
// ResetQuitForTests.
bool Device::QuitRequested() { return gQuit || gStopSignal != 0; }
void Device::ResetQuitForTests() {
    gQuit = false;
    gStopSignal = 0;
}

namespace {
extern "C" void OnStopSignal(int sig) {
    // A run that does not come to the end of its frame still goes at the second signal.
    if (gStopSignal != 0) {
        // The signal is blocked while its handler runs, so the raised one arrives on return and
        // meets the default action, which ends the process. This holds for a mixed pair too, such
        // as SIGINT followed by SIGTERM.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    gStopSignal = sig;
}
}  // namespace

void Device::StopOnSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Zeroed flags leave out SA_RESTART, so a blocking system call may return early with EINTR
    // when a signal comes.
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM}) sigaction(sig, &sa, nullptr);
}

int Device::StopSignal() { return gStopSignal; }

}  // namespace eng
