// An editor tool for saving a camera's picture as an asset; does nothing in the game.
#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class SaveTextureAsset : public eng::Component {
    ZEL_COMPONENT(SaveTextureAsset, eng::Component)
public:
    eng::Handle<eng::Camera> cam;
    void SavePlaneAsset() {}
};
