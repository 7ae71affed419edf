/*
 * Parses a text script into lines of words, then runs them from an input-phase hook that calls
 * Step once a frame. Step first releases what the previous step pressed, then runs lines in order
 * until one is not yet due or still waits, so many lines can run in one frame. Run carries out one
 * line by feeding ScriptedInput, the action map or the scene manager, or by testing the game's
 * state. Fail and the end of the script both go through Finish, which fixes the exit code once.
 * Hooks and added commands are shared by all runners, and commands must be added before a script
 * that uses them is loaded.
 */
#include "engine/input/ScriptRunner.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {
ScriptRunner::ScreenshotFn gScreenshot;
ScriptRunner::WorldToScreenFn gWorldToScreen;
constexpr double kDefaultTimeout = 10.0;
// Must agree with the branches in Run: Parse refuses a command that is neither here nor added, and
// AddCommand refuses the names listed here.
const char* const kBuiltIn[] = {"key", "mouse", "scroll", "text", "touch", "tap", "pad", "action", "wait",
                                "check", "screenshot", "log", "quit", "scene"};

// Built on first call, so a command can be added even while other globals are still being
// initialized.
std::map<std::string, ScriptRunner::CommandFn>& AddedCommands() {
    static std::map<std::string, ScriptRunner::CommandFn> commands;
    return commands;
}

// Splits at white space, with double quotes holding blanks together: tap object "Play Button"
// gives three words. Quotes count only at the start of a word, and a backslash escapes the next
// character only inside them.
std::vector<std::string> SplitWords(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        std::string w;
        if (s[i] == '"') {
            ++i;
            while (i < s.size() && s[i] != '"') {
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                w += s[i++];
            }
            // Steps over the closing quote. If the quote was never closed, the word ran to the end
            // of the line and the outer loop ends here.
            ++i;
        } else {
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) w += s[i++];
        }
        // Also reached for an empty pair of quotes, which gives an empty word and keeps later
        // words in their positions.
        out.push_back(w);
    }
    return out;
}

// Accepts a word only if all of it is a finite number: "1.5" passes, while "1.5x" stops after 3 of
// 4 characters and is refused. std::stod throws on text without a number or out of range, which
// also ends as nullopt.
std::optional<double> Number(const std::string& s) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used == s.size() && std::isfinite(v)) return v;
    } catch (...) {
    }
    return std::nullopt;
}

