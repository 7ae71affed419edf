/*
 * Polls the flown aircraft's flare count each frame and rewrites the text and the two display
 * objects only when it changes. The buttons act on the aircraft flown at the time of the press,
 * but test the count stored by the last Update.
 */
#include "combat/flares/FlaresText.h"

#include <string>

#include "combat/flares/FlareDefenseSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneSteering.h"

ZEL_REGISTER(FlaresText) {
    r.Field("showCount", &FlaresText::showCount);
    r.Field("showZero", &FlaresText::showZero);
    r.Field("textCount", &FlaresText::textCount);
    r.Message("FlaresModeChange", &FlaresText::FlaresModeChange);
    r.Message("LaunchManualFlare", &FlaresText::LaunchManualFlare);
}

void FlaresText::Start() {
    // No real count equals -1, so the first Update writes the text even when the count is 0.
    flares = -1;
    UpdateVisibility();
}

void FlaresText::OnEnable() { UpdateVisibility(); }

void FlaresText::Update() {
    PlaneBody* p = PlaneSteering::GetPlane();
    const int32_t n = p ? p->GetFlaresCount() : 0;
    if (n == flares) return;
    flares = n;
    if (eng::TextMesh* t = textCount.get())
        t->SetText(n == FlareDefenseSystem::unlimitedAmmo ? std::string("oo") : std::to_string(n));
    UpdateVisibility();
}

void FlaresText::UpdateVisibility() {
    // The starting -1 counts as none, so showZero is visible until the first Update finds flares.
    const bool count = flares > 0;
    if (eng::GameObject* g = showCount.get()) g->SetActive(count);
    if (eng::GameObject* g = showZero.get()) g->SetActive(!count);
}

void FlaresText::FlaresModeChange() {
    if (flares == 0) return;
    if (PlaneBody* p = PlaneSteering::GetPlane()) p->SwitchAutoFlare();
}

void FlaresText::LaunchManualFlare() {
    if (flares == 0) return;
    PlaneBody* p = PlaneSteering::GetPlane();
    if (FlareDefenseSystem* f = p ? p->GetFlareSystem() : nullptr) f->LaunchFlares();
}
