// Settings of the cloud-save kit.
#pragma once
#include <string>

class CloudSave_Config {
public:
    /// The scene with the cloud-save account screens.
    static inline const std::string cloudSaveSceneName = "CloudSave";
};
