#include "flight/PlaneCamera.h"

#include "combat/projectiles/Missile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(PlaneCamera) {}

bool PlaneCamera::ViewerPosition(eng::Vector3& out) {
    eng::Transform* tr = t.get();
    if (!tr) return false;
    out = tr->position();
    return true;
}

void PlaneCamera::Shake(int level) {
    if (PlaneCamera* c = instance.get(); c && level > c->shake + 1) c->shake = level;
}

bool PlaneCamera::IsMissileView() {
    PlaneCamera* c = instance.get();
    return c && c->missileView;
}

void PlaneCamera::SetMissile(Missile* m) {
    if (PlaneCamera* c = instance.get()) c->missile = eng::Handle<Missile>(m);
}

void PlaneCamera::Awake() {
    instance = eng::Handle<PlaneCamera>(this);
    t = eng::Handle<eng::Transform>(transform());
}

void PlaneCamera::OnDestroy() {
    if (instance.get() == this) instance = {};
    if (t.get() == transform()) t = {};
}
