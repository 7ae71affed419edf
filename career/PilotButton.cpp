/*
 * Shows a seat either by the skill it needs or by the portrait of the pilot in it, and passes a
 * clicked seat on through the static fields of PilotsInPlane.
 */
#include "career/PilotButton.h"

#include "career/PilotsInPlane.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(PilotButton) {
    r.Field("icon", &PilotButton::icon);
    r.Field("hand", &PilotButton::hand);
    r.Field("typeMaterial", &PilotButton::typeMaterial);
    r.Field("typeMaterialNoPilot", &PilotButton::typeMaterialNoPilot);
    r.Field("seat", &PilotButton::seat);
    r.Field("pilotType", &PilotButton::pilotType);
    r.Message("Click", &PilotButton::Click);
}

void PilotButton::SetType(int skill, bool filled) {
    const auto& list = filled ? typeMaterial : typeMaterialNoPilot;
    // An index outside the list leaves the icon's material as it was, while pilotType below still
    // takes the value.
    if (Renderer* r = icon.get(); r && skill >= 0 && skill < static_cast<int>(list.size()))
        r->SetSharedMaterial(list[static_cast<size_t>(skill)]);
    pilotType = skill;
    if (GameObject* h = hand.get()) h->SetActive(true);
}

void PilotButton::SetMaterial(const std::shared_ptr<Material>& portrait) {
    if (Renderer* r = GetComponent<Renderer>()) r->SetSharedMaterial(portrait);
    if (GameObject* h = hand.get()) h->SetActive(false);
}

void PilotButton::Click() {
    PilotsInPlane::seat = seat;
    // PilotsInPlane::RebuildLater reads this and resets it to -1, so the next rebuilt row selects
    // the clicked seat once.
    PilotsInPlane::selectSeatAfterFill = seat;
    PilotsInPlane::pilotType = pilotType;
}
