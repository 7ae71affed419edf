/*
 * Checks how the game's settings text is parsed and searched, and which copy is used when a
 * built-in and a stored one exist. The parsing tests pass text to ReadConfigValues and hand the
 * resulting list to the lookups. The later tests write resources and stored keys first and then
 * ask GameConfig, which loads on the first question unless it was initialised before. That loaded
 * state is static, so a test that changes the sources midway has to reset it before asking again.
 */
#include "core/config/GameConfig.h"

#include <gtest/gtest.h>

#include "CoreServicesTestSupport.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

class GameConfigTest : public zeltest::CoreServicesTest {};

TEST_F(GameConfigTest, ConfigTextParsing) {
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
        const char* error;  // an error line expected, or null
    };
    // Keys and values are trimmed, and a "/" cuts the rest of the line unless an http, https or
    // ftp address starts before it: "A=mailto:x/y" leaves "mailto:x". A lone "/" at the start
    // leaves nothing to split and is an error, while blank lines and "//" lines are passed over
    // quietly. The byte order mark is a literal of its own because the "A" after it would
    // otherwise be read as part of the last hex escape.
    const Case cases[] = {
        {"BOM and CRLF", "\xEF\xBB\xBF" "A = 1\r\nB=2\r\n", {{"A", "1"}, {"B", "2"}}, nullptr},
        {"blank and comment lines", "\n   \n// note\n  // indented note\nA=1", {{"A", "1"}}, nullptr},
        {"slash cuts the rest", "A = a/b", {{"A", "a"}}, nullptr},
        {"https keeps the note", "Url = https://x.example/p // note", {{"Url", "https://x.example/p // note"}}, nullptr},
        {"http and ftp keep, any case", "U=HTTP://a/b\nF=ftp://c/d", {{"U", "HTTP://a/b"}, {"F", "ftp://c/d"}}, nullptr},
        {"not an address before the slash", "A=mailto:x/y", {{"A", "mailto:x"}}, nullptr},
        {"lone slash start", "/ A=1", {}, "GameConfig - incorrect line without = : "},
        {"no equals", "JustText", {}, "GameConfig - incorrect line without = : JustText"},
        {"first equals splits", "A = b=c", {{"A", "b=c"}}, nullptr},
        {"empty value", "A =", {{"A", ""}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture cap;
        EXPECT_EQ(GameConfig::ReadConfigValues(c.text), c.lines);
        if (c.error) {
            EXPECT_TRUE(cap.ContainsError(c.error));
        } else {
            // A case with no expected error has to parse without logging one, so a right result
            // with a stray error still fails.
            EXPECT_EQ(cap.ErrorCount(), 0);
        }
    }
}

TEST_F(GameConfigTest, LookupsFirstMatchWithoutCase) {
    // Duplicate keys stay in the list in the order of the text. A single lookup takes the first
    // match, while GetConfigValues collects them all.
    const ConfigLines list = GameConfig::ReadConfigValues(
        "Key=first\nkey=second\nInt= 42 \nBadInt=1.0\nF=1,234.5e1\nBadF=x\nOn=1\nOff=0\npre_a=1\nPRE_b=2\nother=3");
    EXPECT_EQ(GameConfig::GetConfigValue(list, "KEY"), "first");
    EXPECT_EQ(GameConfig::GetConfigValues(list, "key"), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(GameConfig::GetConfigValue(list, "missing"), "");
    EXPECT_FALSE(GameConfig::HaveConfigValue(list, "missing"));
    EXPECT_EQ(GameConfig::GetConfigValueAsInt(list, "int"), 42);
    eng::LogCapture cap;
    // A number with a decimal point is not cut down to an int: it gives 0 and an error.
    EXPECT_EQ(GameConfig::GetConfigValueAsInt(list, "BadInt"), 0);
    EXPECT_TRUE(cap.ContainsError("GetConfigValueAsInt(BadInt) - value is not int: 1.0"));
    // The comma is read as a thousands separator: "1,234.5e1" is 1234.5 times 10, which is 12345.
    EXPECT_FLOAT_EQ(GameConfig::GetConfigValueAsFloat(list, "F"), 12345.0f);
    EXPECT_EQ(GameConfig::GetConfigValueAsFloat(list, "BadF"), 0.0f);
    EXPECT_TRUE(cap.ContainsError("GetConfigValueAsFloat(BadF) - value is not float: x"));
    EXPECT_TRUE(GameConfig::GetConfigValueAsBool(list, "on"));
    EXPECT_FALSE(GameConfig::GetConfigValueAsBool(list, "off"));
    EXPECT_FALSE(GameConfig::GetConfigValueAsBool(list, "missing"));
    // The prefix matches in any case, but the keys come back as they were written. The two arrays
    // run in parallel, so a key and its value share an index.
    const TwoStringArrays pre = GameConfig::GetConfigKeysAndValuesStartingWith(list, "pre_");
    EXPECT_EQ(pre.array1, (std::vector<std::string>{"pre_a", "PRE_b"}));
    EXPECT_EQ(pre.array2, (std::vector<std::string>{"1", "2"}));
}

TEST_F(GameConfigTest, DevModeLinesWinTheLaterOneFirst) {
    Platform::dev_mode = true;
    Platform::dev_mode_contents = "A=dev1\r\nA=dev2\nB=dev";
    const ConfigLines list = GameConfig::ReadConfigValues("A=config\nC=c");
    // Development lines stand ahead of the config's own and the later of them comes first, so the
    // first match for A is "dev2", before "dev1" and "config".
    EXPECT_EQ(GameConfig::GetConfigValue(list, "A"), "dev2");
    EXPECT_EQ(GameConfig::GetConfigValue(list, "B"), "dev");
    EXPECT_EQ(GameConfig::GetConfigValue(list, "C"), "c");
    // Three development lines and two from the config: overridden lines are hidden, not removed.
    EXPECT_EQ(list.size(), 5u);
}

TEST_F(GameConfigTest, VersionNumbers) {
    struct Case {
        const char* text;
        int number;
        int16_t shortNumber;
    };
    const Case cases[] = {{"", 0, 0},          {"1.2.3.4", 1020304, 1234}, {"2.5", 2050000, 2500},
                          {" 3 ", 3000000, 3000}, {"1. 2", 1020000, 1200},  {"1.2.3.4.5", 0, 0},
                          {"40", 40000000, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameConfig::GetVersionNumber(c.text), c.number);
        EXPECT_EQ(GameConfig::GetVersionNumberShort(c.text), c.shortNumber);
    }
    eng::LogCapture cap;
    GameConfig::GetVersionNumber("1.2.3.4.5");
    GameConfig::GetVersionNumberShort("99");
    EXPECT_TRUE(cap.ContainsError("GetVersionNumber - too many parts in version (max 4): 1.2.3.4.5"));
    EXPECT_TRUE(cap.ContainsError("GetVersionNumberShort - version number too big"));
}

TEST_F(GameConfigTest, LanguageLines) {
    // A loc line holds file name, version, name and question, separated by any number of spaces.
    // The question takes all remaining words, joined by single spaces, and an underscore in the
    // name stands for a space. Each of the three middle lines breaks one rule: no question, a
    // three-letter code in the file name, and a code that is not made of letters. Such a line is
    // logged and skipped, and reading goes on with the next.
    const ConfigLines list = GameConfig::ReadConfigValues(
        "loc = locDE.txt   3 Deutsch_de  Soll   das Spiel   wechseln?\n"
        "loc = locFR.txt 2 Francais\n"
        "loc = locFRA.txt 2 Francais Question\n"
        "loc = loc1!.txt 2 Bad Question\n"
        "loc = locPL.txt 4 Polski Pytanie");
    eng::LogCapture cap;
    const auto infos = GameConfig::GetLocalizationsInfo(list);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].fileName, "locDE.txt");
    EXPECT_EQ(infos[0].languageCode, "DE");
    EXPECT_EQ(infos[0].version, "3");
    EXPECT_EQ(infos[0].name, "Deutsch de");
    EXPECT_EQ(infos[0].changeLanguageQuestion, "Soll das Spiel wechseln?");
    EXPECT_EQ(infos[1].languageCode, "PL");
    EXPECT_TRUE(cap.ContainsError("GetLocalizationsInfo - not enough params in GameConfig loc=locFR.txt 2 Francais"));
    EXPECT_TRUE(cap.ContainsError("GetLocalizationsInfo - invalid file name length in GameConfig loc=locFRA.txt"));
    EXPECT_TRUE(cap.ContainsError("invalid language code"));
    // The result is an index into infos, not a line of the config: Polish is the fifth line but
    // the second entry kept. The code matches in any case.
    EXPECT_EQ(GameConfig::FindLanguageInConfig(infos, "pl"), 1);
    // An unknown language gives "0" instead of an empty text, and HaveLanguageData takes that
    // version as not offered.
    EXPECT_EQ(GameConfig::GetLanguageVersionFromConfig(infos, "XX"), "0");
    EXPECT_EQ(GameConfig::StripExtFromLanguageFileName("locDE.txt"), "locDE");
}

