// The damage smoke of an aircraft, on a child object at an engine or wing side: a first stage when
// damaged, a second when dying, and a detach that leaves the smoke in the world when the aircraft goes.
#pragma once
#include "engine/scene/Component.h"

class FX_Effect;

class PlaneSmoke : public eng::Component {
    ZEL_COMPONENT(PlaneSmoke, eng::Component)
public:
    /// The dying smoke uses the bomber effects.
    bool bomber = false;
    /// The detach works only while set.
    bool ready = false;
    eng::Handle<FX_Effect> fx1;
    eng::Handle<FX_Effect> fx2;

    void Smoke1();
    void Smoke2();
    /// The emitter and both effects become children of t (a wreck carries them on).
    void Attach(eng::Transform* t);
    /// Leaves the smoke where it is, hides it after 2 s and removes the emitter.
    eng::Routine Detatch();

    void Awake() override;

private:
    void Stage(eng::Handle<FX_Effect>& slot, int fxType, bool mirror);
};
