// The cloud save's game adapter: whether this build saves to the cloud, and the game's identity.
#pragma once
#include <string>

class CloudSave_Game {
public:
    /// The game identity; a downloaded config is used only when its "GameID" equals it.
    static inline const std::string gameID = "Zelvanith3mobile";
    static inline const std::string gameVersion = "1.0.0.0";
    /// The name of the gameplay save inside the save set.
    static inline const std::string gameplaySaveName = "gameplay";
    /// False on test builds without saves and on Nintendo Switch builds.
    static bool IsCloudEnabled();
};
