// One card of the pilots screen: portrait, name, skill, state and the card's action.
#pragma once
#include <memory>
#include <vector>

#include "career/MenuPilots.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Pilot;
namespace eng {
class Renderer;
class TextMesh;
}

class PilotInfoTag : public eng::Component {
    ZEL_COMPONENT(PilotInfoTag, eng::Component)
public:
    eng::Handle<eng::Renderer> pilotIcon;
    eng::Handle<eng::TextMesh> tmN, tmS, tmA, tmB, tmBC, tmL, tmPriceRecruit, tmPriceTrain;
    // The position in the list is the skill number; an empty handle is skipped by Fill.
    std::vector<eng::Handle<eng::Renderer>> progress;
    eng::Handle<eng::GameObject> button, labelTrainingCompleted, iconPriceRecruit, iconPriceTrain;

    // May be null; Fill, Click and UpdateButtonLook then do nothing.
    std::shared_ptr<Pilot> pilot;
    MenuPilots::eMode mode = MenuPilots::eMode::Train;
    // Can differ from the card's own mode, as with a Recruit card in an Assign window, where Fill
    // sets the state in bold.
    MenuPilots::eMode wndMode = MenuPilots::eMode::Train;
    eng::Handle<MenuPilots> parentWnd;
    // Starting at -1 differs from any balance of 0 or more, so the first Update refreshes the
    // button.
    int lastGold = -1, lastSilver = -1;

    void SetPilot(std::shared_ptr<Pilot> p);
    void SetMode(MenuPilots::eMode cardMode, MenuPilots::eMode windowMode);
    void Fill();
    void Click();
    void Update() override;

private:
    void UpdateButtonLook();
};
