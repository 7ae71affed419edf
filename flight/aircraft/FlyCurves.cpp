/*
 * Serves one shared yaw curve through a static lookup that places the template when no instance
 * exists, while Awake and OnDestroy keep the shared handle pointing at a single live component.
 */
#include "flight/aircraft/FlyCurves.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"

ZEL_REGISTER(FlyCurves) { r.Field("turnFromSinAoA", &FlyCurves::turnFromSinAoA); }

float FlyCurves::GetTurnFromSinAoA(float y) {
    // A helicopter may fly in a scene that brought no curve: the built-in one is placed once.
    static bool missing = false;
    if (!instance && !missing) {
        if (auto t = eng::Template::Load(kTemplate)) t->Instantiate();
        else missing = true;
    }
    FlyCurves* f = instance.get();
    return f ? f->turnFromSinAoA.Evaluate(y) : 0.0f;
}

void FlyCurves::Awake() {
    if (FlyCurves* other = instance.get(); other && other != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    instance = eng::Handle<FlyCurves>(this);
    eng::GameObject::DontDestroyOnLoad(gameObject());
}

void FlyCurves::OnDestroy() {
    // A discarded duplicate passes here too; the comparison stops it from emptying the kept
    // instance's handle.
    if (instance.get() == this) instance = {};
}
