#include "online/CloudSave_Game.h"

#include "core/platform/Platform.h"

bool CloudSave_Game::IsCloudEnabled() { return !Platform::testVersionWithoutSaves() && !Platform::nintendoSwitch(); }
