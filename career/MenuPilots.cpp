/*
 * Shows one card for each listed pilot, cloned from a template, on top of two lists: the roster in
 * Player and the shared batch of candidates. Choosing a mode only sets a flag; the next Update
 * turns it into one Rebuild, which asks ListedPilots what to show. The static Train, Recruit and
 * AssignToSeat do the real work: they return false when they refuse, or else change the data, send
 * a radio message and save. They redraw nothing, so the cards must be refreshed separately.
 * StartTraining remembers its card so that OnEnable can refill just that one.
 */
#include "career/MenuPilots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "career/Pilot.h"
#include "career/PilotInfoTag.h"
#include "career/PilotsInPlane.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "core/audio/Radio.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "menus/Tutorial.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

// The message names "Train" and "Recruit" run TrainMode and RecruitMode, not the static methods
// Train and Recruit, which act on a single pilot.
ZEL_REGISTER(MenuPilots) {
    r.Field("pilotTag", &MenuPilots::pilotTag);
    r.Field("pilotTagNext", &MenuPilots::pilotTagNext);
    r.Field("trainWindow", &MenuPilots::trainWindow);
    r.Field("hangarWindow", &MenuPilots::hangarWindow);
    r.Field("baseWindow", &MenuPilots::baseWindow);
    r.Field("buttonShowRecruit", &MenuPilots::buttonShowRecruit);
    r.Field("recruitTutorialHand", &MenuPilots::recruitTutorialHand);
    r.Field("hideInAssignMode", &MenuPilots::hideInAssignMode);
    r.Message("Assign", &MenuPilots::Assign);
    r.Message("Train", &MenuPilots::TrainMode);
    r.Message("Recruit", &MenuPilots::RecruitMode);
    r.Message("GoBack", &MenuPilots::GoBack);
    r.Message("OnShowRecruits", &MenuPilots::OnShowRecruits);
}

// The instance stays registered while the screen is hidden, so its existence alone does not mean
// it is open.
bool MenuPilots::IsOpen() {
    MenuPilots* m = instance.get();
    return m && m->gameObject()->activeInHierarchy();
}

// The skills repeat in threes, so even the smallest batch of 4 offers each kind: 5 candidates are
// fighter, bomber, bombardier, fighter, bomber. The whole old batch is dropped.
void MenuPilots::InitPilotsToRecruit() {
    static constexpr ePilotSkill kOrder[] = {ePilotSkill::fighterPilot, ePilotSkill::bomberPilot, ePilotSkill::bombardier};
    const int n = Random::Range(4, 7);
    pilotsToRecruit.clear();
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<Pilot>();
        p->Init(kOrder[i % 3], true);
        p->SetForRecruit(true);
        pilotsToRecruit.push_back(std::move(p));
    }
}

// Recruited slots stay in the vector as null, so its size does not tell whether somebody is left.
bool MenuPilots::HasCandidates() {
    return std::any_of(pilotsToRecruit.begin(), pilotsToRecruit.end(), [](const auto& p) { return p != nullptr; });
}

int MenuPilots::ActiveSkill(const Pilot& p) {
    for (int s = 0; s < static_cast<int>(ePilotSkill::num); ++s)
        if (p.GetSkill(s) > 0) return s;
    return 0;
}

// Multiplies before dividing to keep the integer discount: level 3 has a base of 80, and
// trainingCosts at 2 makes it 80 * 90 / 100 = 72. A pilot without any level counts as level 0 and
// costs the base of 200.
int MenuPilots::TrainPrice(const Pilot& p) {
    const int level = p.GetSkill(ActiveSkill(p));
    if (level >= Pilot::maxPilotSkill) return 0;
    const int base = level < 1 ? 200 : 20 * level + 20;
    return base * (100 - 5 * Player::Skill(eSkills::trainingCosts)) / 100;
}

bool MenuPilots::Train(Pilot& p) {
    const int skill = ActiveSkill(p);
    // Must come before the price: TrainPrice gives 0 at the top level, which the silver check
    // would let through.
    if (p.GetSkill(skill) >= Pilot::maxPilotSkill) return false;
    const int price = TrainPrice(p);
    // In this tutorial step a player who is short gets the full price, not the difference, so the
    // step cannot stall: with 10 silver and a price of 80 the balance goes to 90 and back to 10.
    if (Player::GetSilver() < price && Tutorial::GetStep() == 54) Player::AddSilver(price);
    if (Player::GetSilver() < price) {
        MessageBox::Show("t_NoSilver");
        return false;
    }
    Player::AddSilver(-price);
    p.AddSkill(skill);
    Radio::Message(eRadio::pilotTrained);
    Player::Save();
    return true;
}

