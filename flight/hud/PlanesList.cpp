/*
 * Clones one tag from a template for each live entry of PlaneSteering::planes and hands the clone
 * its aircraft through the "SetPlane" message. Start hides both placeholders and builds the first
 * set; a later OnEnable rebuilds it from scratch, so no tag state carries over between openings.
 */
#include "flight/hud/PlanesList.h"

#include <string>

#include "core/audio/Radio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

ZEL_REGISTER(PlanesList) {
    r.Field("planeTag", &PlanesList::planeTag);
    r.Field("planeTagNext", &PlanesList::planeTagNext);
}

void PlanesList::Start() {
    if (GameObject* t = planeTag.get()) t->SetActive(false);
    if (GameObject* t = planeTagNext.get()) t->SetActive(false);
    started = true;
    BuildButtons();
}

void PlanesList::OnEnable() {
    // Before Start has run this does nothing, so the first opening does not build the list twice.
    if (started) BuildButtons();
}

void PlanesList::BuildButtons() {
    for (auto& b : buttons)
        if (GameObject* go = b.get()) {
            go->SetActive(false);
            Object::Destroy(go);
        }
    const auto& planes = PlaneSteering::planes;
    // Null entries keep their slot here but take no place on screen, because k counts placed tags.
    // With the group A, null, C, the tag of C is buttons[2] yet sits one step from the template.
    buttons.assign(planes.size(), Handle<GameObject>());
    GameObject* tpl = planeTag.get();
    if (!tpl) return;
    tpl->SetActive(true);
    Transform* tt = tpl->transform();
    const Vector3 step = planeTagNext ? planeTagNext->transform()->position() - tt->position() : Vector3::zero;
    int k = 0;
    for (size_t i = 0; i < planes.size(); ++i) {
        PlaneBody* p = planes[i].get();
        if (!p) continue;
        GameObject* tag = GameObject::Instantiate(tpl, tt->position() + step * static_cast<float>(k), tt->rotation(), tt->parent());
        ++k;
        // Named by the aircraft's place in the group, so that each copy can be told from the template.
        tag->SetName(tpl->name() + std::to_string(i));
        buttons[i] = Handle<GameObject>(tag);
        tag->SendMessage("SetPlane", Handle<Component>(p));
    }
    tpl->SetActive(false);
    if (MUI_ClippedScroll* scroll = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true)) scroll->ContentsChanged();
    if (ControllerSelectionWindow* w = GetComponent<ControllerSelectionWindow>()) w->OnChangedContents();
    Radio::Message(eRadio::readyForOrders);
}