/// The object at `path` below `t`. Every child of a name is tried, destroyed ones skipped: a list
/// rebuilt this frame keeps its old entries, of the same names, until the frame ends, and a template
/// may share its copies' name without their children.
GameObject* FindBelow(const Transform* t, std::string_view path) {
    // For "Row/Label" the slash is at 3, so part is "Row" and the recursion gets "Label". Without
    // a slash, substr takes the whole path and the match itself is the result.
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    for (const Transform* c : t->children()) {
        GameObject* go = c->gameObject();
        if (go->IsDestroyPending() || go->name() != part) continue;
        if (slash == std::string_view::npos) return go;
        if (GameObject* found = FindBelow(c, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

/// By name, or by a path from a root object ("Root/Child/Name"); hidden objects too.
GameObject* FindAny(const std::string& name) {
    const size_t slash = name.find('/');
    // A plain name matches an object at any depth, but the first part of a path must be a root. A
    // root whose branch lacks the rest is passed over, and another of the same name is tried.
    for (GameObject* go : GameObject::All()) {
        if (go->IsDestroyPending()) continue;
        if (slash == std::string::npos) {
            if (go->name() == name) return go;
        } else if (!go->transform()->parent() && go->name() == std::string_view(name).substr(0, slash)) {
            if (GameObject* found = FindBelow(go->transform(), std::string_view(name).substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

/// Words after `from`, joined by blanks.
std::string Rest(const std::vector<std::string>& w, size_t from) {
    std::string out;
    for (size_t i = from; i < w.size(); ++i) out += (i > from ? " " : "") + w[i];
    return out;
}
}  // namespace

ScriptRunner::ScriptRunner() = default;

// The hook's lambda holds this, so it must not outlive the runner.
ScriptRunner::~ScriptRunner() {
    if (hookId_ >= 0) Engine::RemoveHook(hookId_);
}

void ScriptRunner::SetScreenshotHook(ScreenshotFn fn) { gScreenshot = std::move(fn); }
void ScriptRunner::SetWorldToScreenHook(WorldToScreenFn fn) { gWorldToScreen = std::move(fn); }

// Refuses built-in names, an empty name and an empty function. Adding the same name again replaces
// the earlier function.
bool ScriptRunner::AddCommand(const std::string& name, CommandFn fn) {
    for (const char* k : kBuiltIn)
        if (name == k) return false;
    if (name.empty() || !fn) return false;
    AddedCommands()[name] = std::move(fn);
    return true;
}

bool ScriptRunner::LoadFile(const std::string& path) {
    // The error_code overloads report a bad path through the result instead of throwing. Folders
    // are refused here because on some platforms opening one as a stream succeeds.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("Script: cannot read " + path + (std::filesystem::is_directory(path, ec) ? " (a folder, not a file)" : ""));
        return false;
    }
    std::ifstream f(path);
    if (!f) {
        Log::Error("Script: cannot read " + path);
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return LoadText(ss.str(), path);
}

// Replaces the loaded lines and goes back to the first. The name is set before parsing because
// Parse puts it into its error messages.
bool ScriptRunner::LoadText(const std::string& text, const std::string& name) {
    name_ = name;
    lines_.clear();
    pc_ = 0;
    return Parse(text);
}

// Carries on after a bad line so that one load reports every error with its line number. The good
// lines are kept even when the result is false.
bool ScriptRunner::Parse(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool ok = true;
    while (std::getline(in, raw)) {
        ++number;
        // Strips the carriage return that a file with Windows line ends leaves after getline.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t start = raw.find_first_not_of(" \t");
        if (start == std::string::npos || raw[start] == '#') continue;
        Line l;
        l.number = number;
        l.text = raw.substr(start);
        l.words = SplitWords(l.text);
        // A leading "@120" is a frame stamp: it sets atFrame to 120 and is removed, so the command
        // is again word 0. The line's text keeps the stamp for failure messages.
        if (!l.words.empty() && l.words[0].size() > 1 && l.words[0][0] == '@') {
            auto n = Number(l.words[0].substr(1));
            // The range is checked before the cast, since converting a double outside int's range
            // is undefined. A fraction is cut: "@2.7" means frame 2.
            if (!n || *n < 0 || *n > std::numeric_limits<int>::max()) {
                Log::Error("Script " + name_ + ":" + std::to_string(number) + ": bad frame stamp " + l.words[0]);
                ok = false;
                continue;
            }
            l.atFrame = static_cast<int>(*n);
            l.words.erase(l.words.begin());
        }
        // A stamp with no command after it is dropped, so Run can rely on word 0 being there.
        if (l.words.empty()) continue;
        bool isKnown = AddedCommands().count(l.words[0]) > 0;
        for (const char* k : kBuiltIn) isKnown |= l.words[0] == k;
        if (!isKnown) {
            Log::Error("Script " + name_ + ":" + std::to_string(number) + ": unknown command \"" + l.words[0] + "\"");
            ok = false;
            continue;
        }
        lines_.push_back(std::move(l));
    }
    return ok;
}

// Only the first call has an effect, so the hook is not added twice. The log capture is made
// before the hook because "wait log" and "check log" read it without a test.
void ScriptRunner::Start() {
    if (started_) return;
    started_ = true;
    log_ = std::make_unique<LogCapture>();
    InputSystem::Init();
    Log::Info("Script: running " + name_);
    // Before the input poll, so what a line feeds is seen in the same frame.
    hookId_ = Engine::AddHook(FramePhase::Input, [this] { Step(); }, -200);
}

// The list is moved out before it runs, so each release happens once and anything queued meanwhile
// waits for the next step.
void ScriptRunner::ReleasePending() {
    auto pending = std::move(releaseNextFrame_);
    releaseNextFrame_.clear();
    for (auto& fn : pending) fn();
}

// Stores the message before Finish, so failure() is filled by the time done() turns true.
void ScriptRunner::Fail(const Line& l, const std::string& why) {
    failure_ = name_ + ":" + std::to_string(l.number) + ": " + l.text + ": " + why;
    Log::Error("Script failed at " + failure_);
    Finish(1);
}

// Only the first call counts: once a line has failed, a later call cannot turn exit code 1 into 0.
void ScriptRunner::Finish(int code) {
    if (done_) return;
    done_ = true;
    exitCode_ = code;
    if (code == 0) Log::Info("Script: " + name_ + " passed");
    if (hookId_ >= 0) {
        int id = hookId_;
        // Cleared so the destructor does not remove the same hook again.
        hookId_ = -1;
        Engine::RemoveHook(id);
    }
    if (quitWhenDone_) Application::Quit();
}

// Releases come before new lines, so a press stays down from one step to the next. A line that
// returns false stays current and is run again in the next step.
void ScriptRunner::Step() {
    if (done_) return;
    // For callers that step the runner without Start.
    if (!log_) log_ = std::make_unique<LogCapture>();
    ReleasePending();
    while (!done_ && pc_ < lines_.size()) {
        const Line& l = lines_[pc_];
        // The stamp is the earliest frame, not an exact one: a line stamped 50 that is reached at
        // frame 80 runs at once. Lines keep their order, so a later line with a smaller stamp
        // still waits for this one.
        if (l.atFrame >= 0 && Time::frameCount() < l.atFrame) return;
        if (!Run(l)) return;
        // Resets both wait marks once a line is finished, so the next wait measures from its own
        // start.
        waitStart_ = -1;
        waitFrames_ = -1;
        ++pc_;
    }
    if (!done_) Finish(0);
}

// A failing line also returns true, written as "return Fail(...), true": it is not waiting, and
// Step's loop stops because Fail has set done_. The helpers below read words by index and treat
// missing ones as empty or none, so a short line ends in a message instead of reading past the
// words.
bool ScriptRunner::Run(const Line& l) {
    const auto& w = l.words;
    auto arg = [&](size_t i) -> std::string { return i < w.size() ? w[i] : std::string(); };
    auto num = [&](size_t i) -> std::optional<double> { return i < w.size() ? Number(w[i]) : std::nullopt; };
    // A number a float can hold (positions, values), else none.
    auto real = [&](size_t i) -> std::optional<float> {
        auto v = num(i);
        if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(*v);
    };
    // A whole number in lo..hi (a fraction cut toward zero); none when missing, not a number or outside.
    auto whole = [&](size_t i, int lo, int hi) -> std::optional<int> {
        auto v = num(i);
        // Compares the truncated value, so with a low bound of 0, "-0.5" counts as 0 while "-1" is
        // refused. The check also keeps the cast within int.
        if (!v || std::trunc(*v) < lo || std::trunc(*v) > hi) return std::nullopt;
        return static_cast<int>(*v);
    };
    const std::string& cmd = w[0];

    if (cmd == "key") {
        auto k = KeyCodeFromName(arg(2));
        if (!k || *k == KeyCode::None) return Fail(l, "unknown key \"" + arg(2) + "\""), true;
        if (arg(1) == "down") ScriptedInput::KeyDown(*k);
        else if (arg(1) == "up") ScriptedInput::KeyUp(*k);
        else if (arg(1) == "press") {
            ScriptedInput::KeyDown(*k);
            // Captures the key by value, because the release runs in a later step when Run's
            // locals are gone. Button, pad and action presses do the same.
            releaseNextFrame_.push_back([k] { ScriptedInput::KeyUp(*k); });
        } else return Fail(l, "expected down, up or press"), true;
        return true;
    }
    if (cmd == "mouse") {
        if (arg(1) == "move") {
            if (!real(2) || !real(3)) return Fail(l, "expected mouse move X Y"), true;
            ScriptedInput::MouseMove(Vector2(*real(2), *real(3)));
            return true;
        }
        int b = 0;
        // Without a number the left-out button is 0, so "mouse click" equals "mouse click 0". A
        // word that is present but not valid fails instead of falling back to 0.
        if (w.size() > 2) {
            auto button = whole(2, 0, InputState::kMouseButtons - 1);
            if (!button) return Fail(l, "expected a mouse button 0 to " + std::to_string(InputState::kMouseButtons - 1)), true;
            b = *button;
        }
        if (arg(1) == "down") ScriptedInput::MouseButton(b, true);
        else if (arg(1) == "up") ScriptedInput::MouseButton(b, false);
        else if (arg(1) == "click") {
            ScriptedInput::MouseButton(b, true);
            releaseNextFrame_.push_back([b] { ScriptedInput::MouseButton(b, false); });
        } else return Fail(l, "expected mouse move, down, up or click"), true;
        return true;
    }
    if (cmd == "scroll") {
        if (!real(1) || !real(2)) return Fail(l, "expected scroll DX DY"), true;
        ScriptedInput::Scroll(Vector2(*real(1), *real(2)));
        return true;
    }
    if (cmd == "text") {
        ScriptedInput::Text(Rest(w, 1));
        return true;
    }
    if (cmd == "touch") {
        // Checks only the words that are present, so "touch end 2" needs no position. A missing ID
        // or coordinate becomes 0, and the dereference of the ID below relies on this check.
        for (size_t i = 2; i < 5 && i < w.size(); ++i)
            if (i == 2 ? !whole(i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) : !real(i))
                return Fail(l, "expected touch ACTION ID X Y with a whole ID and X, Y a float can hold"), true;
        int id = w.size() > 2 ? *whole(2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) : 0;
        Vector2 p(real(3).value_or(0.0f), real(4).value_or(0.0f));
        if (arg(1) == "begin") ScriptedInput::TouchBegin(id, p);
        else if (arg(1) == "move") ScriptedInput::TouchMove(id, p);
        else if (arg(1) == "end") ScriptedInput::TouchEnd(id);
        else if (arg(1) == "cancel") ScriptedInput::TouchCancel(id);
        else return Fail(l, "expected touch begin, move, end or cancel"), true;
        return true;
    }
    if (cmd == "tap") {
        // tap X Y | tap object NAME, with "touch" first to tap with a finger instead of the mouse.
        size_t i = 1;
        // The optional "touch" shifts the rest by one: "tap 100 200" reads from word 1, "tap touch
        // 100 200" from word 2.
        bool touch = arg(1) == "touch";
        if (touch) ++i;
        Vector2 p;
        if (arg(i) == "object") {
            // The name is a single word, so one with blanks needs quotes here, unlike in "check".
            GameObject* go = GameObject::Find(arg(i + 1));
            if (!go) return Fail(l, "no active object \"" + arg(i + 1) + "\""), true;
            if (!gWorldToScreen) return Fail(l, "tapping an object needs a camera (no screen projection)"), true;
            auto sp = gWorldToScreen(go);
            if (!sp) return Fail(l, "object \"" + arg(i + 1) + "\" is not on screen"), true;
            p = *sp;
        } else {
            if (!real(i) || !real(i + 1)) return Fail(l, "expected tap X Y or tap object NAME"), true;
            p = Vector2(*real(i), *real(i + 1));
        }
        if (touch) {
            // Taps use the fixed finger ID 9 for begin and end, so a script's own touches should
            // use other IDs.
            ScriptedInput::TouchBegin(9, p);
            releaseNextFrame_.push_back([] { ScriptedInput::TouchEnd(9); });
        } else {
            // The pointer moves first so that the press happens at the target.
            ScriptedInput::MouseMove(p);
            ScriptedInput::MouseButton(0, true);
            releaseNextFrame_.push_back([] { ScriptedInput::MouseButton(0, false); });
        }
        return true;
    }
    if (cmd == "pad") {
        if (arg(1) == "add") {
            auto kind = GamepadKindFromName(arg(2).empty() ? "Xbox" : arg(2));
            if (!kind) return Fail(l, "unknown gamepad kind \"" + arg(2) + "\""), true;
            // The new pad becomes the target of the pad lines that follow. Its name starts at word
            // 3, so a kind must be given before a name.
            currentPad_ = ScriptedInput::AddGamepad(*kind, w.size() > 3 ? Rest(w, 3) : "Scripted Gamepad");
            return true;
        }
        if (currentPad_ < 0) return Fail(l, "no scripted gamepad (pad add first)"), true;
        if (arg(1) == "remove") {
            ScriptedInput::RemoveGamepad(currentPad_);
            currentPad_ = -1;
            return true;
        }
        if (arg(1) == "button") {
            auto b = GamepadButtonFromName(arg(2));
            if (!b) return Fail(l, "unknown gamepad button \"" + arg(2) + "\""), true;
            // The release keeps this copy, so it still goes to the pad that was pressed if a later
            // line changes currentPad_.
            int pad = currentPad_;
            if (arg(3) == "down") ScriptedInput::GamepadButtonState(pad, *b, true);
            else if (arg(3) == "up") ScriptedInput::GamepadButtonState(pad, *b, false);
            else if (arg(3) == "press") {
                ScriptedInput::GamepadButtonState(pad, *b, true);
                releaseNextFrame_.push_back([pad, b] { ScriptedInput::GamepadButtonState(pad, *b, false); });
            } else return Fail(l, "expected down, up or press"), true;
            return true;
        }
        if (arg(1) == "axis") {
            auto a = GamepadAxisFromName(arg(2));
            if (!a || !real(3)) return Fail(l, "expected pad axis NAME VALUE"), true;
            ScriptedInput::GamepadAxisValue(currentPad_, *a, *real(3));
            return true;
        }
        return Fail(l, "expected pad add, remove, button or axis"), true;
    }
    if (cmd == "action") {
        InputPlayer* p = ActionMap::GetPlayer(0);
        if (!p || !ActionMap::FindAction(arg(1))) return Fail(l, "unknown action \"" + arg(1) + "\""), true;
        std::string name = arg(1);
        // The value counts as coming from the keyboard unless word 3 says joystick or mouse, as in
        // "action Jump press joystick".
        ControllerType src = ControllerType::Keyboard;
        if (arg(3) == "joystick") src = ControllerType::Joystick;
        if (arg(3) == "mouse") src = ControllerType::Mouse;
        if (arg(2) == "down") p->SetScriptedValue(name, 1, src);
        else if (arg(2) == "up") p->ClearScriptedValue(name);
        else if (arg(2) == "press") {
            p->SetScriptedValue(name, 1, src);
            releaseNextFrame_.push_back([name] {
                // The player is looked up again instead of keeping the pointer, as it may be gone
                // by the next step.
                if (InputPlayer* q = ActionMap::GetPlayer(0)) q->ClearScriptedValue(name);
            });
        } else if (real(2)) p->SetScriptedValue(name, *real(2), src);
        else return Fail(l, "expected down, up, press or a value"), true;
        return true;
    }
    if (cmd == "wait") {
        if (arg(1) == "frames") {
            auto frames = whole(2, 0, std::numeric_limits<int>::max());
            if (!frames) return Fail(l, "expected wait frames N with N from 0 to 2147483647"), true;
            // The target is set on the first try and kept: "wait frames 5" reached at frame 100
            // passes at frame 105. The sum is 64-bit because the largest allowed count would
            // overflow an int.
            if (waitFrames_ < 0) waitFrames_ = static_cast<int64_t>(Time::frameCount()) + *frames;
            return Time::frameCount() >= waitFrames_;
        }
        // Unscaled game time, so headless runs with a fixed frame length stay deterministic.
        if (waitStart_ < 0) waitStart_ = Time::unscaledTime();
        double waited = Time::unscaledTime() - waitStart_;
        if (arg(1) == "seconds") {
            if (!num(2)) return Fail(l, "expected wait seconds S"), true;
            return waited >= *num(2);
        }
        // Word 3 must be "timeout" with a number after it, as in wait log "Level ready" timeout
        // 30; otherwise the default of 10 seconds applies.
        double timeout = arg(3) == "timeout" && num(4) ? *num(4) : kDefaultTimeout;
        bool ok = false;
        // The name alone is not enough: a load still pending keeps the line waiting.
        if (arg(1) == "scene") ok = SceneManager::activeSceneName() == arg(2) && !SceneManager::HasPendingLoad();
        else if (arg(1) == "object") ok = GameObject::Find(arg(2)) != nullptr;
        else if (arg(1) == "log") ok = log_->Contains(arg(2));
        else return Fail(l, "expected wait frames, seconds, scene, object or log"), true;
        // Tested before the timeout, so a condition met in the very step that passes the limit
        // still succeeds.
        if (ok) return true;
        if (waited > timeout) Fail(l, "timed out");
        // False keeps the line for the next step; after a timeout Fail has set done_, so this is
        // true.
        return done_;
    }
    // Checks look once and do not wait, so a state that takes frames to arrive needs a "wait" line
    // before them. The subject joins all remaining words, so names with blanks work without
    // quotes.
    if (cmd == "check") {
        const std::string& what = arg(1);
        std::string subject = Rest(w, 2);
        if (what == "object") {
            if (!FindAny(subject)) Fail(l, "no object \"" + subject + "\"");
        } else if (what == "missing") {
            if (FindAny(subject)) Fail(l, "object \"" + subject + "\" exists");
        } else if (what == "active") {
            GameObject* go = FindAny(subject);
            if (!go || !go->activeInHierarchy()) Fail(l, go ? "object is inactive" : "no such object");
        } else if (what == "inactive") {
            // A missing object fails this check too; "inactive" means present but hidden. FindAny
            // is used because it also finds hidden objects.
            GameObject* go = FindAny(subject);
            if (!go || go->activeInHierarchy()) Fail(l, go ? "object is active" : "no such object");
        } else if (what == "log") {
            if (!log_->Contains(subject)) Fail(l, "no log line contains it");
        } else if (what == "nolog") {
            if (log_->Contains(subject)) Fail(l, "a log line contains it");
        } else if (what == "scene") {
            if (SceneManager::activeSceneName() != subject) Fail(l, "the scene is \"" + SceneManager::activeSceneName() + "\"");
        } else {
            Fail(l, "expected check object, missing, active, inactive, log, nolog or scene");
        }
        return true;
    }
    if (cmd == "scene") {
        if (!SceneManager::SceneExists(arg(1))) return Fail(l, "no scene \"" + arg(1) + "\""), true;
        // The line finishes right after the request; "wait scene NAME" holds the script until the
        // load is done.
        SceneManager::LoadScene(arg(1));
        return true;
    }
    if (cmd == "screenshot") {
        // Without a hook the line is logged and passes, so the same script also runs where no
        // screenshots can be taken.
        if (gScreenshot) {
            if (!gScreenshot(arg(1))) Fail(l, "the screenshot could not be written");
        } else {
            Log::Info("Script: screenshot " + arg(1) + " skipped: screenshots need GL (--gl)");
        }
        return true;
    }
    if (cmd == "log") {
        Log::Info(Rest(w, 1));
        return true;
    }
    if (cmd == "quit") {
        // Ends the run as passed; Step's loop then stops, so the lines after it do not run.
        Finish(0);
        return true;
    }
    // Reached only by names outside the built-in list, since Parse has let through no others. The
    // function gets the split words without the frame stamp, and a non-empty answer becomes the
    // failure reason.
    auto added = AddedCommands().find(cmd);
    if (added != AddedCommands().end()) {
        const std::string why = added->second(w);
        if (!why.empty()) Fail(l, why);
    }
    return true;
}

}  // namespace eng
