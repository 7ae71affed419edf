#include "ui/Fade.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Fade) {}

bool Fade::IsFadingIn() {
    const Fade* f = instance.get();
    return f && f->fadingIn;
}

float Fade::GetVal() {
    const Fade* f = instance.get();
    return f && f->shown ? f->val : 0.0f;
}

void Fade::Awake() { instance = eng::Handle<Fade>(this); }

void Fade::OnDestroy() {
    if (instance.get() == this) instance = {};
}
