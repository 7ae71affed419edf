// PlaneSteering's in-flight HUD: the layout, the ammunition counters and weapon icons, the hit-point
// gauge, the UI transparency, the on-screen button colliders and the test-mode pause.
#include <string>

#include "combat/damage/Hull.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/guns/RocketBay.h"
#include "combat/projectiles/MissileManager.h"
#include "combat/projectiles/MissileTypes.h"
#include "core/config/MUI_data.h"
#include "core/devtools/TestingHelper.h"
#include "core/input/ControllerInput.h"
#include "core/platform/Platform.h"
#include "core/startup/PauseManager.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "flight/CrosshairAimRocket.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "ui/controls/MUI_backButton.h"

using namespace eng;

namespace {

// Builds and refreshes the in-flight HUD from the state of the aircraft and its weapon bays.
// SetupHud picks a layout and copies the materials it will recolour, so the originals keep their
// colours. UpdateAmmoTexts then redraws counters and buttons whenever weapons or modes change, and
// UpdatePlaneHP feeds the gauge. Transparency works on lists gathered once per layout, which have
// to be gathered again when the layout changes or when missile icons arrive late. The bomb, gun
// and back-cannon flags set by the weapon code decide which groups of objects are shown.
std::shared_ptr<Material> CopyOf(const Material* m) { return m ? Material::Copy(*m) : nullptr; }
std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& m) { return CopyOf(m.get()); }

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetListActive(const PlaneSteering::SceneObjectArray& list, bool on) {
    for (const auto& h : list.arr) SetActive(h.get(), on);
}

template <class Map>
void SetIcon(Renderer* r, const Map& map, eMissileModel m) {
    // A model without an icon leaves the renderer as it is, so the previous icon stays.
    auto it = map.find(m);
    if (r && it != map.end() && it->second) r->SetSharedMaterial(it->second);
}

bool DesktopLike() {
    // A ChromeOS device counts as a desktop while its keyboard is unfolded and as a touch device
    // when it is folded.
    return !Platform::mobile() || Platform::google_4_PC() ||
           (Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded());
}

}  // namespace

PlaneSteering::eUI PlaneSteering::ChooseLayout() {
    // A test build gets the mobile layout even on a PC, so that layout can be tried on a desktop.
    const bool pc = !Platform::test_build() &&
                    (Platform::PC() || Platform::google_4_PC() ||
                     (Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded()));
    return pc ? eUI::PC : eUI::mobile;
}

void PlaneSteering::SetupHud() {
    uiMode = ChooseLayout();
    // Switches one group on and the rest off, which also corrects whatever state the scene was
    // saved in.
    for (int i = 0; i < kLayouts; ++i) SetActive(uiModeGroups[i].get(), i == Ui());

    if (GameObject* b = bombModeButton())
        if (Renderer* r = b->GetComponent<Renderer>()) bombModeMaterial_OFFCopy = CopyOf(r->sharedMaterial());
    bombModeMaterial_ONCopy = CopyOf(bombModeMaterial_ON);
    backCannonsMaterialCopy = CopyOf(backCannonsMaterial);
    mirrorMaterialCopy = CopyOf(mirrorMaterial);
    matPlaneHPFighterCopy = CopyOf(matPlaneHPFighter);
    matPlaneHPAttackAircraftCopy = CopyOf(matPlaneHPAttackAircraft);
    matPlaneAccFighterCopy = CopyOf(matPlaneAccFighter);
    matPlaneAccAttackAircraftCopy = CopyOf(matPlaneAccAttackAircraft);
    // Must match the fighter gauge applied just below, because UpdatePlaneHP swaps materials only
    // when this flag differs from the pilot type.
    currMatPlaneHPFighter = true;
    if (Renderer* r = planeHP(); r && matPlaneHPFighterCopy) r->SetSharedMaterial(matPlaneHPFighterCopy);
    if (Renderer* r = planeAccIcon(); r && matPlaneAccFighterCopy) r->SetSharedMaterial(matPlaneAccFighterCopy);

    // The rocket counter supplies the normal text colour for the bomb counters too, just as its
    // background below supplies theirs.
    if (TextMesh* t = rocketText()) counterColorOrg = t->color();
    matCounterBkgZeroCopy = CopyOf(matCounterBkgZero);
    if (Renderer* r = rocketCounterBkg()) matCounterBkgOrgCopy = CopyOf(r->sharedMaterial());
    // Copied before UpdateRocketTypeMaterialColorNow replaces the renderer's material. The copy is
    // the source of the normal colours later on.
    if (Renderer* r = rocketTargetRenderer()) matRocketTargetOrg = CopyOf(r->sharedMaterial());
    matTargetIconColorsAimingCopy = CopyOf(matTargetIconColorsAiming);
    matTargetIconColorsZeroCopy = CopyOf(matTargetIconColorsZero);

    CollectMissileIcons();

    uiTransparencySlider = MUI_data::GetFloat(eSlider::UItransparency);
    // At 1 the HUD is fully opaque, so the object lists are not gathered until the slider is first
    // moved.
    if (uiTransparencySlider != 1) UpdateUITransparency();
    SetActive(missileViewButton(), false);
    SetActive(testModePauseButton.get(), false);
    if (DesktopLike())
        if (GameObject* m = menuButton())
            if (MUI_backButton* back = m->GetComponent<MUI_backButton>()) Object::Destroy(back);
}

