// The kit's one modal window: a text with a speaker's portrait and OK, Yes/No or the not-enough-gold
// button, shown through static calls from anywhere. While it shows, the screen uses the message-box
// colour style and an optional voice-over plays on the radio. Questions are read from `yes` once the
// box has closed.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
class Transform;
}  // namespace eng

class MessageBox : public eng::Component {
    ZEL_COMPONENT(MessageBox, eng::Component)
public:
    enum ePortrait { nurse = 0, mechanic = 1, defaultPortrait = 2 };
    enum eButton { buttonOK = 0, buttonGold = 1, buttonYes = 2, buttonNo = 3 };
    static constexpr int colorStyleMessageBox = 8;

    eng::Handle<eng::TextMesh> tm;
    /// The background part that follows the text's lower edge.
    eng::Handle<eng::Transform> bkg;
    /// The left limit of the text area.
    eng::Handle<eng::Transform> anchorL;
    std::vector<eng::Handle<eng::GameObject>> portraits;
    std::vector<eng::Handle<eng::GameObject>> buttons;
    /// The background's local y as placed in the scene.
    float minBkgY = 0;
    /// The colour style that stood when the box opened; -1 while it is closed.
    int colorStyleBeforeShow = -1;

    static inline eng::Handle<MessageBox> instance;
    /// The answer to the last question: cleared by every show, set by the Yes button.
    static inline bool yes = false;

    static void Show(const std::string& key);
    static void ShowTranslated(const std::string& text, const std::string& voiceOver = "");
    static void ShowYesNo(const std::string& key);
    static void ShowNurse(const std::string& key);
    static void ShowMechanic(const std::string& key);
    static void ShowMechanicTranslated(const std::string& text, const std::string& voiceOver = "");
    static void ShowMechanicYesNo(const std::string& key);
    static void ShowMechanicYesNoTranslated(const std::string& text, const std::string& voiceOver);
    static void ShowGoldInApp(const std::string& key = "tNoGoldWarning");
    static bool IsOpen();

    /// Fills and shows the box.
    void ShowP(const std::string& text, const std::string& voiceOver, int portrait, bool question, bool gold);
    /// The Yes button's action.
    void Yes() { yes = true; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void ShowOn(const std::string& text, const std::string& voiceOver, int portrait, bool question, bool gold);
    void LayOut();
};

/// A click action that shows a fixed message, or the description of the aircraft in the hangar.
class ShowMessageBox : public eng::Component {
    ZEL_COMPONENT(ShowMessageBox, eng::Component)
public:
    /// Translation key of the message.
    std::string text;
    bool mechanic = false;
    /// Show the description of the aircraft on display instead of `text`.
    bool plane = false;
    void Click();
};
