/*
 * Exercises the static Device calls for the command line, locale, install id, web links, clipboard
 * and quit flag. Their state outlives a test, so the environment variables, the URL opener and the
 * quit flag are put back by the test that changes them. The id test works through the data folder,
 * whose root decides which stored id is read. Where an error is expected, a LogCapture is opened
 * before the call that logs it.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "support/TempDataFolder.h"

namespace {

using eng::Device;
using eng::SystemLanguage;

TEST(DeviceTest, CommandLineAndDeviceType) {
    const char* argv[] = {"/usr/bin/zelvanith", "-vSyncCount", "0", ""};
    // The count includes the trailing empty string, which must come back as an argument of its
    // own.
    Device::SetCommandLine(4, argv);
    EXPECT_EQ(Device::CommandLineArgs(), (std::vector<std::string>{"/usr/bin/zelvanith", "-vSyncCount", "0", ""}));
    EXPECT_EQ(Device::GetDeviceType(), eng::DeviceType::Desktop);
    EXPECT_STREQ(Device::DeviceTypeName(), "Desktop");
}

TEST(DeviceTest, SystemLanguageFromTheLocale) {
    struct Case { const char* locale; SystemLanguage language; };
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German}, {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"uk_UA", SystemLanguage::Ukrainian}, {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian}, {"th_TH", SystemLanguage::Thai}, {"en_GB", SystemLanguage::English},
        {"C", SystemLanguage::Unknown}, {"POSIX", SystemLanguage::Unknown}, {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown}, {"fr", SystemLanguage::French},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.language) << c.locale;
    EXPECT_STREQ(Device::SystemLanguageName(SystemLanguage::German), "German");
    EXPECT_STREQ(Device::SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    // Pins the number as well as the name, so inserting an enumerator ahead of this one breaks the
    // test.
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);

    std::string saved[3];
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(vars[i]);
        // Unset and set-but-empty both become an empty string here, and the restoring loop unsets
        // the variable in either case.
        saved[i] = v ? v : "";
        unsetenv(vars[i]);
    }
    setenv("LANG", "tr_TR.UTF-8", 1);
    EXPECT_EQ(Device::SystemLocale(), "tr_TR.UTF-8");
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Turkish);
    setenv("LC_ALL", "ja_JP.UTF-8", 1);  // wins over LANG
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Japanese);
    for (int i = 0; i < 3; ++i) {
        if (saved[i].empty()) unsetenv(vars[i]);
        else setenv(vars[i], saved[i].c_str(), 1);
    }
}

TEST(DeviceTest, UniqueIdIsMadeOnceAndKept) {
    zeltest::TempDataFolder folder;
    std::string id = Device::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(eng::DataFolder::ReadText("device-id").value_or(""), id);

    zeltest::TempDataFolder other;  // another install gets another id
    std::string second = Device::UniqueId();
    EXPECT_NE(second, id);
    // The second folder is still the root, so this overwrites its id and leaves the first folder's
    // file alone.
    ASSERT_TRUE(eng::DataFolder::WriteText("device-id", "../../not-an-id"));
    eng::DataFolder::SetRoot(folder.path());
    EXPECT_EQ(Device::UniqueId(), id);  // read back from the first folder
    eng::DataFolder::SetRoot(other.path());
    eng::LogCapture cap;
    std::string replaced = Device::UniqueId();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_TRUE(cap.ContainsError("device id is not valid"));
}

TEST(DeviceTest, OpensOnlyWebLinks) {
    std::vector<std::string> opened;
    // The lambda refers to the local list, so the opener has to be taken out again before the test
    // returns.
    Device::SetUrlOpenerForTests([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (std::string good : {"https://example.test/page?a=1", "http://127.0.0.1:8080/", "HTTPS://EXAMPLE.TEST"})
        EXPECT_TRUE(Device::OpenUrl(good)) << good;
    // Covers other schemes, a missing host, a space or newline inside the link, and text with no
    // scheme.
    for (std::string bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.test/", "https://", "https:///x",
                            "https://example.test/a b", "https://example.test/\n--x", "mailto:a@b.c", "", "example.test"}) {
        eng::LogCapture cap;
        EXPECT_FALSE(Device::OpenUrl(bad)) << bad;
        EXPECT_TRUE(cap.ContainsError("only http and https")) << bad;
    }
    // Three matches the number of good links, so no rejected link reached the opener.
    EXPECT_EQ(opened.size(), 3u);
    Device::SetUrlOpenerForTests(nullptr);
}

TEST(DeviceTest, ClipboardAndQuit) {
    // Without SDL video, reading gives an empty string and writing reports false, so the checks
    // below depend on video being down.
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    EXPECT_EQ(Device::ClipboardText(), "");
    EXPECT_FALSE(Device::SetClipboardText("x"));

    Device::ResetQuitForTests();
    EXPECT_FALSE(Device::QuitRequested());
    Device::RequestQuit();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ResetQuitForTests();
}

}  // namespace
