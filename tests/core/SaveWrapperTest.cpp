/*
 * Checks where SaveWrapper keeps values and when they reach the file. Without the Steam flag it
 * passes them straight to the secure store; with it, they gather in one JSON object that is stored
 * under the key "saveGame". That object is written by Save, by a timer about three seconds after
 * the first change, or by a scene load. Tests read results through StoredSave, which drops the
 * store's memory first, so a value found there has really been written. The later tests feed in
 * damaged data and expect defaults, logged errors and a preserved copy.
 */
#include "core/stores/SaveWrapper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CoreServicesTestSupport.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Base64.h"

namespace {

class SaveWrapperTest : public zeltest::CoreServicesTest {
protected:
    // The flag is set on a copy of the desktop profile before it is applied, since the profile is
    // fixed after the first read.
    void UseSteam() {
        PlatformProfile p = PlatformProfile::LinuxDesktop();
        p.steam = true;
        Platform::ResetForTests(p);
    }
    static eng::KeyValueStore& Secure() { return eng::SecureStore::Instance(); }
    // What a fresh start would read: the file, not the memory of this store.
    static std::string StoredSave() {
        // Resetting first also proves the opposite case: an empty result means that nothing has
        // been written so far.
        eng::SecureStore::ResetForTests();
        return Secure().GetString("saveGame");
    }
};

TEST_F(SaveWrapperTest, OtherBuildsGoStraightToTheSealedStore) {
    ASSERT_FALSE(SaveWrapper::IsUseWrapper());
    SaveWrapper::SetInt("Save_QL_Common_x", 7);
    SaveWrapper::SetString("name", "Ünïcode");
    EXPECT_EQ(Secure().GetInt("Save_QL_Common_x"), 7);
    SaveWrapper::Save();
    eng::SecureStore::ResetForTests();
    EXPECT_EQ(SaveWrapper::GetString("name"), "Ünïcode");
    EXPECT_EQ(SaveWrapper::GetInt("missing", 3), 3);
    EXPECT_FALSE(Secure().HasKey("saveGame"));
}

TEST_F(SaveWrapperTest, OneObjectPathKeepsTextsAsBase64AndReadsBackAtOnce) {
    UseSteam();
    SaveWrapper::SetString("Save_QL_0", "gold=5|Ä");
    SaveWrapper::SetFloat("f", 0.8f);
    SaveWrapper::SetInt("i", -4);
    EXPECT_EQ(SaveWrapper::GetString("Save_QL_0"), "gold=5|Ä");
    // Base64 keeps the separator and the non-ASCII letter out of the JSON text.
    EXPECT_EQ((*SaveWrapper::jsonSave)["Save_QL_0"], eng::Base64::Encode("gold=5|Ä"));
    EXPECT_FLOAT_EQ(SaveWrapper::GetFloat("f"), 0.8f);
    EXPECT_EQ(SaveWrapper::GetInt("i"), -4);
    EXPECT_TRUE(SaveWrapper::HasKey("i"));
    SaveWrapper::DeleteKey("i");
    EXPECT_FALSE(SaveWrapper::HasKey("i"));
    SaveWrapper::Save();
    // A plain widening of 0.8f to double would print as 0.800000011920929, so the short 0.8 is
    // part of the expected format.
    EXPECT_EQ(StoredSave(), R"({"Save_QL_0":")" + eng::Base64::Encode("gold=5|Ä") + R"(","f":0.8})");
}

TEST_F(SaveWrapperTest, TenSetsWriteOnceAboutThreeSecondsAfterTheFirst) {
    UseSteam();
    // The timed write needs a component in the scene; the static calls alone only mark the change.
    Place("SaveWrapper");
    for (int i = 0; i < 10; ++i) {
        SaveWrapper::SetInt("k", i);
        RunFrames(6);  // ten sets within one second
    }
    RunFrames(60 * 2 - 6);  // 2.9 s after the first set
    EXPECT_TRUE(StoredSave().empty());
    // Now 3.2 s after the first set. Had each set restarted the wait, the last one at 0.9 s would
    // have pushed the write to 3.9 s and this check would fail.
    RunFrames(18);
    EXPECT_EQ(StoredSave(), R"({"k":9})");
    EXPECT_FALSE(SaveWrapper::saveChanged);
    EXPECT_EQ(SaveWrapper::saveChangedTime, 0);
}

TEST_F(SaveWrapperTest, PauseHoldsTheTimedWriteButASceneLoadWrites) {
    UseSteam();
    Place("SaveWrapper");
    SaveWrapper::SetInt("k", 1);
    RunFrames(2);
    // The wait runs on scaled time, so the five seconds of frames below do not advance it.
    eng::Time::SetTimeScale(0);
    RunFrames(60 * 5);
    EXPECT_TRUE(StoredSave().empty());
    eng::Resources::SetRoot(ZEL_SOURCE_DIR "/tests/fixtures/resources");
    eng::SceneManager::LoadScene("test_scene_a");
    RunFrames(1);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "test_scene_a");
    EXPECT_EQ(StoredSave(), R"({"k":1})");
    EXPECT_EQ(eng::GameObject::FindObjectsOfType<SaveWrapper>().size(), 1u);  // kept alive
}

