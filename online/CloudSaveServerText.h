// Gives a translated 3D text another key when a cloud server is set up, before it is translated: the
// cloud scene's screen says either that no server is set up or what a set-up server does here.
#pragma once
#include <string>

#include "engine/scene/Component.h"

class CloudSaveServerText : public eng::Component {
    ZEL_COMPONENT(CloudSaveServerText, eng::Component)
public:
    std::string keyWithServer;
    void Awake() override;
};
