/*
 * Rebuilds the row of seat buttons when the shown plane changes, cloning one template button for
 * each entry of the plane body's seat list. Update notices the change and starts a coroutine that
 * waits a frame, destroys the old buttons and lays out the new ones. Clicked buttons write the
 * static seat fields, which outlive the row and let a rebuilt row select the same seat.
 */
#include "career/PilotsInPlane.h"

#include <string>

#include "career/Pilot.h"
#include "career/PilotButton.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "ui/navigation/ControllerSelectionWindow.h"

using namespace eng;

ZEL_REGISTER(PilotsInPlane) {
    r.Field("icon", &PilotsInPlane::icon);
    r.Field("iconNext", &PilotsInPlane::iconNext);
}

void PilotsInPlane::Awake() {
    if (icon) icon->gameObject()->SetActive(false);
    if (iconNext) iconNext->gameObject()->SetActive(false);
}

// Forgetting the plane makes the next Update treat the shown one as new, so the row is rebuilt
// with the present pilots.
void PilotsInPlane::OnEnable() { plane = {}; }

void PilotsInPlane::Update() {
    if (plane.get() == PlayerPlanes::currentPlane.get()) return;
    plane = PlayerPlanes::currentPlane;
    if (!Player::basicMode) StartRoutine(RebuildLater());
}

Routine PilotsInPlane::RebuildLater() {
    co_await NextFrame();
    for (auto& b : buttons)
        if (b) Object::Destroy(b->gameObject());
    buttons.clear();
    GameObject* model = plane.get();
    PlaneBody* body = model ? model->GetComponent<PlaneBody>() : nullptr;
    PilotButton* t = icon.get();
    // The old buttons are gone by now, so a model without a PlaneBody leaves the row empty.
    if (!body || !t) co_return;
    Transform* tt = t->transform();
    // The gap between the two placed templates is the spacing; without the second one, it is one
    // unit along x.
    const Vector3 step = iconNext ? iconNext->transform()->localPosition() - tt->localPosition() : Vector3(1, 0, 0);
    const auto& seats = body->pilotType;
    // A single seat is centred between the templates: with them at x 0 and 2, it stands at 1.
    const Vector3 first = seats.size() == 1 ? tt->localPosition() + step * 0.5f : tt->localPosition();
    const PlayerPlane* pp = PlayerPlanes::playerPlane.get();
    for (size_t i = 0; i < seats.size(); ++i) {
        GameObject* copy = GameObject::Instantiate(t->gameObject(), tt->parent());
        // Named by the seat, so each seat can be found.
        copy->SetName(t->gameObject()->name() + std::to_string(i));
        copy->SetActive(true);
        copy->transform()->SetLocalPosition(first + step * static_cast<float>(i));
        copy->transform()->SetLocalRotation(tt->localRotation());
        auto* b = copy->GetComponent<PilotButton>();
        b->seat = static_cast<int>(i);
        Pilot* p = pp ? Player::GetPilot(pp->GetPilotID(static_cast<int>(i))) : nullptr;
        // SetType has to come first, because it shows the hand that SetMaterial then hides for an
        // occupied seat.
        b->SetType(static_cast<int>(seats[i]), p != nullptr);
        if (p) b->SetMaterial(p->GetMaterial());
        buttons.emplace_back(b);
    }
    t->gameObject()->SetActive(false);
    if (selectSeatAfterFill >= 0 && selectSeatAfterFill < static_cast<int>(buttons.size())) {
        if (auto* w = gameObject()->GetComponentInParent<ControllerSelectionWindow>())
            w->SelectObject(buttons[static_cast<size_t>(selectSeatAfterFill)]->gameObject());
        selectSeatAfterFill = -1;
    }
}
