/*
 * The three hooks compare executeOn with their own moment, so just one of them starts Move, which
 * does the waiting, moving and deleting.
 */
#include "core/motion/ChangeParentPosition.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

ZEL_REGISTER(ChangeParentPosition) {
    r.Field("parentObject", &ChangeParentPosition::parentObject);
    r.Field("delay", &ChangeParentPosition::delay);
    r.Field("executeOn", &ChangeParentPosition::executeOn);
}

void ChangeParentPosition::Awake() {
    if (executeOn == ExecuteOn::AtCreation) StartRoutine(Move());
}

void ChangeParentPosition::Start() {
    if (executeOn == ExecuteOn::AtStart) StartRoutine(Move());
}

void ChangeParentPosition::OnEnable() {
    if (executeOn == ExecuteOn::EveryEnable) StartRoutine(Move());
}

eng::Routine ChangeParentPosition::Move() {
    if (delay > 0) co_await eng::WaitForSeconds(delay);
    // Resolved after the delay, as is the position below, so what counts is where things stand
    // then.
    eng::GameObject* target = parentObject.get();
    eng::Transform* moved = target ? target->transform() : transform()->parent();
    // Without parentObject and without a parent nothing moves, but a one-shot object is still
    // deleted.
    if (moved) moved->SetPosition(transform()->position());
    if (executeOn != ExecuteOn::EveryEnable) eng::Object::Destroy(gameObject());
}
