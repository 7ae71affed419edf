// The nation screen: one button per nation, a start button and the control-choice screen that a
// tilt-steering device shows before the first mission. It opens with the last nation played (else
// the first) chosen, so its start always has a career; a wide desktop screen lays the buttons out in
// one row.
#pragma once
#include <vector>

#include "career/eNation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class SelectNationMenu : public eng::Component {
    ZEL_COMPONENT(SelectNationMenu, eng::Component)
public:
    static inline eng::Handle<SelectNationMenu> instance;
    /// The screen's group, with its gamepad navigation window.
    eng::Handle<eng::GameObject> mainScreen;
    /// One button per nation, by nation number.
    std::vector<eng::Handle<eng::GameObject>> nationButtons;
    /// Placeholders of the one-row layout, one per button.
    std::vector<eng::Handle<eng::GameObject>> buttonsPos1Row;
    eng::Handle<eng::GameObject> joysticScreen;
    bool loading = false;
    /// The layout step has run.
    bool repos = false;
    /// The nation last chosen on this screen.
    eNation chosenNation = eNation::us;

    /// Shows the screen with the last nation played chosen.
    void Open();
    /// Opens that nation's career, remembers it and shows it as chosen.
    void ChooseNation(eNation n);
    void OnStartGame();
    /// The control-choice screen's start.
    void OnStartGameConfirm();
    eng::Routine OnStartGameYielded();
    /// Each button's line: a new career, or how far the stored one got.
    void UpdateNationInfo();

    void Awake() override;
    void OnDestroy() override;

private:
    void Reposition();
    void ShowChosen();
};

/// A nation button's tap: opens that nation's career.
class InitNationOnClick : public eng::Component {
    ZEL_COMPONENT(InitNationOnClick, eng::Component)
public:
    eNation nation = eNation::us;
    void Click();
};
