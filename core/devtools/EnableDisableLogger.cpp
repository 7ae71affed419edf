/*
 * Writes the object's name with each callback, so the log shows which object changed and in what
 * order.
 */
#include "core/devtools/EnableDisableLogger.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(EnableDisableLogger) {}

void EnableDisableLogger::OnEnable() { eng::Log::Info("EnableDisableLogger: OnEnable " + gameObject()->name()); }

void EnableDisableLogger::OnDisable() { eng::Log::Info("EnableDisableLogger: OnDisable " + gameObject()->name()); }
