/*
 * Builds the grid by cloning one template tag per entry of the shop list, in two columns. Start
 * arms a countdown that Update runs down, and the first build follows at its end. From then on
 * OnEnable and the BuildButtons message only refresh the existing tags. Until ready is set,
 * BuildButtons returns at once, so earlier calls have no effect.
 */
#include "menus/PlanesListBase.h"

#include <string>

#include "career/Player.h"
#include "career/PlayerPlanes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "menus/PlaneTagBase.h"
#include "menus/Tutorial.h"
#include "ui/navigation/ControllerSelectable.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

ZEL_REGISTER(PlanesListBase) {
    r.Field("planeTag", &PlanesListBase::planeTag);
    r.Field("planeTagNext", &PlanesListBase::planeTagNext);
    r.Message("BuildButtons", &PlanesListBase::BuildButtons);
}

void PlanesListBase::Start() {
    if (planeTag) planeTag->gameObject()->SetActive(false);
    if (GameObject* n = planeTagNext.get()) n->SetActive(false);
    ready = false;
    stepsToBeReady = 10;
}

void PlanesListBase::OnEnable() { BuildButtons(); }

void PlanesListBase::Update() {
    if (ready) return;
    // Counting from 10, nine updates return here and the tenth reaches 0 and builds.
    if (--stepsToBeReady > 0) return;
    // Must be set before the call below, since BuildButtons does nothing while it is false.
    ready = true;
    BuildButtons();
    if (auto* w = gameObject()->GetComponent<ControllerSelectionWindow>()) w->OnChangedContents();
}

void PlanesListBase::BuildButtons() {
    if (!ready) return;
    PlaneTagBase* t = planeTag.get();
    if (!t) return;
    GameObject* tg = t->gameObject();
    if (!built) {
        built = true;
        const int n = PlayerPlanes::GetShopPlanesCount();
        Transform* tt = t->transform();
        const Vector3 at = tt->localPosition();
        // Without the marker both offsets are 0 and all tags land on the template's position.
        const Vector3 next = planeTagNext ? planeTagNext->transform()->localPosition() : at;
        const float dx = next.x - at.x, dy = next.y - at.y;
        auto* box = tg->GetComponent<BoxCollider>();
        // The copies are not activated one by one, so the template is switched on for cloning and
        // off again at the end.
        tg->SetActive(true);
        for (int i = 0; i < n; ++i) {
            auto pref = PlayerPlanes::GetShopPlane(i);
            GameObject* copy = GameObject::Instantiate(tg, tt->parent());
            // Named by the plane, so a tag can be found by its aircraft.
            copy->SetName(tg->name() + "_" + (pref ? pref->name() : std::to_string(i)));
            // Column is i % 2 and row is i / 2: tag 5 stands one step right and two steps down
            // from the template.
            copy->transform()->SetLocalPosition(Vector3(at.x + dx * static_cast<float>(i % 2), at.y + dy * static_cast<float>(i / 2), at.z));
            copy->transform()->SetLocalRotation(tt->localRotation());
            auto* tag = copy->GetComponent<PlaneTagBase>();
            if (tag) tag->SetPlane(pref ? Player::GetPlayerPlane(pref.get()) : nullptr, pref);
            if (auto* cb = copy->GetComponent<BoxCollider>(); cb && box) {
                cb->center = box->center;
                cb->size = box->size;
            }
            if (i < 2) {
                if (auto* sel = copy->GetComponent<ControllerSelectable>()) sel->disableSelectionIfColliderVisible.clear();
            } else if (!Tutorial::ShowPlanesShop()) {
                // During the tutorial only the first two planes are offered.
                copy->SetActive(false);
            }
            // An empty entry of the shop list has no tag to show.
            if (!pref) copy->SetActive(false);
            // Hidden copies are stored too; one without a tag component leaves an empty handle,
            // which the refresh skips.
            buttons.emplace_back(tag);
        }
    } else {
        // The owned plane is looked up afresh, so a tag turns from price to state badge once its
        // plane has been bought.
        for (auto& b : buttons)
            if (PlaneTagBase* tag = b.get(); tag && tag->tmpl) tag->SetPlane(Player::GetPlayerPlane(tag->tmpl.get()), tag->tmpl);
    }
    // Told last, after tags have been added or hidden.
    if (auto* s = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true)) s->ContentsChanged();
    tg->SetActive(false);
}
