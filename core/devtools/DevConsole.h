// An on-screen log for developers: messages given to DevConsole::Log, word-wrapped to the screen
// width and clipped to the screen height (oldest lines go first), optionally echoed to the engine log.
// Messages logged before a console exists are kept and shown when it starts.
#pragma once
#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"

class DevConsole : public eng::Component {
    ZEL_COMPONENT(DevConsole, eng::Component)
public:
    /// The console's text; its parent's scale converts the text's size to screen pixels.
    eng::Handle<eng::TextMesh> textUI;
    bool outputToGUI = true;
    bool outputToDebugLog = true;
    /// When not empty, only messages beginning with one of these (case ignored) are handled.
    std::vector<std::string> filterLogPrefixes;
    bool textScaleUpdated = false;

    static inline eng::Handle<DevConsole> instance;
    /// Text collected while no console exists.
    static inline std::string startText;
    /// Font height in millimetres on any screen.
    static constexpr float fontSizeMM = 2.5f;

    static void Log(const std::string& log);
    static void Clear();
    static bool IsLogging() { return instance.get() != nullptr; }

    void LogInternal(const std::string& log);
    void ClearInternal();
    /// Removes the oldest lines while the text is taller than the screen.
    void ClipText();
    /// Sets the font size from the screen density, once.
    void UpdateTextScale();
    /// Cuts the message at blanks into lines that fit the screen width; a continuation line begins
    /// with the blank it was cut at, and a single word wider than the screen stays whole.
    std::string BreakLogMsgToScreenWidth(std::string msg, bool recurrent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float PreferredWidth();
    float PreferredHeight();
    std::string savedText_;
    bool savedActive_ = true;
};
