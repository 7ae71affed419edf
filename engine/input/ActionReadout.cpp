/*
 * Starts the input system, loads the action map if none is present, and then logs press and
 * release edges of the player's actions once per frame.
 */
#include "engine/input/ActionReadout.h"

#include "engine/base/Log.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(ActionReadout) {
    r.Field("actionsFile", &ActionReadout::actionsFile);
    r.Field("playerId", &ActionReadout::playerId);
    r.Field("toggleAction", &ActionReadout::toggleAction);
    r.Field("target", &ActionReadout::target);
}

void ActionReadout::Start() {
    InputSystem::Init();
    if (!ActionMap::loaded()) ActionMap::Load(actionsFile);
}

void ActionReadout::Update() {
    // The player is looked up anew each frame, so an id without a player just skips the frame.
    InputPlayer* p = ActionMap::GetPlayer(playerId);
    if (!p) return;
    for (const InputAction& a : ActionMap::actions()) {
        if (p->GetButtonDown(a.name)) {
            auto src = p->CurrentSource(a.name);
            Log::Info("Action " + a.name + " pressed (" + std::string(src ? ControllerTypeName(*src) : "none") + ")");
            // Inverts the target's current state, so a second press switches it back.
            if (a.name == toggleAction && target) target->SetActive(!target->activeSelf());
        } else if (p->GetButtonUp(a.name)) {
            Log::Info("Action " + a.name + " released");
        }
    }
}

}  // namespace eng
