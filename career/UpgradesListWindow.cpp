/*
 * Builds the shop list once at start by copying a template row for each upgrade in order and
 * giving each copy its number through SetUpgrade. The second template, rowNext, serves to measure
 * the spacing, and both are hidden at the end.
 */
#include "career/UpgradesListWindow.h"

#include <string>

#include "career/Player.h"
#include "career/UpgradeBuyWindow.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

ZEL_REGISTER(UpgradesListWindow) {
    r.Field("row", &UpgradesListWindow::row);
    r.Field("rowNext", &UpgradesListWindow::rowNext);
}

void UpgradesListWindow::Start() {
    UpgradeBuyWindow* t = row.get();
    if (!t) return;
    Transform* tt = t->transform();
    // The offset between the two templates is the row spacing; without rowNext rows go down by one
    // unit.
    const Vector3 step = rowNext ? rowNext->transform()->localPosition() - tt->localPosition() : Vector3(0, -1, 0);
    int k = 0;
    for (int u : order) {
        if (u == 6 && !Player::basicMode) continue;
        GameObject* copy = GameObject::Instantiate(t->gameObject(), tt->parent());
        // Named by the upgrade, so a row can be found from outside (scripted runs, the tutorial).
        copy->SetName(t->gameObject()->name() + "_" + std::to_string(u));
        // k grows just for rows that are made, so a skipped crew row leaves no gap. With the
        // template at y = -1 and a step of -2, the third row lands at -5.
        copy->transform()->SetLocalPosition(tt->localPosition() + step * static_cast<float>(k++));
        copy->transform()->SetLocalRotation(tt->localRotation());
        if (auto* w = copy->GetComponent<UpgradeBuyWindow>()) w->SetUpgrade(u);
    }
    // Hidden after the loop, since the copies are taken from it while it is still in its visible
    // state.
    t->gameObject()->SetActive(false);
    if (rowNext) rowNext->gameObject()->SetActive(false);
    if (auto* s = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true)) s->ContentsChanged();
}
