#include "core/conditions/ShowWhenScriptCondition.h"

#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/layout/MUI_setup_Anchor.h"

using namespace eng;

ZEL_REGISTER(ShowWhenScriptCondition) {
    r.Field("callbackObject", &ShowWhenScriptCondition::callbackObject);
    r.Field("callbackFunction", &ShowWhenScriptCondition::callbackFunction);
    r.Field("callbackParam", &ShowWhenScriptCondition::callbackParam);
    r.Field("destroyIfNotShow", &ShowWhenScriptCondition::destroyIfNotShow);
    r.Field("checkDelaySec", &ShowWhenScriptCondition::checkDelaySec);
}

void ShowWhenScriptCondition::Awake() {
    // Deleted before it is ever drawn when the condition fails.
    if (destroyIfNotShow) UpdateShow(true, false);
}

void ShowWhenScriptCondition::OnEnable() { UpdateShow(false, true); }

void ShowWhenScriptCondition::Start() { lastCheckTime = Time::time() + checkDelaySec; }

void ShowWhenScriptCondition::Update() {
    if (Time::time() - lastCheckTime > 0.2f) {
        lastCheckTime = Time::time();
        UpdateShow(false, false);
    }
}

void ShowWhenScriptCondition::UpdateShowCondition() { UpdateShow(false, false); }

bool ShowWhenScriptCondition::Condition() {
    GameObject* target = callbackObject.get();
    if (!target) return false;
    ShowWhenScriptConditionResult r;
    r.param = callbackParam;
    target->SendMessage(callbackFunction, RecordRef::Of(r), SendMessageOptions::DontRequireReceiver);
    return r.ret;
}

void ShowWhenScriptCondition::UpdateShow(bool fromCreation, bool fromEnable) {
    const bool show = Condition();
    if (!show && destroyIfNotShow) {
        eng::Object::Destroy(gameObject());
        return;
    }
    if (fromCreation) return;
    Apply(show, fromEnable);
}

void ShowWhenScriptCondition::Apply(bool show, bool fromEnable) {
    if (fromEnable)
        SwitchOnAgain();
    else if (show == currEnabled)
        return;
    currEnabled = show;
    if (show)
        SwitchOnAgain();
    else
        Hide();
}

void ShowWhenScriptCondition::Hide() {
    disabledColliders.clear();
    disabledRenderers.clear();
    // This object, then every child whose subtree has no condition of its own. Only what is on now is
    // recorded, so showing again leaves off what the scene had switched off.
    std::vector<GameObject*> stack{gameObject()};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        for (Collider* c : go->GetComponents<Collider>()) {
            if (!c->enabled()) continue;
            c->SetEnabled(false);
            disabledColliders.emplace_back(c);
        }
        for (Renderer* r : go->GetComponents<Renderer>()) {
            if (!r->enabled()) continue;
            r->SetEnabled(false);
            disabledRenderers.emplace_back(r);
        }
        Transform* t = go->transform();
        for (int i = t->childCount() - 1; i >= 0; --i) {
            GameObject* child = t->GetChild(i)->gameObject();
            if (!child->GetComponent<ShowWhenScriptCondition>()) stack.push_back(child);
        }
    }
}

void ShowWhenScriptCondition::SwitchOnAgain() {
    for (auto& h : disabledColliders)
        if (Collider* c = h.get()) c->SetEnabled(true);
    for (auto& h : disabledRenderers) {
        Renderer* r = h.get();
        if (!r) continue;
        const auto* anchor = r->gameObject()->GetComponent<MUI_setup_Anchor>();
        if (anchor && anchor->hideOnStart) continue;
        r->SetEnabled(true);
    }
    disabledColliders.clear();
    disabledRenderers.clear();
}
