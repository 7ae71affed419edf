/*
 * Fills a card from its pilot's data and runs the card's action on a click. SetPilot redraws at
 * once while SetMode only stores the modes, so the modes have to be set first for the card to
 * match them. Update compares the player's gold and silver with the amounts seen last and
 * refreshes the button when either has changed. The training, recruiting and assigning itself is
 * done by MenuPilots, and the card or its button is refreshed after a success.
 */
#include "career/PilotInfoTag.h"

#include "career/Pilot.h"
#include "career/PilotsInPlane.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "core/localization/Trl.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "menus/Tutorial.h"
#include "ui/SceneUi.h"
#include "ui/text/UppercaseText.h"

using namespace eng;
using sceneui::SetText;
using sceneui::Show;

ZEL_REGISTER(PilotInfoTag) {
    r.Field("pilotIcon", &PilotInfoTag::pilotIcon);
    r.Field("tmN", &PilotInfoTag::tmN);
    r.Field("tmS", &PilotInfoTag::tmS);
    r.Field("tmA", &PilotInfoTag::tmA);
    r.Field("tmB", &PilotInfoTag::tmB);
    r.Field("tmBC", &PilotInfoTag::tmBC);
    r.Field("tmL", &PilotInfoTag::tmL);
    r.Field("tmPriceRecruit", &PilotInfoTag::tmPriceRecruit);
    r.Field("tmPriceTrain", &PilotInfoTag::tmPriceTrain);
    r.Field("progress", &PilotInfoTag::progress);
    r.Field("button", &PilotInfoTag::button);
    r.Field("labelTrainingCompleted", &PilotInfoTag::labelTrainingCompleted);
    r.Field("iconPriceRecruit", &PilotInfoTag::iconPriceRecruit);
    r.Field("iconPriceTrain", &PilotInfoTag::iconPriceTrain);
    r.Message("Click", &PilotInfoTag::Click);
}

namespace {
std::string Bold(const std::string& s, bool on) { return on ? "<b>" + s + "</b>" : s; }
}  // namespace

void PilotInfoTag::SetPilot(std::shared_ptr<Pilot> p) {
    pilot = std::move(p);
    Fill();
}

void PilotInfoTag::SetMode(MenuPilots::eMode cardMode, MenuPilots::eMode windowMode) {
    mode = cardMode;
    wndMode = windowMode;
}

void PilotInfoTag::Fill() {
    if (!pilot) return;
    Pilot& p = *pilot;
    // This one skill drives the card's skill texts and decides whether training is complete.
    const int a = MenuPilots::ActiveSkill(p);
    if (Renderer* r = pilotIcon.get()) r->SetSharedMaterial(p.GetMaterial());
    for (size_t s = 0; s < progress.size(); ++s) {
        Renderer* r = progress[s].get();
        if (!r) continue;
        const int level = p.GetSkill(static_cast<int>(s));
        r->gameObject()->SetActive(level > 0);
        if (level > 0)
            if (Material* m = r->material()) {
                Color c = m->color();
                // Opacity grows by 0.2 a level: level 1 gives 0, level 3 gives 0.4 and level 6
                // gives 1.
                c.a = static_cast<float>(level - 1) * 0.2f;
                m->SetColor(c);
            }
    }
    // The same card is filled many times, so what the training branch may have hidden or shown
    // last time is put back before the mode decides again.
    Show(button, true);
    Show(labelTrainingCompleted, false);
    const bool recruit = mode == MenuPilots::eMode::Recruit, train = mode == MenuPilots::eMode::Train;
    Show(tmPriceRecruit, recruit);
    Show(iconPriceRecruit, recruit);
    Show(tmPriceTrain, train);
    Show(iconPriceTrain, train);
    SetText(tmN, Trl::GetFormat("tPilotNameFormat", UppercaseText::currentCultureInfo.ToUpper(p.GetName())));
    SetText(tmS, Trl::GetFormat("tPilotSkillFormat", Trl::Get("tSkill_" + std::to_string(a))));
    // For skill 2 the text key is "tSkill_2_V", and the format receives the display value of the
    // pilot's current level.
    SetText(tmL, Trl::GetFormat("tSkill_" + std::to_string(a) + "_V", Pilot::GetSkillDisplayValue(a, p.GetSkill(a))));
    const bool assignWindow = wndMode == MenuPilots::eMode::Assign;
    if (recruit) {
        Show(tmB, true);
        SetText(tmB, Trl::Get("tRecruit"));
        Show(tmBC, false);
        SetText(tmPriceRecruit, std::to_string(p.RecruitPrice()));
        SetText(tmA, Bold(Trl::Get("tPilotState_Recruit"), assignWindow));
        UpdateButtonLook();
        // The state line is already written for a recruit, so the state lookup at the end must not
        // run and overwrite it.
        return;
    }
    if (train) {
        // The full skill is tested before the wound, so a wounded pilot with nothing left to learn
        // still shows the completed label.
        if (p.GetSkill(a) >= Pilot::maxPilotSkill) {
            Show(button, false);
            Show(labelTrainingCompleted, true);
        } else if (p.IsWounded()) {
            Show(button, false);
        } else {
            Show(tmB, true);
            SetText(tmB, Trl::Get("tTrainPilot"));
            SetText(tmPriceTrain, std::to_string(MenuPilots::TrainPrice(p)));
            UpdateButtonLook();
        }
    } else {
        Show(tmB, false);
        Show(tmBC, true);
        SetText(tmBC, Trl::Get("tAssign"));
        UpdateButtonLook();
    }
    const ePilotState st = p.GetState();
    if (st == ePilotState::inPlane) {
        // The lookup gives null when no plane lists the pilot; the line is then left empty.
        const PlayerPlane* in = Player::GetPlayerPlaneWithPilot(&p);
        SetText(tmA, in ? Trl::GetFormat("tPilotState_1", in->GetNameShort()) : "");
    } else {
        // Bold marks the pilots that can be picked, so it is used only for the ready state and
        // only while the window is assigning.
        SetText(tmA, Bold(Trl::Get("tPilotState_" + std::to_string(static_cast<int>(st))), st == ePilotState::ready && assignWindow));
    }
}

