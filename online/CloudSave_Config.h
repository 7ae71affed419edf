// Settings of the cloud-save kit. The server address, the game code and the digest salt come from
// configuration: resources/Settings/CloudServer.json, overridden by settings/CloudServer.json in the
// data folder. An empty address means no server is set up: then no request is ever made.
#pragma once
#include <optional>
#include <string>

class CloudSave_Config {
public:
    /// The scene with the cloud-save account screens.
    static inline const std::string cloudSaveSceneName = "CloudSave";
    static constexpr bool useEncryption = false;
    static constexpr int minPasswordLength = 4;
    static constexpr float backgroundLoginTimeout = 10;
    static constexpr float backgroundStoreTimeout = 15;
    /// Largest cloud reply taken, and the limit on one whole request.
    static constexpr size_t maxReplyBytes = 16u << 20;
    static constexpr double requestTimeoutSeconds = 30;

    struct Settings {
        /// The server's address; empty: no server is set up.
        std::string URLtoServer;
        std::string gameHashCode;
        std::string md5salt;
        /// Full path of the certificate authority trusted for the cloud requests only; empty: the system's.
        std::string caFile;
    };

    /// The settings, read once (again after Reload).
    static const Settings& Get();
    /// A server address is set.
    static bool HasServer() { return !Get().URLtoServer.empty(); }
    static void Reload();
    /// Settings given by a test; none: read from configuration again.
    static void SetForTests(std::optional<Settings> settings);

    /// The settings in a configuration text; a bad text gives none (with the reason logged).
    static std::optional<Settings> Parse(const std::string& text, const std::string& where);
};
