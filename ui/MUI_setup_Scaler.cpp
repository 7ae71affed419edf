/*
 * Registers the scaler as a component with no scene-data fields.
 */
#include "ui/MUI_setup_Scaler.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(MUI_setup_Scaler) {}