TEST_F(GameConfigTest, HigherStoredVersionWinsOtherwiseBuiltInWinsAndCleansUp) {
    WriteResource("Localization/GameConfig.txt", "GameID=Zelvanith3mobile\nConfigVersion=2\nApplicationVersion=1.0\n"
                                                 "Where=built-in\nloc=locEN.txt 1 English Q\nloc=locDE.txt 1 Deutsch Q");
    auto& secure = eng::SecureStore::Instance();
    auto& plain = eng::PlainStore::Instance();
    {
        secure.SetString("GameConfig", "ConfigVersion=3\nWhere=stored");
        GameConfig::Initialize();
        EXPECT_EQ(GameConfig::GetConfigValue("Where"), "stored");
        // The stored text names no application version; the answer comes from the built-in config
        // even while the stored one is in use.
        EXPECT_EQ(GameConfig::GetApplicationVersion(), "1.0");
    }
    GameConfig::ResetForTests();
    GameConfig::SetWebFolderHost("");
    // The same version as the built-in config is not higher, so this copy loses and is deleted.
    secure.SetString("GameConfig", "ConfigVersion=2\nWhere=stored");
    // The built-in config offers German, so its downloaded text and version go together with the
    // old config, even though 5 is higher than the built-in 1. French is not offered there, so its
    // text stays.
    plain.SetString("locDE", "tA=downloaded");
    plain.SetString("locDE_ver", "5");
    plain.SetString("locFR", "tA=not built in");
    eng::LogCapture cap;
    // This first question after the reset loads the config and does the cleaning up, so the checks
    // on the stores have to come after it.
    EXPECT_EQ(GameConfig::GetConfigValue("Where"), "built-in");
    EXPECT_FALSE(secure.HasKey("GameConfig"));
    EXPECT_FALSE(plain.HasKey("locDE") || plain.HasKey("locDE_ver"));
    EXPECT_TRUE(plain.HasKey("locFR"));
    EXPECT_TRUE(cap.Contains("GameConfig: GameConfig: Deleted old downloaded GameConfig"));
    EXPECT_TRUE(cap.Contains("GameConfig: Deleted old downloaded localization locDE"));
}

