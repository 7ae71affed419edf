// A place for a debugger breakpoint that stops for one chosen object only.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class DbgBreakpoint : public eng::Component {
    ZEL_COMPONENT(DbgBreakpoint, eng::Component)
public:
    static inline eng::Handle<DbgBreakpoint> instance;
    /// The object to stop for (scene data).
    eng::Handle<eng::GameObject> breakpointAt;

    /// Compares go with the chosen object; set the breakpoint on the marked line.
    static void At(eng::GameObject* go);

    void Awake() override;
    void OnDestroy() override;
};
