#include "core/config/MUI_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CoreServicesTestSupport.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/text/Culture.h"

namespace {

class MUI_dataTest : public zeltest::CoreServicesTest {
protected:
    void TearDown() override {
        eng::Culture::SetCurrent(eng::Culture::Invariant());
        CoreServicesTest::TearDown();
    }
    static void Store(const std::string& text) {
        eng::PlainStore::Instance().SetString("MUI_data8", text);
        eng::PlainStore::Instance().Flush();
    }
    static std::string Stored() { return eng::PlainStore::Instance().GetString("MUI_data8"); }
};

TEST_F(MUI_dataTest, DefaultsPerProfile) {
    Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
    MUI_data::Init();
    EXPECT_EQ(MUI_data::ToText(), "010000011100010101|0.8x1x0.3x0.5x0.5x1x0.3");
    Platform::ResetForTests(PlatformProfile::LinuxDesktop());
    MUI_data::InitDefaults();
    EXPECT_TRUE(MUI_data::Get(eCheck::detectControllers));  // desktops look for controllers
    EXPECT_TRUE(MUI_data::Get(eCheck::highFPS));
}

TEST_F(MUI_dataTest, LoadTable) {
    struct Case {
        const char* stored;
        std::array<bool, 3> switches012;  // first three switches after loading
        bool friendsOnRadarDefaultKept;   // switch 1 untouched
        std::array<float, 7> sliders;
    };
    const Case cases[] = {
        // 5 switch characters: switches 0-4 set, the rest keep their defaults, sliders all read.
        {"10101|0.1x0.2x0.3x0.4x0.5x0.6x0.7", {true, false, true}, false, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        // No "|": the first slider's empty piece reads 0, the others keep their defaults.
        {"111", {true, true, true}, false, {0, 1, 0.3f, 0.5f, 0.5f, 1, 0.3f}},
        // A decimal comma reads back; a piece that does not parse is 0; a slider past 1 reads as 1.
        {"0|0,25x2,5xabcx0.5", {false, true, false}, true, {0.25f, 1, 0, 0.5f, 0.5f, 1, 0.3f}},
        // Only the piece between the first and second "|" holds sliders.
        {"1|0.5x0.25|0.75x0.75", {true, true, false}, false, {0.5f, 0.25f, 0.3f, 0.5f, 0.5f, 1, 0.3f}},
        // Anything but "1" is off.
        {"2x1|", {false, false, true}, false, {0, 1, 0.3f, 0.5f, 0.5f, 1, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        MUI_data::ResetForTests();
        Store(c.stored);
        MUI_data::Load();
        EXPECT_TRUE(MUI_data::ready);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(MUI_data::Get(i), c.switches012[i]) << i;
        EXPECT_TRUE(MUI_data::Get(eCheck::showSubtitles));  // beyond the stored ones: default
        for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(MUI_data::GetFloat(i), c.sliders[i]) << i;
    }
}

TEST_F(MUI_dataTest, RoundTripInACommaCulture) {
    auto de = eng::Culture::FromName("de-DE");
    ASSERT_TRUE(de);
    eng::Culture::SetCurrent(*de);
    MUI_data::Init();
    MUI_data::SetFloat(eSlider::volumeMusic, 0.125f);
    MUI_data::Set(eCheck::autoFire, true);
    MUI_data::Save();
    EXPECT_EQ(Stored(), "010000011110010111|0,8x1x0,125x0,5x0,5x1x0,3");
    MUI_data::ResetForTests();
    EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::volumeMusic), 0);  // sliders do not initialise
    MUI_data::Load();
    EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::volumeMusic), 0.125f);
    EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::volumeInterface), 0.8f);
    EXPECT_TRUE(MUI_data::Get(eCheck::autoFire));
}