// The projectile manager loads its templates where it is made; it is not made here, so the icons are
// copied once it exists (at the latest when an aircraft with weapons is taken over).
void PlaneSteering::CollectMissileIcons() {
    // Returns without setting the flag while the manager is missing, so a later call tries again.
    // UpdateAmmoTextsNow calls this on each refresh, and once the icons are copied the call costs
    // next to nothing.
    if (missileIconsCollected || !MissileManager::instance) return;
    missileIconsCollected = true;
    for (eMissileModel m : kMissileModels) {
        if (m == eMissileModel::none) continue;
        // Models without an icon get no map entry, which SetIcon and the target colouring both
        // treat as nothing to do.
        if (Material* i = MissileManager::GetIcon(m, false)) matMissileIcons[m] = Material::Copy(*i);
        if (Material* i = MissileManager::GetTargetIconMission(m, false)) matMissileTargetIcons[m] = Material::Copy(*i);
        if (Material* i = MissileManager::GetIconB(m, false)) matMissileIconsB[m] = Material::Copy(*i);
    }
    // Lists gathered earlier do not contain the new icon copies, so they are rebuilt to give the
    // icons the current alpha. If nothing was gathered yet, the first gathering will include them
    // anyway.
    if (transparencyCollected) {
        transparencyCollected = false;
        UpdateUITransparency();
    }
}

void PlaneSteering::SetUIMode(eUI mode, bool init) {
    // With init set, the layout is applied even if the mode is unchanged, which switches the
    // groups on and off again.
    if (mode == uiMode && !init) return;
    uiMode = mode;
    for (int i = 0; i < kLayouts; ++i) SetActive(uiModeGroups[i].get(), i == Ui());
    // Each layout has its own list of see-through objects, so lists from the old layout are
    // dropped and gathered again. At full opacity with nothing gathered there is nothing to redo.
    if (uiTransparencySlider != 1 || transparencyCollected) {
        transparencyTM.clear();
        transparencyMats.clear();
        transparencyRenderers.clear();
        transparencyCollected = false;
        UpdateUITransparency();
    }
    // The show and hide lists are chosen by layout, so the new layout needs its own refresh.
    UpdateAmmoTexts();
}

// ---- counters ----

void PlaneSteering::UpdateAmmoTexts() {
    // Can be called from anywhere: without a steering object or an aircraft it does nothing.
    PlaneSteering* s = instance.get();
    if (s && s->plane) s->UpdateAmmoTextsNow();
}

