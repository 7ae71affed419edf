/*
 * Shows one aircraft's name, hull bar, status and order buttons, and passes presses on to its AI
 * pilot. SetPlane binds the tag to an aircraft and its pilot, fills in the name and bar, then
 * calls UpdateColors. UpdateColors picks one state (kamikaze, reloading, heading home, on the way
 * or present) and switches the button slots to match. PressButton changes the pilot's orders and
 * calls UpdateColors again, so the slots show the new settings.
 */
#include "flight/hud/PlaneTag.h"

#include "career/Player.h"
#include "career/ePilotSkill.h"
#include "combat/damage/Hull.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/guns/RocketBay.h"
#include "core/audio/Radio.h"
#include "core/localization/Trl.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/AIPilot.h"
#include "menus/Tutorial.h"

using namespace eng;

ZEL_REGISTER(PlaneTag) {
    r.Field("tn", &PlaneTag::tn);
    r.Field("ts", &PlaneTag::ts);
    r.Field("buttons", &PlaneTag::buttons);
    r.Field("hp", &PlaneTag::hp);
    r.Field("portrait", &PlaneTag::portrait);
    r.Field("selector", &PlaneTag::selector);
    r.Field("colorPlaneIconActive", &PlaneTag::colorPlaneIconActive);
    r.Field("colorPlaneIconOther", &PlaneTag::colorPlaneIconOther);
    r.Field("colorPlaneNameActive", &PlaneTag::colorPlaneNameActive);
    r.Field("colorPlaneNameOther", &PlaneTag::colorPlaneNameOther);
    r.Field("colorCommandOn", &PlaneTag::colorCommandOn);
    r.Field("colorCommandOff", &PlaneTag::colorCommandOff);
    r.Message("SetPlane", &PlaneTag::SetPlane);
    r.Message("PressButton", &PlaneTag::PressButton);
}

namespace {
// Beyond this from the world origin a wingman is still on its way to the mission.
constexpr float kMissionRadius = 5250;
}  // namespace

// Null for an index outside the list as well as for an empty slot, so a tag with fewer buttons
// ignores the rest.
GameObject* PlaneTag::Slot(int i) const {
    return i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(i)].get() : nullptr;
}

void PlaneTag::SlotOn(int i, bool on) const {
    if (GameObject* s = Slot(i)) s->SetActive(on);
}

void PlaneTag::SlotColor(int i, const Color& c) const {
    GameObject* s = Slot(i);
    if (Renderer* r = s ? s->GetComponentInChildren<Renderer>(true) : nullptr) r->material()->SetColor("_Color", c);
}

void PlaneTag::SetState(const std::string& s) const {
    if (TextMesh* t = ts.get()) t->SetText(s);
}

// Slot 4 stays on so the aircraft can still be selected while busy. Slots 5, 7 and above are not
// touched and keep their earlier state.
void PlaneTag::BusySlots() const {
    for (int i = 0; i <= 4; ++i) SlotOn(i, false);
    SlotOn(6, false);
    SlotOn(4, true);
}

void PlaneTag::SetPlane(PlaneBody* pb) {
    planeBody = Handle<PlaneBody>(pb);
    if (!pb) return;
    // Taken at binding time; UpdateColors follows this flag and does not ask again.
    isPlayer = pb == PlaneSteering::GetPlane();
    if (TextMesh* t = tn.get()) {
        t->SetText(isPlayer ? pb->GetPlaneName() + " " + Trl::Get("tActivePlane") : pb->GetPlaneName());
        t->SetColor(isPlayer ? colorPlaneNameActive : colorPlaneNameOther);
    }
    SetState("");
    if (Renderer* bar = hp.get()) {
        PlaneSteering* s = PlaneSteering::instance.get();
        // An aircraft without crew gets the attack aircraft's bar, as seat 0 is read only if it
        // exists.
        const bool fighter = !pb->pilotType.empty() && pb->pilotType[0] == ePilotSkill::fighterPilot;
        // The shared material goes on before the value, since setting it afterwards would replace
        // the bar's own copy.
        if (s) {
            const auto& m = fighter ? s->matPlaneHPFighter : s->matPlaneHPAttackAircraft;
            if (m) bar->SetSharedMaterial(m);
        }
        // Each tag's bar shows its own aircraft: the value goes on the bar's own copy.
        if (Hull* h = pb->GetHull()) bar->material()->SetFloat("_progress", h->GetDamage());
    }
    // Set before UpdateColors, which reads the pilot to pick the state.
    aiPilot = Handle<AIPilot>(pb->GetAIPilot());
    UpdateColors();
    if (Transform* sel = selector.get())
        if (Renderer* r = sel->gameObject()->GetComponent<Renderer>()) r->material()->SetColor("_Color", Color(1, 1, 1, 1));
}

