/*
 * Shows an upgrade's level on the current plane as the opacity of an icon, and on a click passes
 * that upgrade to the buy window. The plane is shared through PlayerPlanes; OnEnable and Update
 * keep a copy of the pointer, and a different pointer is what triggers a new Print.
 */
#include "career/UpgradeButton.h"

#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "career/UpgradeBuyWindow.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "ui/navigation/ControllerSelectionWindow.h"

using namespace eng;

ZEL_REGISTER(UpgradeButton) {
    r.Field("upgrade", &UpgradeButton::upgrade);
    r.Field("icon", &UpgradeButton::icon);
    r.Field("buyWindow", &UpgradeButton::buyWindow);
    r.Message("Click", &UpgradeButton::Click);
}

void UpgradeButton::OnEnable() {
    playerPlane = PlayerPlanes::playerPlane;
    Print();
}

void UpgradeButton::Update() {
    if (playerPlane != PlayerPlanes::playerPlane) {
        playerPlane = PlayerPlanes::playerPlane;
        Print();
    }
}

void UpgradeButton::Print() {
    // Without an assigned icon, the renderer on this object is used.
    Renderer* r = icon ? icon.get() : GetComponent<Renderer>();
    if (!r || !playerPlane) return;
    if (Material* m = r->material()) {
        Color c = m->color();
        // Level 2 gives alpha 0.4, level 5 gives 1.
        c.a = static_cast<float>(playerPlane->GetUpgrade(upgrade)) * 0.2f;
        m->SetColor(c);
    }
}

void UpgradeButton::Click() {
    GameObject* model = PlayerPlanes::currentPlane.get();
    // With no plane model the body is null, which refuses the gun upgrades and lets the others
    // through.
    if (!UpgradeBuyWindow::Applies(upgrade, model ? model->GetComponent<PlaneBody>() : nullptr)) return;
    if (auto* w = gameObject()->GetComponentInParent<ControllerSelectionWindow>()) w->OneTimeChangeDefaultFirstSelected(gameObject());
    // SetUpgrade just stores the number and marks the window as ready; the window draws it when
    // its Start or OnEnable runs.
    if (UpgradeBuyWindow* b = buyWindow.get()) b->SetUpgrade(upgrade);
}
