#include "ui/navigation/ControllerSelectable.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(ControllerSelectable) {
    r.Field("disableSelection", &ControllerSelectable::disableSelection);
    r.Field("enabledIfRendererDisabled", &ControllerSelectable::enabledIfRendererDisabled);
}
