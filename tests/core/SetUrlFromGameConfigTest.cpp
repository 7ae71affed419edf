// Handing a config value to the link button on the same object.
#include "core/config/SetUrlFromGameConfig.h"

#include <gtest/gtest.h>

#include "CoreServicesTestSupport.h"
#include "ads/GamesPromoConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace {

// Records the addresses its object is sent with "SetUrl", as the link button keeps them.
class UrlReceiver : public eng::Component {
    ZEL_COMPONENT(UrlReceiver, eng::Component)
public:
    std::vector<std::string> urls;
    void SetUrl(std::string url) { urls.push_back(std::move(url)); }
};

}  // namespace

ZEL_REGISTER(UrlReceiver) { r.Message("SetUrl", &UrlReceiver::SetUrl); }

namespace {

class SetUrlFromGameConfigTest : public zeltest::CoreServicesTest {
protected:
    void SetUp() override {
        CoreServicesTest::SetUp();
        GamesPromoConfig::GameConfig_GetConfigValue = nullptr;
        WriteResource("Localization/GameConfig.txt",
                      "ConfigVersion=1\nUrlDiscord=https://chat.example.test/zel\nurlDiscord=https://second.test\n");
    }
    void TearDown() override {
        GamesPromoConfig::GameConfig_GetConfigValue = nullptr;
        CoreServicesTest::TearDown();
    }
    static std::vector<std::string> SentFor(const std::string& key) {
        nlohmann::json node = {
            {"name", "link"},
            {"components", nlohmann::json::array({{{"type", "UrlReceiver"}}, {{"type", "SetUrlFromGameConfig"}, {"key", key}}})}};
        eng::GameObject* go = eng::TemplateLoader::Build(node, nullptr, "test");
        RunFrames(1);
        std::vector<std::string> urls = go->GetComponent<UrlReceiver>()->urls;
        eng::Object::DestroyImmediate(go);
        return urls;
    }
};

TEST_F(SetUrlFromGameConfigTest, SendsTheConfigValueOnceTheCatalogueHasItsLookup) {
    EXPECT_TRUE(SentFor("UrlDiscord").empty()) << "nothing before the catalogue is set up";
    // The catalogue's lookup is only tested for; the value is the config's own.
    GamesPromoConfig::GameConfig_GetConfigValue = [](const std::string&) { return std::string("from the lookup"); };
    struct Case {
        const char* key;
        const char* url;
    };
    const Case cases[] = {
        {"UrlDiscord", "https://chat.example.test/zel"},
        {"URLDISCORD", "https://chat.example.test/zel"},  // first match, case ignored
        {"NoSuchKey", ""},                                // an empty address: the button hides itself
    };
    for (const Case& k : cases)
        EXPECT_EQ(SentFor(k.key), std::vector<std::string>{k.url}) << k.key;
}

}  // namespace