bool MenuPilots::Recruit(const std::shared_ptr<Pilot>& c) {
    if (!c) return false;
    const int price = c->RecruitPrice();
    if (Player::GetGold() < price && Tutorial::GetStep() == 34) Player::AddGold(price);
    if (Player::GetGold() < price) {
        MessageBox::Show("t_NotEnoughGold");
        return false;
    }
    // The roster may hold empty slots, so the pilots are counted rather than taking the vector's
    // size. A count equal to the barracks' room already refuses.
    int inRoster = 0;
    for (const auto& p : Player::pilots)
        if (p) ++inRoster;
    if (inRoster >= Player::GetBuildingsCount(eBuilding::barracks) * Player::pilotsInBarrack) {
        MessageBox::Show("t_NotEnoughBarracks");
        return false;
    }
    Player::AddGold(-price);
    // Cleared as the candidate changes lists: the flag decides the card's mode, the portrait's
    // background and what the tutorial's hand may point at.
    c->SetForRecruit(false);
    Player::AddPilot(c);
    Radio::Message(eRadio::pilotRecruited);
    // The slot is emptied, not erased; once all slots are empty, HasCandidates turns false and the
    // next Rebuild draws a new batch.
    for (auto& slot : pilotsToRecruit)
        if (slot == c) slot = nullptr;
    Player::Save();
    return true;
}

bool MenuPilots::AssignToSeat(Pilot& p, PlayerPlane& plane, int seat) {
    if (p.IsWounded()) return false;
    // A seat remembered from another plane may lie past this plane's seats.
    const int seats = static_cast<int>(plane.GetPilotTypes().size());
    if (seat < 0 || seat >= seats) {
        Log::Error("Pilots: seat " + std::to_string(seat) + " is not a seat of " + plane.templateID + "; the pilot stays");
        return false;
    }
    // Planes refer to pilots by roster index, so somebody outside the roster, such as a candidate,
    // cannot be seated.
    const int index = Player::GetPilotIndex(&p);
    if (index < 0) return false;
    // Done after the last refusal, so a refused pilot keeps the old seat, and before SetPilot, so
    // the pilot never sits in two planes.
    p.RemoveFromPlane();
    plane.SetPilot(seat, index);
    Radio::Message(eRadio::pilotAssignedToPlane);
    Player::Save();
    return true;
}

std::vector<Pilot*> MenuPilots::ListedPilots(eMode m, int seatSkill, const PlayerPlane* shown) {
    std::vector<Pilot*> out;
    const auto seat = static_cast<ePilotSkill>(seatSkill);
    // One pass over the roster per state groups the cards while keeping the roster's order inside
    // each group.
    for (ePilotState pass : {ePilotState::ready, ePilotState::inPlane, ePilotState::wounded}) {
        if (m == eMode::Assign && pass == ePilotState::wounded) continue;
        for (const auto& sp : Player::pilots) {
            Pilot* p = sp.get();
            if (!p || p->GetState() != pass) continue;
            // Pilots of other planes remain on offer when they fit the seat; those already in the
            // shown plane are left out.
            if (m == eMode::Assign && (!p->FitsSeat(seat) || Player::GetPlayerPlaneWithPilot(p) == shown)) continue;
            out.push_back(p);
        }
    }
    if (Tutorial::ShowPilots())
        for (const auto& c : pilotsToRecruit)
            if (c && (m != eMode::Assign || c->FitsSeat(seat))) out.push_back(c.get());
    return out;
}

