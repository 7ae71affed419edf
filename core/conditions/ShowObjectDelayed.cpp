#include "core/conditions/ShowObjectDelayed.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(ShowObjectDelayed) {
    r.Field("delayInSeconds", &ShowObjectDelayed::delayInSeconds);
    r.Field("objectToShow", &ShowObjectDelayed::objectToShow);
}

void ShowObjectDelayed::Start() { StartRoutine(Show()); }

eng::Routine ShowObjectDelayed::Show() {
    co_await eng::WaitForSeconds(static_cast<float>(delayInSeconds));
    for (auto& h : objectToShow)
        if (eng::GameObject* go = h.get()) go->SetActive(true);
}
