/*
 * Shows or hides an object by the current language. Unless it is to be destroyed, a hidden object
 * stays active and only its colliders and renderers are disabled, so LateUpdate still runs and can
 * reverse the decision. Apply runs on enabling and once more a frame later.
 */
#include "core/conditions/ShowLanguageCondition.h"

#include "core/localization/Trl.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Ascii.h"

ZEL_REGISTER(ShowLanguageCondition) {
    r.Field("showForLanguage", &ShowLanguageCondition::showForLanguage);
    r.Field("reverseShowCondition", &ShowLanguageCondition::reverseShowCondition);
    r.Field("destroyIfNotShow", &ShowLanguageCondition::destroyIfNotShow);
}

// An empty list matches no language: the object is hidden, or shown when reverseShowCondition is
// set.
bool ShowLanguageCondition::Decide() const {
    const std::string lang = Trl::GetLanguage();
    bool match = false;
    for (const std::string& l : showForLanguage)
        if (eng::Ascii::EqualsIgnoreCase(l, lang)) match = true;
    return reverseShowCondition ? !match : match;
}

void ShowLanguageCondition::Awake() {
    if (destroyIfNotShow && !Decide()) eng::Object::Destroy(gameObject());
}

void ShowLanguageCondition::OnEnable() {
    Apply();
    // Enabled in frame 120, this holds 121: LateUpdate passes over frame 120, applies in 121 and
    // resets to 0, meaning nothing pending. The second pass also covers children added since the
    // first.
    delayedUpdate = eng::Time::frameCount() + 1;
}

void ShowLanguageCondition::LateUpdate() {
    if (delayedUpdate == 0 || eng::Time::frameCount() < delayedUpdate) return;
    delayedUpdate = 0;
    Apply();
}

void ShowLanguageCondition::Apply() {
    const bool show = Decide();
    if (!show && destroyIfNotShow) {
        eng::Object::Destroy(gameObject());
        return;
    }
    // Undoes the previous pass first. Otherwise a repeated hide would find these components
    // already disabled, leave them out of the new list, and they would never be switched on again.
    for (auto& h : switchedOff_)
        if (eng::Component* c = h.get()) c->SetEnabled(true);
    switchedOff_.clear();
    if (!show) {
        auto off = [&](eng::Component* c) {
            // A component that something else had disabled isn't recorded, so showing the object
            // later doesn't enable it by mistake.
            if (!c->enabled()) return;
            c->SetEnabled(false);
            switchedOff_.emplace_back(c);
        };
        for (auto* c : gameObject()->GetComponentsInChildren<eng::BoxCollider>(true)) off(c);
        for (auto* c : gameObject()->GetComponentsInChildren<eng::MeshCollider>(true)) off(c);
        for (auto* c : gameObject()->GetComponentsInChildren<eng::Renderer>(true)) off(c);
    }
    currEnabled = show;
}