// Take a free fighter pilot, a seated bomber pilot, a fighter candidate and a bomber candidate,
// with only a bomber seat empty in the second plane. The seating step finds no ready pilot that
// fits and gives 2, the first candidate; the recruiting step gives 3, as no free pilot fills that
// seat.
int MenuPilots::TutorialHandCard(const std::vector<Pilot*>& listed) {
    const int step = Tutorial::GetStep();
    const PlayerPlane* second = Player::GetPlanesCount() >= 2 ? Player::GetPlayerPlane(1) : nullptr;
    const std::vector<ePilotSkill> seats = second ? second->GetPilotTypes() : std::vector<ePilotSkill>();
    // Whether the pilot fits an empty seat of the second plane (only seats no free pilot fills, when asked).
    auto fitsEmptySeat = [&](const Pilot& p, bool unfilledOnly) {
        for (size_t s = 0; s < seats.size(); ++s)
            if (second->GetPilotIndex(static_cast<int32_t>(s)) < 0 && p.FitsSeat(seats[s]) &&
                (!unfilledOnly || !Player::GetFreePilotForSeat(seats[s])))
                return true;
        return false;
    };
    int card = -1;
    if (step == static_cast<int>(eTutorial::assignPilots) && second)
        for (size_t k = 0; k < listed.size() && card < 0; ++k)
            if (listed[k] && !listed[k]->IsForRecruit() && listed[k]->GetState() == ePilotState::ready &&
                fitsEmptySeat(*listed[k], false))
                card = static_cast<int>(k);
    if (card >= 0) return card;
    // This first candidate is also the answer in other steps, and the fallback when no candidate
    // matches below.
    for (size_t k = 0; k < listed.size() && card < 0; ++k)
        if (listed[k] && listed[k]->IsForRecruit()) card = static_cast<int>(k);
    if (step == static_cast<int>(eTutorial::recruitPilots) && second)
        for (size_t k = 0; k < listed.size(); ++k)
            if (listed[k] && listed[k]->IsForRecruit() && fitsEmptySeat(*listed[k], true)) return static_cast<int>(k);
    return card;
}

void MenuPilots::Awake() {
    instance = Handle<MenuPilots>(this);
    // Both tags are only models: Rebuild clones the first and measures the card spacing from the
    // second, so neither may show up as a card.
    if (pilotTag) pilotTag->gameObject()->SetActive(false);
    if (pilotTagNext) pilotTagNext->gameObject()->SetActive(false);
    if (GameObject* b = buttonShowRecruit.get()) b->SetActive(false);
    // Kept because Rebuild places the hand relative to it; offsets from the current position would
    // add up with each rebuild.
    if (GameObject* h = recruitTutorialHand.get()) recruitTutorialHandDefaultLocation = h->transform()->localPosition();
}

// Clears the handle only if it still points here, so a screen that registered later is not lost.
void MenuPilots::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void MenuPilots::OnEnable() {
    // Coming back from the training window, only the trained pilot's card is refilled; the other
    // cards stay as they are.
    if (buttonOpenedTraining) {
        buttonOpenedTraining->Fill();
        buttonOpenedTraining = {};
    } else {
        fillPilots = true;
    }
    // The batch is replaced here, ahead of the rebuild that Update does later.
    if (Tutorial::GetStep() == 34) InitPilotsToRecruit();
    for (auto& h : hideInAssignMode)
        if (h) h->SetActive(mode != eMode::Assign);
}

void MenuPilots::Update() {
    if (!fillPilots) return;
    // Cleared first, so that several requests before one Update cost a single rebuild.
    fillPilots = false;
    Rebuild(false);
}

void MenuPilots::SetMode(eMode m) {
    mode = m;
    // Forgets the remembered card; otherwise OnEnable would refill one card of the former mode
    // instead of rebuilding the list.
    buttonOpenedTraining = {};
    fillPilots = true;
    for (auto& h : hideInAssignMode)
        if (h) h->SetActive(mode != eMode::Assign);
}

void MenuPilots::Assign() { SetMode(eMode::Assign); }
void MenuPilots::TrainMode() { SetMode(eMode::Train); }
void MenuPilots::RecruitMode() { SetMode(eMode::Recruit); }

void MenuPilots::GoBack() {
    switch (mode) {
        case eMode::Assign:
            if (GameObject* w = hangarWindow.get()) w->SetActive(true);
            gameObject()->SetActive(false);
            break;
        case eMode::Train:
            if (GameObject* w = baseWindow.get()) w->SetActive(true);
            gameObject()->SetActive(false);
            break;
        case eMode::Recruit:
            // Recruiting goes back to training on the same screen. Setting the field directly is
            // enough, as hideInAssignMode looks the same in both modes.
            mode = eMode::Train;
            Rebuild(true);
            break;
    }
}

