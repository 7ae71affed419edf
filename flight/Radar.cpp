/*
 * Builds unit markers from one template that is loaded on first use and then shared. The new
 * marker hangs under its unit, so it moves along with it, and gets its colour, type and objective
 * flag as messages.
 */
#include "flight/Radar.h"

#include "combat/damage/Hull.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "flight/PlaneSteering.h"
#include "flight/RadarSymbol.h"

using namespace eng;

ZEL_REGISTER(Radar) { r.Field("on", &Radar::on); }

int Radar::ColorIndex(Transform* t, int party, bool isObjective) {
    if (Hull* h = t ? Hull::Get(t) : nullptr; h && PlaneSteering::IsPlayer(h)) return 0;
    // Party 2 gives entry 2, or 2 + 4 = 6 for an objective; a result outside 0 to 7 falls back to
    // entry 0.
    const int i = party + 4 * (isObjective ? 1 : 0);
    return i >= 0 && i < static_cast<int>(c.size()) ? i : 0;
}

RadarSymbol* Radar::Add(Transform* t, int party, eRadarType type, bool isObjective) {
    if (party <= 0 || radarOff) return nullptr;
    if (!template_) template_ = Template::Load("RadarSymbol");
    if (!template_) return nullptr;
    GameObject* go = template_->Instantiate(t ? t->position() : Vector3::zero, Quaternion::identity, t);
    if (!go) return nullptr;
    go->SendMessage("SetColor", c[static_cast<size_t>(ColorIndex(t, party, isObjective))]);
    go->SendMessage("SetType", static_cast<int>(type));
    go->SendMessage("SetObjective", isObjective);
    return go->GetComponent<RadarSymbol>();
}
