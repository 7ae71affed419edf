/*
 * Fills one grid tag from a plane template and, for an owned plane, its PlayerPlane. SetPlane does
 * all the drawing and may be called again to refresh the tag. It also stores both arguments, which
 * Click later uses to choose between loading the owned plane and opening the shop. The picture is
 * fetched again only when the owned plane changes, while texts, badges and crew icons follow each
 * call that finds a PlaneBody.
 */
#include "menus/PlaneTagBase.h"

#include <string>

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "core/localization/Trl.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/PlanePicture.h"
#include "menus/PlaneShopPictures.h"
#include "ui/actions/MUI_click_Actions.h"

using namespace eng;

ZEL_REGISTER(PlaneTagBase) {
    r.Field("planeIcon", &PlaneTagBase::planeIcon);
    r.Field("planeIconMaterialFighter", &PlaneTagBase::planeIconMaterialFighter);
    r.Field("planeIconMaterialStrikePlane", &PlaneTagBase::planeIconMaterialStrikePlane);
    r.Field("iconColorShop", &PlaneTagBase::iconColorShop);
    r.Field("tn", &PlaneTagBase::tn);
    r.Field("tp", &PlaneTagBase::tp);
    r.Field("ip", &PlaneTagBase::ip);
    r.Field("statuses", &PlaneTagBase::statuses);
    r.Field("stateDefaultPlane", &PlaneTagBase::stateDefaultPlane);
    r.Field("portrait", &PlaneTagBase::portrait);
    r.Field("pilotIcons", &PlaneTagBase::pilotIcons);
    r.Field("pilotIconMaterialReady", &PlaneTagBase::pilotIconMaterialReady);
    r.Field("pilotIconMaterialMissing", &PlaneTagBase::pilotIconMaterialMissing);
    r.Field("pilotIconMaterialShop", &PlaneTagBase::pilotIconMaterialShop);
    r.Field("clickMyPlane", &PlaneTagBase::clickMyPlane);
    r.Field("clickShopPlane", &PlaneTagBase::clickShopPlane);
    r.Message("Click", &PlaneTagBase::Click);
}

namespace {
void SetText(const Handle<TextMesh>& t, const std::string& s) {
    if (!t) return;
    t->SetText(s);
    // Sent after the new string is set, so a receiver that reads the text gets the new one.
    t->gameObject()->SendMessage("TextChanged");
}
}  // namespace

int PlaneTagBase::ShownState(const PlayerPlane& pp) {
    if (pp.state == static_cast<int32_t>(ePlaneState::damaged)) return static_cast<int>(ePlaneState::damaged);
    // SetPlane compares this value with the indices of statuses, so that list must keep the order
    // of the ePlaneState values.
    return pp.HasPilots() ? pp.state : static_cast<int>(ePlaneState::noPilots);
}

int PlaneTagBase::Price(const PlaneBody* body) { return body ? body->GetPrice() : 0; }

void PlaneTagBase::SetPlane(PlayerPlane* pp, const std::shared_ptr<Template>& pref) {
    // The tag shares ownership of the plane, which requires that pp is already managed by a
    // shared_ptr.
    std::shared_ptr<PlayerPlane> owned = pp ? pp->shared_from_this() : nullptr;
    // A first call for a shop plane compares null with null, so without hasPlane_ it would look
    // unchanged and the portrait would never be fetched.
    const bool renew = !hasPlane_ || owned != playerPlane;
    hasPlane_ = true;
    playerPlane = owned;
    tmpl = pref;
    auto body = pref ? pref->Read<PlaneBody>() : nullptr;
    // Without a body the tag keeps its looks, but the plane and template are already stored, so
    // Click still works on them.
    if (!body) return;

    if (Renderer* r = planeIcon.get()) {
        // The first crew seat decides the icon; a plane with no listed crew counts as a fighter.
        const bool strike = !body->pilotType.empty() && body->pilotType[0] != ePilotSkill::fighterPilot;
        if (auto& m = strike ? planeIconMaterialStrikePlane : planeIconMaterialFighter) r->SetSharedMaterial(m);
    }
    SetText(tn, body->GetPlaneNameShort());

    if (renew) {
        planeTex = owned ? std::shared_ptr<Texture>(PlanePicture::Get(owned.get())) : std::shared_ptr<Texture>(PlaneShopPictures::Get(pref));
        if (Renderer* r = portrait.get()) {
            if (Material* m = r->material()) {
                if (planeTex) m->SetTexture("_MainTex", planeTex);
                // The colour is set even when no texture came back, so the portrait still tells
                // owned from shop planes.
                m->SetColor("_Color", owned ? Color(1, 1, 1, 1) : iconColorShop);
            }
        }
    }

    if (owned) {
        if (tp) tp->gameObject()->SetActive(false);
        if (GameObject* g = ip.get()) g->SetActive(false);
    } else {
        // Switched on again explicitly, as the same tag may have shown an owned plane before.
        if (tp) tp->gameObject()->SetActive(true);
        if (GameObject* g = ip.get()) g->SetActive(true);
        const int price = body->GetPrice();
        SetText(tp, PlayerPlanes::IsFreePlanePurchaseNow(price) ? Trl::Get("tPlanePriceFree") : std::to_string(price));
    }

    // -1 equals no index, so a shop plane hides every badge.
    const int shown = owned ? ShownState(*owned) : -1;
    for (size_t i = 0; i < statuses.size(); ++i)
        if (GameObject* g = statuses[i].get()) g->SetActive(static_cast<int>(i) == shown);
    if (GameObject* g = stateDefaultPlane.get()) g->SetActive(owned && owned->isDefaultPlane);

    for (size_t i = 0; i < pilotIcons.size(); ++i) {
        Renderer* r = pilotIcons[i].get();
        if (!r) continue;
        // With two crew seats and three icons, icons 0 and 1 are shown and icon 2 is hidden; basic
        // mode hides them all.
        const bool seat = !Player::basicMode && i < body->pilotType.size();
        r->gameObject()->SetActive(seat);
        if (!seat) continue;
        // A negative pilot index means the seat is empty; a shop plane has no crew to look up and
        // takes the shop material for each seat.
        const auto& m = !owned ? pilotIconMaterialShop
                               : owned->GetPilotAtIndex(static_cast<int>(i)) >= 0 ? pilotIconMaterialReady : pilotIconMaterialMissing;
        if (m) r->SetSharedMaterial(m);
    }
}

void PlaneTagBase::Click() {
    if (!tmpl) return;
    if (playerPlane) {
        // The shop state is reset and the plane loaded before the menu action runs, so the choice
        // is made by the time the action switches objects.
        if (PlayerPlanes* s = PlayerPlanes::instance.get()) s->ResetIsShop();
        PlayerPlanes::LoadPlane(tmpl.get());
        if (auto* a = clickMyPlane.get()) a->Click();
    } else {
        if (PlayerPlanes* s = PlayerPlanes::instance.get()) s->StartPlaneShop(tmpl.get());
        if (auto* a = clickShopPlane.get()) a->Click();
    }
}
