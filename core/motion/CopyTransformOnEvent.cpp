/*
 * Each hook tests its own flag, so one object may copy at several moments. Copy reads the source
 * as it stands then and does not follow it afterwards.
 */
#include "core/motion/CopyTransformOnEvent.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(CopyTransformOnEvent) {
    r.Field("atCreation", &CopyTransformOnEvent::atCreation);
    r.Field("atStart", &CopyTransformOnEvent::atStart);
    r.Field("whenEnabled", &CopyTransformOnEvent::whenEnabled);
    r.Field("position", &CopyTransformOnEvent::position);
    r.Field("rotation", &CopyTransformOnEvent::rotation);
    r.Field("source", &CopyTransformOnEvent::source);
}

void CopyTransformOnEvent::Awake() {
    if (atCreation) Copy();
}

void CopyTransformOnEvent::Start() {
    if (atStart) Copy();
}

void CopyTransformOnEvent::OnEnable() {
    if (whenEnabled) Copy();
}

void CopyTransformOnEvent::Copy() {
    eng::Transform* src = source.get();
    if (!src) return;
    // World values are used, so the two objects may have different parents; scale is left alone.
    if (position) transform()->SetPosition(src->position());
    if (rotation) transform()->SetRotation(src->rotation());
}
