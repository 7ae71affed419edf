// The screen size in pixels, as the UI kit's layout and the developer tools read it.
#pragma once
#include "engine/render/RenderSystem.h"

class MUI_Screen {
public:
    static int width() { return eng::RenderSystem::screenWidth(); }
    static int height() { return eng::RenderSystem::screenHeight(); }
};
