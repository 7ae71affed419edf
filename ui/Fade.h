// The screen fade on the UI camera: a full-screen quad that darkens to black with a loading hint, and
// clears again; a new scene fades in by itself. Other code starts fades and polls whether one runs.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
class TextMesh;
}  // namespace eng

class Fade : public eng::Component {
    ZEL_COMPONENT(Fade, eng::Component)
public:
    /// Frames of full black before a fade-in starts counting.
    static constexpr int blackFramesBeforeFadeIn = 15;

    /// The full-screen quad; its material colour "_Color" carries the darkness in alpha.
    eng::Handle<eng::Renderer> screen;
    /// The hint text and its shadow (optional).
    eng::Handle<eng::TextMesh> textM;
    eng::Handle<eng::TextMesh> textS;
    bool fadeInOnAwake = true;
    /// A fade is running.
    bool fade = false;
    /// The running fade goes from black to clear.
    bool fadeIn = false;
    /// The quad's colour; alpha is the darkness.
    eng::Color color{0.5f, 0.5f, 0.5f, 1};
    /// Start of the running fade, game time.
    float StartTime = -2;
    float duration = 1;
    /// Frames still to hold full black.
    int black = 0;
    eng::Color textColor{1, 1, 1, 1};
    eng::Color textShadowColor{0, 0, 0, 1};

    static inline eng::Handle<Fade> instance;
    /// The current hint text.
    static inline std::string text;
    /// Number of hint texts found; -1 until counted.
    static inline int hintsNum = -1;
    /// Hint numbers shown in advanced mode only.
    static inline std::vector<int> advancedMode_hints{3, 6, 8, 15, 20, 21, 23};

    /// Starts a fade to black over `time` seconds and shows a new hint.
    static void Out(float time);
    /// Holds black for 15 frames, then clears over `time` seconds; shows the current hint.
    static void In(float time);
    static bool IsFadingOut();
    /// A fade from black is running, its black frames included.
    static bool IsFadingIn();
    /// The darkness 0..1 while the quad is shown, else 0.
    static float GetVal();
    /// Sets the hint text and its shadow.
    static void SetText(const std::string& t);
    /// Picks a hint at random among those the player's finished missions unlock.
    static void ChangeHint();
    /// Counts the consecutive keys "tHint_0", "tHint_1", ... up to the first missing one.
    static void InitHints();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(float time, bool in);
    void UpdateScreen();
    void ShowQuad(bool on);
};