void PlaneSteering::UpdateAmmoTextsNow() {
    PlaneBody* p = plane.get();
    const int u = Ui();
    CollectMissileIcons();
    // The bomb-mode list is shown first here but hidden last, at the end of this method. Outside
    // bomb mode the weapon checks below can still hide single buttons, and in bomb mode the list
    // has the final word over them.
    if (!bomb) SetListActive(hideInBombModes[u], true);

    Cannon20mm* c = cannon20mm.get();
    if (TextMesh* t = cannon20mmText()) {
        // The 20 mm counter disappears when empty, unlike the rocket and bomb counters, which show
        // 0 in their own colours.
        const bool show = c && c->HasAmmo();
        t->gameObject()->SetActive(show);
        if (show) t->SetText(std::to_string(c->ammo));
    }

    // Shared by the rocket and bomb counters. A count of 0 or less switches both text and
    // background to the empty look, and a higher count switches them back.
    auto counter = [&](TextMesh* t, Renderer* bkg, int n) {
        if (t) {
            t->SetText(std::to_string(n));
            t->SetColor(n <= 0 ? colorTextCounterZero : counterColorOrg);
        }
        if (bkg) {
            const auto& m = n <= 0 ? matCounterBkgZeroCopy : matCounterBkgOrgCopy;
            if (m) bkg->SetSharedMaterial(m);
        }
    };

    RocketBay* rb = rocketBay.get();
    // Visibility depends on whether the bay was armed, not on the rockets left, so the button is
    // not hidden merely because the count is 0. Bomb mode hides it in any case.
    if (!rb || !rb->WasArmedWithRockets() || bomb) {
        SetActive(rocketButton(), false);
    } else {
        SetActive(rocketButton(), true);
        counter(rocketText(), rocketCounterBkg(), rb->GetRocketsCount());
        SetIcon(rocketTypeRenderer(), matMissileIcons, rb->rocketModel);
        UpdateRocketTypeMaterialColorNow();
    }

    BombBay* bb = bombBay.get();
    if (!bb || !bb->WasArmedWithBombs()) {
        SetActive(bombButton(), false);
        SetActive(bombButton2(), false);
        SetActive(bombModeButton(), false);
        SetListActive(showInBombModes[u], false);
    } else {
        SetActive(bombButton(), true);
        SetActive(bombButton2(), true);
        counter(bombText(), bombCounterBkg(), bb->bombs);
        counter(bombText2(), bombCounter2Bkg(), bb->bombs);
        SetIcon(bombTypeRenderer(), matMissileIcons, bb->bombModel);
        SetActive(bombModeButton(), true);
        if (GameObject* b = bombModeButton())
            if (Renderer* r = b->GetComponent<Renderer>()) {
                // The button's material doubles as the mode indicator, which is why SetBombMode
                // refreshes the HUD after changing the flag.
                const auto& m = bomb ? bombModeMaterial_ONCopy : bombModeMaterial_OFFCopy;
                if (m) r->SetSharedMaterial(m);
            }
        SetIcon(bombSwitchRenderer(), matMissileIconsB, bb->bombModel);
        SetListActive(showInBombModes[u], bomb);
    }

    // This method only hides the back-cannon groups. Showing them is left to SetBackCannonsLists,
    // which knows whether the gun or the mirror version applies.
    if (!backCannonsMode) {
        SetListActive(showInGunBackCannonsModes[u], false);
        SetListActive(showInMirrorBackCannonsModes[u], false);
    }
    if (GameObject* b = backCannonsButton())
        if (Renderer* r = b->GetComponent<Renderer>()) {
            // Without back cannons the same button becomes a rear-view mirror and gets the
            // matching material.
            const auto& m = haveBackCannons ? backCannonsMaterialCopy : mirrorMaterialCopy;
            if (m) r->SetSharedMaterial(m);
        }
    SetActive(kamikazeButton(), p->kamikaze);
    SetActive(gunButton(), p->HasCannon());
    if (bomb) SetListActive(hideInBombModes[u], false);
}

void PlaneSteering::UpdateRocketTypeMaterialColor() {
    if (PlaneSteering* s = instance.get()) s->UpdateRocketTypeMaterialColorNow();
}

void PlaneSteering::UpdateRocketTypeMaterialColorNow() {
    RocketBay* rb = rocketBay.get();
    if (!rb || !rb->WasArmedWithRockets()) return;
    // An empty bay comes first, so the empty colours win even while a target is locked. Next comes
    // the locked look, then the normal one.
    const Material* src = rb->GetRocketsCount() <= 0 ? matTargetIconColorsZeroCopy.get()
                          : CrosshairAimRocket::aimTarget ? matTargetIconColorsAimingCopy.get()
                                                          : matRocketTargetOrg.get();
    auto it = matMissileTargetIcons.find(rb->rocketModel);
    if (it == matMissileTargetIcons.end() || !it->second || !src) return;
    // Colours are written into the copy that belongs to this rocket model, so the icon keeps its
    // shape and takes on just the state's colours.
    for (const char* name : {"_Color", "_ColorLayerR", "_ColorLayerG", "_ColorLayerB"})
        it->second->SetColor(name, src->GetColor(name));
    if (Renderer* r = rocketTargetRenderer()) r->SetSharedMaterial(it->second);
}

void PlaneSteering::UpdatePlaneHP() {
    PlaneBody* p = plane.get();
    Hull* h = hull.get();
    if (!p || !h) return;
    // The first entry of the pilot types decides. An empty list counts as attack aircraft.
    const bool fighter = !p->pilotType.empty() && p->pilotType[0] == ePilotSkill::fighterPilot;
    Renderer* gauge = planeHP();
    // Materials are swapped only on a change of type, while the damage value below is written on
    // each call.
    if (fighter != currMatPlaneHPFighter) {
        currMatPlaneHPFighter = fighter;
        const auto& g = fighter ? matPlaneHPFighterCopy : matPlaneHPAttackAircraftCopy;
        if (gauge && g) gauge->SetSharedMaterial(g);
        const auto& i = fighter ? matPlaneAccFighterCopy : matPlaneAccAttackAircraftCopy;
        if (Renderer* icon = planeAccIcon(); icon && i) icon->SetSharedMaterial(i);
    }
    if (gauge)
        if (Material* m = gauge->sharedMaterial()) m->SetFloat("_progress", h->GetDamage());
}