TEST_F(GameConfigTest, LanguageDataFromStoreOrResourcesWithParts) {
    WriteResource("Localization/GameConfig.txt", "ConfigVersion=1\nloc=locEN.txt 1 English Q\nloc=locDE.txt 2 Deutsch Q");
    WriteResource("Localization/locEN.txt", "tA=a");
    // No loc line names this file: it is found as a second part of locEN and joined to it with a
    // line break.
    WriteResource("Localization/locEN2.txt", "tB=b");
    WriteResource("Localization/locDE.txt", "tA=de");
    EXPECT_EQ(GameConfig::GetLanguageData("EN"), "tA=a\ntB=b");
    EXPECT_EQ(GameConfig::GetLanguageDataVersion("DE"), "2");
    EXPECT_TRUE(GameConfig::HaveLanguageData("DE"));
    EXPECT_FALSE(GameConfig::HaveLanguageData("FR"));  // not offered: version "0"
    EXPECT_FALSE(GameConfig::HaveLanguageData("../x"));
    eng::PlainStore::Instance().SetString("locEN", "tA=downloaded");
    eng::PlainStore::Instance().SetString("locEN_ver", "7");
    // The downloaded text replaces only the first part; the second still comes from the resources.
    EXPECT_EQ(GameConfig::GetLanguageData("EN"), "tA=downloaded\ntB=b");
    // The version follows the text in use: 7 was stored with the download, while the config line
    // says 1.
    EXPECT_EQ(GameConfig::GetLanguageDataVersion("EN"), "7");
}