TEST_F(SaveWrapperTest, UnreadableSaveIsKeptAsideNotOverwritten) {
    UseSteam();
    Secure().SetString("saveGame", "{\"Save_QL_0\": \"trunc");
    // Puts the damaged text in the file, so that it survives the store reset further down.
    Secure().Flush();
    eng::LogCapture cap;
    EXPECT_EQ(SaveWrapper::GetInt("Save_QL_0", -1), -1);
    EXPECT_TRUE(cap.ContainsError("could not be read"));
    SaveWrapper::SetInt("new", 1);
    SaveWrapper::Save();
    eng::SecureStore::ResetForTests();
    std::string kept;
    // The key has a varying ending, so the copy is found by its prefix.
    for (const std::string& k : Secure().Keys())
        if (k.rfind("saveGame_unreadable_", 0) == 0) kept = Secure().GetString(k);
    EXPECT_EQ(kept, "{\"Save_QL_0\": \"trunc");
    EXPECT_EQ(Secure().GetString("saveGame"), R"({"new":1})");
}

TEST_F(SaveWrapperTest, BadMembersReadAsTheDefault) {
    UseSteam();
    // Three different mismatches: text that is not Base64, text read as an int, and a number read
    // as a string.
    Secure().SetString("saveGame", R"({"s":"%%%","n":"text","t":5})");
    eng::LogCapture cap;
    EXPECT_EQ(SaveWrapper::GetString("s", "def"), "def");
    EXPECT_EQ(SaveWrapper::GetInt("n", 2), 2);
    EXPECT_EQ(SaveWrapper::GetString("t", "d"), "d");
    EXPECT_TRUE(cap.ContainsError("not valid Base64"));
}

TEST_F(SaveWrapperTest, NumbersNoIntOrFloatCanHoldReadAsTheDefault) {
    UseSteam();
    // The regression input: a 40-digit number asked for as an int.
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/savewrapper-getint");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    // Cuts off the closing brace of the fixture's object so that more members can be added. 1e300
    // is beyond float, and "u" is the largest unsigned 64-bit value, beyond int.
    Secure().SetString("saveGame", text.substr(0, text.size() - 1) + R"(,"f":1e300,"u":18446744073709551615,"i":-7.9})");
    eng::LogCapture cap;
    EXPECT_EQ(SaveWrapper::GetInt("a", 4), 4);
    EXPECT_TRUE(cap.ContainsError("\"a\": 1.111111111111111"));
    EXPECT_TRUE(cap.ContainsError("e+36 is not a number the field can hold; the default stands"));
    EXPECT_EQ(SaveWrapper::GetInt("u", 5), 5);
    EXPECT_EQ(SaveWrapper::GetFloat("f", 0.5f), 0.5f);
    // A fraction is no error: it is cut towards zero, so -7.9 gives -7 and the error count stays
    // at three.
    EXPECT_EQ(SaveWrapper::GetInt("i", 0), -7);
    EXPECT_EQ(cap.ErrorCount(), 3);
}

TEST_F(SaveWrapperTest, ASaveNestedTooDeepIsKeptAsideAndTheNextSaveWrites) {
    UseSteam();
    // Parses, but writing it back would recurse 20,000 levels deep.
    const std::string deep = R"({"Money":5,"x":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
    Secure().SetString("saveGame", deep);
    Secure().Flush();
    eng::LogCapture cap;
    EXPECT_EQ(SaveWrapper::GetInt("Money", -1), -1);
    EXPECT_TRUE(cap.ContainsError("could not be read"));
    SaveWrapper::SetInt("Money", 6);
    SaveWrapper::Save();
    EXPECT_EQ(StoredSave(), R"({"Money":6})");
    int kept = 0;
    // Counts only copies equal to the whole original text, so a shortened copy would not pass.
    for (const std::string& k : Secure().Keys())
        if (k.rfind("saveGame_unreadable_", 0) == 0) kept += Secure().GetString(k) == deep;
    EXPECT_EQ(kept, 1);
    // Brackets inside texts are no nesting.
    SaveWrapper::ResetForTests();
    Secure().SetString("saveGame", R"({"t":")" + std::string(500, '[') + R"(","Money":9})");
    EXPECT_EQ(SaveWrapper::GetInt("Money", -1), 9);
}

}  // namespace
