// The in-flight text banner: a text over a background sized to it, hidden after a time-out of game
// time. Reached through static operations that do nothing while no banner exists.
#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class TextMesh;
}  // namespace eng

class Message : public eng::Component {
    ZEL_COMPONENT(Message, eng::Component)
public:
    eng::Handle<eng::TextMesh> text;
    /// The sliced background panel.
    eng::Handle<eng::GameObject> bkg;
    static inline eng::Handle<Message> inst;
    /// Game time at which the banner hides itself.
    float time = 30000;
    /// The background is re-sized in the next late step.
    bool updateBkg = false;

    /// Shows `t` with no practical time-out.
    static void Show(const std::string& t);
    static void Show(const std::string& t, float delay);
    static void Hide();
    static bool IsVisible();
    /// Sizes the background to the text, growing downwards from the anchor.
    void UpdateBkg();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowNow(const std::string& t, float delay);
    void HideNow();
};
