// Drives a run from a script of frame-stamped input, waits, checks and screenshots (format in
// engine/input/README.md). A failed check logs its line and ends the run with exit code 1.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace eng {

class GameObject;
class LogCapture;

class ScriptRunner {
public:
    using ScreenshotFn = std::function<bool(const std::string& file)>;
    /// Screen position (pixels, origin bottom left) of an object, none when it is off screen.
    using WorldToScreenFn = std::function<std::optional<Vector2>(GameObject*)>;
    /// A command the game adds (its words, the command's name first): "" when it ran, else why it
    /// failed (the run then fails on that line).
    using CommandFn = std::function<std::string(const std::vector<std::string>& words)>;

    ScriptRunner();
    ~ScriptRunner();

    /// Reads a script file; false (logged) when it cannot be read or has a bad line.
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text, const std::string& name = "script");
    /// Starts running from the next frame's input phase; quits the program when done.
    void Start();
    /// Runs one step (the frame hook calls it; tests without hooks may too).
    void Step();
    bool done() const { return done_; }
    /// 0 when every check passed, 1 after a failed check.
    int exitCode() const { return exitCode_; }
    /// The failure message ("" when none).
    const std::string& failure() const { return failure_; }
    /// Quit the program when the script ends (on by default).
    void SetQuitWhenDone(bool on) { quitWhenDone_ = on; }

    static void SetScreenshotHook(ScreenshotFn fn);
    static void SetWorldToScreenHook(WorldToScreenFn fn);
    /// Adds a command for scripts loaded from now on; a name the runner already knows is refused.
    static bool AddCommand(const std::string& name, CommandFn fn);

private:
    struct Line {
        int number = 0;
        int atFrame = -1;
        std::vector<std::string> words;
        std::string text;
    };
    bool Parse(const std::string& text);
    /// Runs a command; false while it waits.
    bool Run(const Line& l);
    void Fail(const Line& l, const std::string& why);
    void Finish(int code);
    void ReleasePending();

    std::string name_;
    std::vector<Line> lines_;
    size_t pc_ = 0;
    bool started_ = false, done_ = false, quitWhenDone_ = true;
    int exitCode_ = 0;
    std::string failure_;
    int hookId_ = -1;
    int currentPad_ = -1;
    double waitStart_ = -1;
    int64_t waitFrames_ = -1;
    std::unique_ptr<LogCapture> log_;
    std::vector<std::function<void()>> releaseNextFrame_;
};

}  // namespace eng
