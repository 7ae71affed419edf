// The main menu's controller: starts the career (nation 0, then "Intro" before the first finished
// mission, else "base") behind a fade. A started scene change ignores every later start request.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class MainMenu : public eng::Component {
    ZEL_COMPONENT(MainMenu, eng::Component)
public:
    static inline eng::Handle<MainMenu> instance;
    /// The main screen group; hidden once the start is chosen.
    eng::Handle<eng::GameObject> mainScreen;
    eng::Handle<eng::GameObject> buttonStart;
    /// A scene change has begun.
    bool loading = false;

    /// The start button's action.
    void OnStartGame();
    /// Fades out, opens nation 0's career and loads "Intro" or "base".
    eng::Routine OnStartGameYielded();

    void Awake() override;
    void OnDestroy() override;
};