// ---- transparency ----

void PlaneSteering::UpdateUITransparency() {
    // Gathering walks through the children of every listed object, so it is done once and the
    // lists are reused until something resets the flag.
    if (!transparencyCollected) {
        transparencyCollected = true;
        transparencyTM.clear();
        transparencyMats.clear();
        transparencyRenderers.clear();
        for (const auto& h : setUITransparencies[Ui()].arr) {
            GameObject* go = h.get();
            if (!go) continue;
            for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) {
                // Text is faded through its own colour and kept out of the material list, so each
                // object is handled in one way.
                if (TextMesh* t = r->gameObject()->GetComponent<TextMesh>()) {
                    transparencyTM.emplace_back(t);
                } else if (Material* m = r->material(); m && m->HasProperty("_Color")) {
                    // These two lists grow together: entry i of the renderers owns entry i of the
                    // materials. Nothing else may be added to the materials before this loop has
                    // ended.
                    transparencyMats.push_back(m);
                    transparencyRenderers.emplace_back(r);
                }
            }
        }
        // Copies not on screen at the moment are included too. Otherwise a gauge or button would
        // jump to the wrong opacity when its material is swapped in.
        for (const auto* m : {&backCannonsMaterialCopy, &mirrorMaterialCopy, &bombModeMaterial_ONCopy,
                              &bombModeMaterial_OFFCopy, &matPlaneHPFighterCopy, &matPlaneHPAttackAircraftCopy,
                              &matPlaneAccFighterCopy, &matPlaneAccAttackAircraftCopy})
            if (*m) transparencyMats.push_back(m->get());
        for (const auto* map : {&matMissileIcons, &matMissileTargetIcons, &matMissileIconsB})
            for (const auto& [k, m] : *map)
                if (m) transparencyMats.push_back(m.get());
        for (const auto* m : {&matTargetIconColorsAimingCopy, &matTargetIconColorsZeroCopy, &matCounterBkgZeroCopy,
                              &matCounterBkgOrgCopy, &matRocketTargetOrg})
            if (*m) transparencyMats.push_back(m->get());
    }
    const float s = MUI_data::GetFloat(eSlider::UItransparency);
    uiTransparencySlider = s;
    // Keeps the HUD from vanishing: a slider value of 0 gives an alpha of 0.2, 0.5 gives 0.6, and
    // 1 gives 1.
    const float a = 0.2f + 0.8f * s;
    for (const auto& h : transparencyTM)
        if (TextMesh* t = h.get()) {
            Color c = t->color();
            c.a = a;
            t->SetColor(c);
        }
    // The counters write these two stored colours on each refresh, so without this the next
    // ammunition change would bring back the old alpha.
    counterColorOrg.a = a;
    colorTextCounterZero.a = a;
    // A renderer's own material lives with its renderer: skip those whose renderer is gone.
    const size_t owned = transparencyRenderers.size();
    // With 12 gathered renderers, entries 0 to 11 are checked against their renderer. Entries from
    // 12 on are copies held by this object and need no such check.
    for (size_t i = 0; i < transparencyMats.size(); ++i) {
        if (i < owned && !transparencyRenderers[i]) continue;
        Material* m = transparencyMats[i];
        Color c = m->color();
        c.a = a;
        m->SetColor(c);
    }
}

// ---- colliders, hints, test pause ----

void PlaneSteering::UpdateEnabledInGameColliders() {
    const bool mouseDevice = DesktopLike() || Platform::editor();
    // When the mouse flies the aircraft its clicks are meant for the guns, so the on-screen
    // buttons stop catching them. On touch devices the colliders stay on.
    inGameButtonsCollidersEnabled = !(mouseDevice && ControllerInput::HaveAttachedMouseWithMappedFlySteering());
    for (const auto& h : inGameButtonsColliders)
        if (Collider* c = h.get()) c->SetEnabled(inGameButtonsCollidersEnabled);
}

void PlaneSteering::AfterControlsSetupClosed() {
    // Both steps depend on whether the mouse is mapped to steering, which the controls setup may
    // just have changed.
    UpdateLockedMouse();
    UpdateEnabledInGameColliders();
}

bool PlaneSteering::CanShowControlsHelpers() const {
    // On a tilt device the hints are shown only once the player has actually steered with a
    // controller.
    if (Platform::haveAccelerometer() && !Platform::editor()) return inputFromController;
    return !Platform::test_build();
}

void PlaneSteering::OnTestModePause() {
    PauseManager::SetTimeScale(Time::timeScale() == 0 ? 1 : 0);
    // Reads the scale again after the toggle, so the camera offset is on while paused and off
    // while running.
    if (TestingHelper* th = TestingHelper::instance.get()) th->SetEditCameraOffset(Time::timeScale() == 0);
}