// Written under a culture whose decimal mark is neither "." nor ",": read back under any culture.
TEST_F(MUI_dataTest, RoundTripWithTheArabicDecimalMark) {
    auto ar = eng::Culture::FromName("ar-SA");
    ASSERT_TRUE(ar);
    ASSERT_EQ(ar->decimalSeparator(), "\u066B");
    eng::Culture::SetCurrent(*ar);
    MUI_data::Init();
    MUI_data::SetFloat(eSlider::volumeMusic, 0.125f);
    MUI_data::Save();
    EXPECT_EQ(Stored(), "010000011100010111|0\u066B8x1x0\u066B125x0\u066B5x0\u066B5x1x0\u066B3");
    for (const char* reading : {"ar-SA", "de-DE", "en-US"}) {
        SCOPED_TRACE(reading);
        eng::Culture::SetCurrent(*eng::Culture::FromName(reading));
        MUI_data::ResetForTests();
        MUI_data::Load();
        EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::volumeMusic), 0.125f);
        EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::volumeInterface), 0.8f);
        EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::volumeBattle), 1.0f);
    }
}

// A stored text from the field (other marks, NULs, no "|"): switches as written, sliders defaults.
TEST_F(MUI_dataTest, AStoredTextWithStrayMarksLoads) {
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/mui_data-arabic-decimal", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Store(text);
    MUI_data::Load();
    EXPECT_TRUE(MUI_data::ready);
    EXPECT_FALSE(MUI_data::Get(0));  // "+" is not "1"
    EXPECT_TRUE(MUI_data::Get(2));
    EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::volumeBattle), 1.0f);
}

// Sliders run from 0 to 1: a stored value outside, in any culture's writing, reads as the nearest end.
TEST_F(MUI_dataTest, SlidersAreReadIntoZeroToOne) {
    const struct {
        const char* stored;
        float read;
    } cases[] = {
        {"-1", 0}, {"\u061C-1", 0}, {"\u200F-0\u066B5", 0}, {"5", 1}, {"1e300", 1}, {"NaN", 0}, {"0\u066B25", 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(std::string("0|0x") + c.stored);
        MUI_data::ResetForTests();
        MUI_data::Load();
        EXPECT_FLOAT_EQ(MUI_data::GetFloat(1), c.read);
    }
}

// The regression input (its first byte chose ar-SA): what is read, written under ar-SA, reads back the same.
TEST_F(MUI_dataTest, WhatIsReadIsWrittenUnderArabicAndReadsBackTheSame) {
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/mui_data-arabic-minus", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(input[0], '0');
    eng::Culture::SetCurrent(*eng::Culture::FromName("ar-SA"));
    Store(input.substr(1));
    MUI_data::Load();
    const auto first = MUI_data::statesF;
    for (float v : first) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    MUI_data::Save();
    EXPECT_NE(Stored().find("\u066B"), std::string::npos) << "written in the culture's format: " << Stored();
    MUI_data::ResetForTests();
    MUI_data::Load();
    EXPECT_EQ(MUI_data::statesF, first);
}

TEST_F(MUI_dataTest, IndicesOutOfRangeChangeNothingAndReadOff) {
    MUI_data::Init();
    const std::string before = MUI_data::ToText();
    eng::LogCapture cap;
    for (int i : {-1, 18, 100}) {
        MUI_data::Set(i, true);
        MUI_data::Switch(i);
        EXPECT_FALSE(MUI_data::Get(i));
        MUI_data::SetFloat(i, 0.5f);
        EXPECT_EQ(MUI_data::GetFloat(i), 0.0f);
        MUI_data::SetNS(i, true);
        MUI_data::SwitchNS(i);
        EXPECT_FALSE(MUI_data::GetNS(i));
    }
    EXPECT_EQ(MUI_data::ToText(), before);
    EXPECT_GT(cap.ErrorCount(), 0);
    MUI_data::SetFloat(eSlider::volumeBattle, 1.5f);
    EXPECT_EQ(MUI_data::GetFloat(eSlider::volumeBattle), 1.0f);
    MUI_data::SetFloat(eSlider::volumeBattle, -0.2f);
    EXPECT_EQ(MUI_data::GetFloat(eSlider::volumeBattle), 0.0f);
}

TEST_F(MUI_dataTest, FirstSwitchReadInitialisesFromTheStore) {
    Store("1|0.5");
    EXPECT_TRUE(MUI_data::Get(eCheck::switchInterfaceSides));
    EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::volumeInterface), 0.5f);
    MUI_data::SwitchNS(eCheckNotSaved::freeCamera);
    EXPECT_TRUE(MUI_data::GetNS(eCheckNotSaved::freeCamera));
}

}  // namespace