void PilotInfoTag::UpdateButtonLook() {
    GameObject* b = button.get();
    // A hidden button returns before the amounts are stored, so a change of money is still noticed
    // by Update once the button shows again.
    if (!b || !b->activeSelf() || !pilot) return;
    lastGold = Player::GetGold();
    lastSilver = Player::GetSilver();
    int state = 0;
    // State 0 means the price is covered or the tutorial stands at the named step, whatever the
    // balance. With a price of 50, 50 gold gives 0 and 49 gives 1; in Assign mode the state stays
    // 0.
    if (mode == MenuPilots::eMode::Recruit) state = lastGold >= pilot->RecruitPrice() || Tutorial::GetStep() == 34 ? 0 : 1;
    else if (mode == MenuPilots::eMode::Train) state = lastSilver >= MenuPilots::TrainPrice(*pilot) || Tutorial::GetStep() == 54 ? 0 : 1;
    b->SendMessage("SetVisualState", state);
}

void PilotInfoTag::Update() {
    if (lastGold != Player::GetGold() || lastSilver != Player::GetSilver()) UpdateButtonLook();
}

void PilotInfoTag::Click() {
    if (!pilot) return;
    MenuPilots* wnd = parentWnd.get();
    switch (mode) {
        case MenuPilots::eMode::Train:
            // A card of the list opens the training window; the window's own card trains.
            if (wnd && wnd->StartTraining(this, pilot)) break;
            // Reached without a parent window or when StartTraining returned false; the card is
            // redrawn only if the training went through.
            if (MenuPilots::Train(*pilot)) Fill();
            break;
        case MenuPilots::eMode::Recruit:
            if (MenuPilots::Recruit(pilot)) {
                UpdateButtonLook();
                if (wnd) wnd->RemovePilot(pilot.get());
            }
            break;
        case MenuPilots::eMode::Assign: {
            PlayerPlane* shown = PlayerPlanes::playerPlane.get();
            // The seat is the one written by the last PilotButton click. If no plane is shown or
            // the assignment is refused, the window stays open and the card unchanged.
            if (!shown || !MenuPilots::AssignToSeat(*pilot, *shown, PilotsInPlane::seat)) break;
            Fill();
            PlayerPlanes::PrintState();
            if (wnd) {
                wnd->Rebuild(false);
                wnd->GoBack();
            }
            break;
        }
    }
}
