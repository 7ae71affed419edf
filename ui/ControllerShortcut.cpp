#include "ui/ControllerShortcut.h"

#include "core/interface/SwitchInterfaceSides.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ControllerShortcut) { r.Field("forSwitchedSide", &ControllerShortcut::forSwitchedSide); }

void ControllerShortcut::UpdateText() { SetEnabled(SwitchInterfaceSides::IsCheckSwitchSides() == forSwitchedSide); }