void PlaneTag::UpdateColors() {
    SlotColor(4, isPlayer ? colorPlaneIconActive : colorPlaneIconOther);
    if (isPlayer)
        if (Transform* sel = selector.get(); sel && Slot(4))
            sel->SetPosition(Slot(4)->transform()->position() + Vector3(0, 0, -0.2f));
    PlaneBody* pb = planeBody.get();
    // Tested before the pilot's state, so a kamikaze shows no status even on a reload flight.
    if (pb && pb->IsKamikaze()) {
        SetState("");
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
            if (i != 4 && i != 5 && i != 7) SlotOn(i, false);
        return;
    }
    AIPilot* ai = aiPilot.get();
    // Measured from the world origin, height included. Without a pilot it is 0, which leads to the
    // last branch.
    const float d = ai ? ai->transform()->position().magnitude() : 0;
    if (ai && ai->IsFlyReload()) {
        // Counts down from 60 s: a reload flight begun at game time 100 shows 30 at time 130.
        SetState(Trl::GetFormat("tFlyingToReload", static_cast<int>(ai->GetStartFlyReloadTime() - Time::time() + 60)));
        BusySlots();
    } else if (ai && ai->IsFlyHome()) {
        SetState(Trl::Get("tHeadingBase"));
        BusySlots();
    } else if (d > kMissionRadius) {
        // At 7400 from the origin this is 2150 / 1000 + 1 = 3.15, shown as 3; just past the radius
        // it shows 1, not 0.
        SetState(Trl::GetFormat("tHeadingToMission", static_cast<int>((d - kMissionRadius) / 1000 + 1)));
        BusySlots();
    } else {
        SetState(AmmoText());
        // Restores what the busy states switched off, before slots 2 and 3 are narrowed to what
        // the aircraft can do.
        for (int i = 0; i <= 4; ++i) SlotOn(i, true);
        SlotOn(2, pb && pb->WasArmedWithBombs());
        SlotOn(3, pb && !isPlayer && pb->CanReload());
        SlotOn(6, pb && !isPlayer && (Player::finishedMissions > 3 || Tutorial::IsFinished()));
        RocketBay* rb = pb ? pb->GetRocketBay() : nullptr;
        // Goes by capacity, so the button stays after the last rocket is fired.
        SlotOn(8, rb && rb->maxRockets > 0);
        if (ai) {
            SlotColor(0, ai->GetAttackPlanes() ? colorCommandOn : colorCommandOff);
            SlotColor(1, ai->GetAttackVehicles() ? colorCommandOn : colorCommandOff);
            SlotColor(2, ai->GetAttackStructures() ? colorCommandOn : colorCommandOff);
            const Color rockets = ai->GetUseRockets() ? colorCommandOn : colorCommandOff;
            // Slots 8, 9 and 10 all show the one rocket setting.
            for (int i : {8, 9, 10}) SlotColor(i, rockets);
        }
    }
}

std::string PlaneTag::AmmoText() const {
    PlaneBody* pb = planeBody.get();
    if (!pb) return "";
    std::string out;
    auto line = [&out](const std::string& s) { out += (out.empty() ? "" : "\n") + s; };
    // The cannon line stays at 0 rounds, while the rocket and bomb lines go once their count
    // reaches 0.
    if (Cannon20mm* c = pb->c20mm.get()) line(Trl::GetFormat("tShortCannon20mm", c->ammo));
    if (RocketBay* r = pb->GetRocketBay(); r && r->rockets > 0) line(Trl::GetFormat("tShortRockets", r->rockets));
    if (BombBay* b = pb->GetBombBay(); b && b->bombs > 0) line(Trl::GetFormat("tShortBombs", b->bombs));
    return out;
}

void PlaneTag::PressButton(int order) {
    AIPilot* ai = aiPilot.get();
    // A pilot failing this test takes no order at all, not even the switch of aircraft in case 4.
    if (!ai || !ai->CanBePlayedByPlayer(true)) return;
    // Done for whatever order follows, including one that changes no setting.
    ai->ResetTarget();
    PlaneBody* pb = planeBody.get();
    bool roger = false;
    switch (order) {
        case 0:
            ai->SetAttackPlanes(!ai->GetAttackPlanes());
            roger = true;
            break;
        case 1: {
            // Ships follow the vehicle setting, so one press makes the two equal even if they
            // differed before.
            const bool v = !ai->GetAttackVehicles();
            ai->SetAttackVehicles(v);
            ai->SetAttackShips(v);
            roger = true;
            break;
        }
        case 2:
            ai->SetAttackStructures(!ai->GetAttackStructures());
            roger = true;
            break;
        case 3:
            // Asked again because the order can arrive as a message, without slot 3 being shown.
            if (pb && pb->CanReload()) ai->FlyReload();
            break;
        case 4:
            if (PlaneSteering* s = PlaneSteering::instance.get(); s && pb) s->SetPlane(pb);
            if (GameObject* s5 = Slot(5)) s5->SendMessage("Click");
            break;
        case 5:
            ai->FlyHome();
            roger = true;
            break;
        case 6:
            ai->SetUseRockets(!ai->GetUseRockets());
            break;
        default:
            // A negative order changes no setting but still gets the radio reply; numbers above 6
            // get none.
            roger = order < 0;
            break;
    }
    if (roger) {
        Radio::ResetDelay(eRadio::roger);
        Radio::Message(eRadio::roger);
    }
    UpdateColors();
}
