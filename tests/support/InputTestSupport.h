// The input services as a test of controls starts them: the game's resources and a data folder of
// its own, fresh options, the input system reset with bindings kept in memory, a screen of the given
// size and no tap just before.
#pragma once
#include <memory>

#include "core/config/MUI_data.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Resources.h"
#include "engine/input/Input.h"
#include "support/TempDataFolder.h"
#include "ui/input/MUI_Input.h"

namespace zeltest {

/// Keep the returned folder for the test's length: the options live in it.
inline std::unique_ptr<TempDataFolder> StartInputServices(int width, int height) {
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    auto data = std::make_unique<TempDataFolder>();
    MUI_data::Init();
    eng::InputSystem::Init();
    eng::InputSystem::Reset();
    eng::ActionMap::SetPersistBindings(false);
    eng::Screen::SetSize(width, height);
    MUI_Input::lastMUIClickTimeUnscaled = 0;
    return data;
}

}  // namespace zeltest