TEST_F(GameConfigTest, DownloadCallbacksRegisterAndUnregister) {
    static int calls;
    calls = 0;
    // The unary plus makes a plain function pointer, so registering and unregistering are given
    // the very same value.
    auto cb = +[] { ++calls; };
    GameConfig::RegisterConfigValuesDownloadedCallback(cb);
    GameConfig::RegisterConfigValuesDownloadedCallback(cb);
    EXPECT_EQ(GameConfig::configUpdatedEvents.size(), 2u);
    // One call removes every registration of this function, here both.
    GameConfig::UnregisterConfigValuesDownloadedCallback(cb);
    EXPECT_TRUE(GameConfig::configUpdatedEvents.empty());
}

TEST_F(GameConfigTest, WebFolderHostComesFromTheSettings) {
    GameConfig::SetWebFolderHost(std::nullopt);
    WriteResource("Settings/WebFolder.json", R"({"host": "https://files.test/"})");
    // The slash at the end is dropped, so that joining the host and the folder path gives no
    // double slash.
    EXPECT_EQ(GameConfig::WebFolderHost(), "https://files.test");
    ASSERT_TRUE(eng::DataFolder::WriteText("settings/WebFolder.json", R"({"host": "https://local.test"})"));
    // Clears the host that was just read, so the next question looks at the settings again. The
    // file in the data folder then wins over the built-in one.
    GameConfig::SetWebFolderHost(std::nullopt);
    EXPECT_EQ(GameConfig::WebFolderHost(), "https://local.test");
    auto* go = Place("GameConfig");
    RunFrames(1);
    auto* gc = go->GetComponent<GameConfig>();
    EXPECT_EQ(gc->GetServerUrl(), "https://local.test/Zelvanith/Android");
}

TEST_F(GameConfigTest, EmptyHostSkipsTheDownloadAndASecondCopyRemovesItself) {
    WriteResource("Localization/GameConfig.txt", "ConfigVersion=1");
    eng::LogCapture cap;
    auto* first = Place("GameConfig", {}, "first");
    auto* second = Place("GameConfig", {}, "second");
    // The second object destroys itself during the frames below, which would leave the raw pointer
    // dangling. The handle turns false instead and can be tested.
    eng::Handle<eng::GameObject> h(second);
    RunFrames(2);
    // A skipped download counts as finished but not as connected, so code waiting for the end of
    // the attempt does not wait forever.
    EXPECT_TRUE(GameConfig::IsConfigDownloadAttemptFinished());
    EXPECT_FALSE(GameConfig::IsCurrentConfigDownloadConnectionSucceeded());
    EXPECT_TRUE(cap.Contains("GameConfig: no web folder set"));
    EXPECT_TRUE(cap.ContainsError("GameConfig - duplicated object"));
    EXPECT_FALSE(h);
    EXPECT_EQ(GameConfig::instance.get(), first->GetComponent<GameConfig>());
}

}  // namespace
