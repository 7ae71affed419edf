// The hangar's seat row: one button per seat of the shown plane, choosing the seat to fill.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class PilotButton;

class PilotsInPlane : public eng::Component {
    ZEL_COMPONENT(PilotsInPlane, eng::Component)
public:
    eng::Handle<PilotButton> icon, iconNext;
    eng::Handle<eng::GameObject> plane;
    std::vector<eng::Handle<PilotButton>> buttons;

    /// The seat being filled and the skill it needs; they stay across windows.
    static inline int seat = 0;
    static inline int selectSeatAfterFill = -1;
    static inline int pilotType = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    eng::Routine RebuildLater();
};