// The card must be remembered before the screen is hidden, since OnEnable looks for it on return.
// The window's card gets its mode and pilot while the window is still to be opened.
bool MenuPilots::StartTraining(PilotInfoTag* card, const std::shared_ptr<Pilot>& pilot) {
    GameObject* w = trainWindow.get();
    if (mode != eMode::Train || !card || !pilot || !w) return false;
    if (GameObject* b = card->button.get())
        if (auto* nav = b->GetComponentInParent<ControllerSelectionWindow>()) nav->OneTimeChangeDefaultFirstSelected(b);
    buttonOpenedTraining = Handle<PilotInfoTag>(card);
    // The window's own card trains: it has no screen to hand the click on to.
    if (auto* own = w->GetComponentInChildren<PilotInfoTag>(true)) {
        own->parentWnd = {};
        own->SetMode(eMode::Train, eMode::Train);
        own->SetPilot(pilot);
    }
    w->SetActive(true);
    gameObject()->SetActive(false);
    return true;
}

// Clears batch slots only; a roster pilot is listed again as long as Player::pilots holds it.
void MenuPilots::RemovePilot(const Pilot* p) {
    for (auto& slot : pilotsToRecruit)
        if (slot.get() == p) slot = nullptr;
    Rebuild(true);
}

void MenuPilots::OnShowRecruits() {
    auto* scroll = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true);
    GameObject* c = scroll ? scroll->container.get() : nullptr;
    if (!c) return;
    // A second press goes back to the top of the list.
    const Vector3 p = c->transform()->localPosition();
    // The container moves opposite to the card: a candidate offset of -250 needs the container at
    // 250.
    const float target = -showRecruitOffsetY;
    if (std::fabs(p.y - target) < 2) {
        scroll->ScrollToTop();
        return;
    }
    c->transform()->SetLocalPosition(Vector3(p.x, target, p.z));
    scroll->UpdateScroll();
}

void MenuPilots::UpdatePilotsList(bool afterRecruit) { Rebuild(afterRecruit); }

void MenuPilots::Rebuild(bool afterRecruit) {
    (void)afterRecruit;
    // Must run before ListedPilots, which returns raw pointers into the roster and the batch;
    // replacing the batch later would leave them dangling.
    if (!HasCandidates()) InitPilotsToRecruit();
    for (auto& b : buttons)
        if (b) Object::Destroy(b->gameObject());
    buttons.clear();
    firstButtonIdex = -1;
    PilotInfoTag* t = pilotTag.get();
    if (!t) return;
    Transform* tt = t->transform();
    const Vector3 step = pilotTagNext ? pilotTagNext->transform()->localPosition() - tt->localPosition() : Vector3(0, -1, 0);
    const auto listed = ListedPilots(mode, PilotsInPlane::pilotType, PlayerPlanes::playerPlane.get());
    if (GameObject* b = buttonShowRecruit.get()) b->SetActive(false);
    showRecruitOffsetY = 0;
    int k = 0;
    for (Pilot* p : listed) {
        GameObject* copy = GameObject::Instantiate(t->gameObject(), tt->parent());
        // Numbered, so a card can be named from outside (scripted runs, the tutorial).
        copy->SetName(t->gameObject()->name() + std::to_string(k));
        copy->SetActive(true);
        copy->transform()->SetLocalPosition(tt->localPosition() + step * static_cast<float>(k));
        copy->transform()->SetLocalRotation(tt->localRotation());
        auto* card = copy->GetComponent<PilotInfoTag>();
        // The list holds raw pointers, so the owning pointer is looked up again for the card, in
        // the roster and then in the batch.
        std::shared_ptr<Pilot> shared;
        for (const auto& sp : Player::pilots)
            if (sp.get() == p) shared = sp;
        for (const auto& c : pilotsToRecruit)
            if (c.get() == p) shared = c;
        const bool candidate = p->IsForRecruit();
        card->parentWnd = Handle<MenuPilots>(this);
        card->SetMode(candidate ? eMode::Recruit : mode, mode);
        card->SetPilot(shared);
        // Zero means no candidate seen yet, so the first one sets the offset, half a step above
        // its position: with the template at 0 and a step of -100, card 3 lies at -300 and gives
        // -250.
        if (candidate && showRecruitOffsetY == 0) {
            showRecruitOffsetY = copy->transform()->localPosition().y - step.y / 2;
            if (GameObject* b = buttonShowRecruit.get()) b->SetActive(true);
        }
        if (firstButtonIdex < 0) firstButtonIdex = 0;
        buttons.emplace_back(card);
        ++k;
    }
    if (GameObject* hand = recruitTutorialHand.get())
        if (const int at = TutorialHandCard(listed); at >= 0)
            hand->transform()->SetLocalPosition(recruitTutorialHandDefaultLocation + step * static_cast<float>(at));
    if (auto* s = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true)) s->ContentsChanged();
}
