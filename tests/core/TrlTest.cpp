/*
 * Checks how language texts are parsed, looked up, formatted and switched, and how text components
 * follow them. The fixture writes a config and five language files, with English as the base that
 * the other languages are laid over. Trl loads on first use, so a test that depends on a stored or
 * system language must set it before its first lookup. The table, the current language and the
 * line-break flags are static, and the chosen language is also kept in PlainStore, so many checks
 * read those directly.
 */
#include "core/localization/Trl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CoreServicesTestSupport.h"
#include "core/config/MUI_data.h"
#include "core/localization/Translate.h"
#include "core/localization/TranslateFormat.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "ui/text/MUI_setup_LineBreak.h"
#include "ui/text/UppercaseText.h"

namespace {

class TrlTest : public zeltest::CoreServicesTest {
protected:
    void SetUp() override {
        CoreServicesTest::SetUp();
        WriteResource("Localization/GameConfig.txt",
                      "ConfigVersion=1\nloc=locEN.txt 1 English Q\nloc=locDE.txt 1 Deutsch Q\n"
                      "loc=locFR.txt 1 Francais Q\nloc=locKO.txt 1 Korean Q\nloc=locMS.txt 1 Melayu Q");
        // The English text holds one sample of each parsing rule: a comment line, a section line,
        // a continuation line starting with a blank, ^ for a line break, a key with trailing blank
        // and carriage return, and a no-break space. The last literal is split before b because
        // \xA0b would be read as a single hex escape.
        WriteResource("Localization/locEN.txt",
                      "// base\n[Section]\ntA=Hello^World\n Second\ntOnlyEN=english only\ntName=pilot\n"
                      "tGreet={0} meets {1}, {2}\ntCount=Kills: {0:N0}\ntPercent=100% {0} {5} {x}\n"
                      "tLines=x^y\ntSpaced \r = spaced value\ntNbsp=a\xC2\xA0" "b\n");
        // German lacks tOnlyEN, tGreet and others, which exercises the fallback, and has tGerman,
        // which English lacks, for the extra-key report.
        WriteResource("Localization/locDE.txt", "tA=Hallo\ntName=Pilotin\ntGerman=nur deutsch\n");
        WriteResource("Localization/locFR.txt", "tA=Bonjour\n");
        WriteResource("Localization/locKO.txt", "tA=annyeong\n");
        WriteResource("Localization/locMS.txt", "tA=helo\n");
    }
};

TEST_F(TrlTest, LanguageTextFormat) {
    struct Case {
        const char* key;
        const char* text;
    };
    // In tA both the ^ and the continuation line become line breaks, and the blank that marks the
    // continuation is dropped. A section line makes no entry, so looking it up returns the key
    // itself, as for a missing key.
    const Case cases[] = {{"tA", "Hello\nWorld\nSecond"},
                          {"tSpaced", "spaced value"},
                          {"tNbsp", "a b"},
                          {"tMissing", "tMissing"},
                          {"[Section]", "[Section]"}};
    for (const Case& c : cases) EXPECT_EQ(Trl::Get(c.key), c.text) << c.key;
    EXPECT_EQ(Trl::GetNoBreaks("tA"), "Hello World Second");
    EXPECT_EQ(Trl::GetLanguage(), "EN");
    EXPECT_TRUE(Trl::HasTranslated("tA"));  // the base language counts as itself
}

TEST_F(TrlTest, MalformedLinesAreLoggedAndDuplicatesLastWins) {
    eng::LogCapture cap;
    // Dropping the table first means that the entries and duplicates checked below come from this
    // text alone.
    Trl::data.reset();
    Trl::SetLanguageFromText("EN", "cont before any entry\ntX=\ntX=second\ntGamesPromo1=a\ntGamesPromo1=b\ntY=y\nnoblank\n",
                             true);
    EXPECT_EQ(Trl::data->at("tX"), "second");
    // A line without = continues the entry before it, and its first character is replaced by the
    // line break. So "noblank" loses its n and tY reads as y, a line break, then oblank; the
    // missing blank is logged.
    EXPECT_EQ(Trl::data->at("tY"), "y\noblank");
    // A continuation before any entry is kept under the empty key, with its first character
    // dropped in the same way.
    EXPECT_EQ(Trl::data->at(""), "\nont before any entry");
    EXPECT_TRUE(cap.ContainsError("######################## Error in  entry: tX empty string"));
    EXPECT_TRUE(cap.ContainsError("Trl ERROR: Duplicate Entry: tX"));
    // This key occurs twice as well, but its repetition is not reported.
    EXPECT_FALSE(cap.ContainsError("Duplicate Entry: tGamesPromo1"));
    EXPECT_TRUE(cap.ContainsError("######################## Error in  entry: tY line: 6"));
}

// The regression input's language text (after its four selector bytes): a byte that is not UTF-8 is
// kept as U+FFFD, so every text read is whole UTF-8.
TEST_F(TrlTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/richtext-typewriter-badbyte", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Trl::data.reset();
    Trl::SetLanguageFromText("EN", input.substr(4), false);
    EXPECT_EQ(Trl::data->at("tA"), "\uFFFDHello world");
    // The byte C3 opens a two-byte sequence, but a line break follows. Only C3 is replaced, and
    // the line break still ends the entry, so tC is read as its own key. The four bytes F0 9F 98
    // 80 form one whole character and stay.
    Trl::SetLanguageFromText("EN", "tB=ok\xC3\ntC=\xF0\x9F\x98\x80 fine\n", false);
    EXPECT_EQ(Trl::data->at("tB"), "ok\uFFFD");
    EXPECT_EQ(Trl::data->at("tC"), "\U0001F600 fine");
}

TEST_F(TrlTest, OverlayFallbackAndSwitching) {
    // Stored before the first lookup, because that lookup loads the texts and takes the language
    // from here.
    eng::PlainStore::Instance().SetString("Language", "DE");
    EXPECT_EQ(Trl::Get("tA"), "Hallo");
    EXPECT_EQ(Trl::Get("tOnlyEN"), "english only");  // falls back to English
    EXPECT_TRUE(Trl::Has("tOnlyEN"));
    // Has accepts the English fallback, while HasTranslated asks whether the chosen language
    // brought its own text.
    EXPECT_FALSE(Trl::HasTranslated("tOnlyEN"));
    EXPECT_TRUE(Trl::HasTranslated("tName"));
    EXPECT_EQ(UppercaseText::currentCultureInfo.name(), "de-DE");
    Trl::SetLanguage("FR");
    EXPECT_EQ(Trl::Get("tA"), "Bonjour");
    EXPECT_EQ(Trl::Get("tName"), "Pilotin");  // French lacks it: the German text stays
    EXPECT_EQ(eng::PlainStore::Instance().GetString("Language"), "FR");
    eng::LogCapture cap;
    // A refused switch must leave the previous language in force, not fall back to English.
    Trl::SetLanguage("PL");  // no text for it
    EXPECT_EQ(Trl::GetLanguage(), "FR");
    EXPECT_TRUE(cap.Contains("Trl.SetLanguage PL no langauge data -> not changing"));
}

TEST_F(TrlTest, FormatTranslatesTextParametersBeginningWithT) {
    eng::PlainStore::Instance().SetString("Language", "DE");
    struct Case {
        std::string a, b;
        const char* expected;
    };
    const Case cases[] = {
        {"tName", "tMissing", "Pilotin meets tMissing, 3"},  // a key is translated; a missing one stays
        {"Name", "", "Name meets , 3"},                        // other first letters and empty go in unchanged
        {"TName", "tA", "TName meets Hallo, 3"},
    };
    // tGreet is missing in German, so the English pattern is used while its parameters are still
    // translated to German: {0} tName gives Pilotin, and {2} is the number 3.
    for (const Case& c : cases) EXPECT_EQ(Trl::GetFormat("tGreet", c.a, c.b, 3), c.expected);
    // The text is never a C format: bad and missing placeholders stay as written.
    EXPECT_EQ(Trl::GetFormat("tPercent", "%s%n"), "100% %s%n {5} {x}");
    // N0 groups the thousands and shows no decimals. The separator is a comma even though the
    // language is German here.
    EXPECT_EQ(Trl::GetFormat("tCount", 12345), "Kills: 12,345");
}

TEST_F(TrlTest, CjkLanguagesKeepLineBreaks) {
    Trl::SetLanguage("KO");
    EXPECT_TRUE(MUI_setup_LineBreak::dontRemoveLineBreaks);
    EXPECT_TRUE(MUI_data::lineBreakCH);
    // Both flags are static, so switching to a language without this rule has to clear them again.
    Trl::SetLanguage("DE");
    EXPECT_FALSE(MUI_setup_LineBreak::dontRemoveLineBreaks);
    EXPECT_FALSE(MUI_data::lineBreakCH);
}

TEST_F(TrlTest, SystemLanguageTables) {
    struct Case {
        eng::SystemLanguage lang;
        const char* code;
        const char* culture;
    };
    // Each row chains two tables: system language to code, then code to culture. Several rows are
    // not one to one: Thai uses the Malay code, Traditional Chinese shares zh-CN, and Unknown ends
    // at English.
    const Case cases[] = {{eng::SystemLanguage::Thai, "MS", "ms-MY"},     {eng::SystemLanguage::German, "DE", "de-DE"},
                          {eng::SystemLanguage::Ukrainian, "UK", "uk-UA"}, {eng::SystemLanguage::ChineseTraditional, "ZH", "zh-CN"},
                          {eng::SystemLanguage::Unknown, "EN", "en-US"},   {eng::SystemLanguage::SerboCroatian, "SC", "Lt-sr-SP"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Trl::SystemLanguageCode(c.lang), c.code);
        EXPECT_EQ(Trl::LanguageID2CultureCode(c.code), c.culture);
    }
    // With no language stored, the system language decides: Thai gives MS, so the text comes from
    // locMS.txt.
    Trl::SetSystemLanguageForTests(eng::SystemLanguage::Thai);
    EXPECT_EQ(Trl::GetCurrentLanguageCode(), "MS");
    EXPECT_EQ(Trl::Get("tA"), "helo");
    EXPECT_EQ(UppercaseText::currentCultureInfo.name(), "ms-MY");
}

TEST_F(TrlTest, ChangedSystemLanguageDropsTheStoredChoice) {
    auto& plain = eng::PlainStore::Instance();
    // The system language recorded last is EN and the current one will be German. That difference
    // makes the first lookup discard the stored FR, store DE under both keys and remove the
    // syschecked marks of every language set here.
    plain.SetString("LastSystemLanguageID", "EN");
    plain.SetString("Language", "FR");
    plain.SetInt("locEN_syschecked", 1);
    plain.SetInt("locDE_syschecked", 1);
    Trl::SetSystemLanguageForTests(eng::SystemLanguage::German);
    EXPECT_EQ(Trl::Get("tA"), "Hallo");
    EXPECT_EQ(plain.GetString("Language"), "DE");
    EXPECT_EQ(plain.GetString("LastSystemLanguageID"), "DE");
    EXPECT_FALSE(plain.HasKey("locEN_syschecked") || plain.HasKey("locDE_syschecked"));
}

TEST_F(TrlTest, TranslateComponentsAndDownloadedLanguage) {
    auto* go = eng::GameObject::Create("label");
    auto* text = go->AddComponent<eng::TextMesh>();
    text->SetText("tA");
    go->AddComponent<Translate>();
    go->AddComponent<UppercaseText>();
    auto* fmt = eng::GameObject::Create("fmt");
    fmt->AddComponent<eng::TextMesh>()->SetText("tGreet");
    fmt->AddComponent<TranslateFormat>()->param = "tName";
    RunFrames(1);
    EXPECT_EQ(text->text(), "HELLO\nWORLD\nSECOND");
    EXPECT_TRUE(go->GetComponent<Translate>()->IsTranslated());
    // Only {0} has a parameter, and it is translated as a key. The placeholders without one stay
    // as written.
    EXPECT_EQ(fmt->GetComponent<eng::TextMesh>()->text(), "pilot meets {1}, {2}");
    go->SetActive(false);  // inactive ones are translated again too
    // The text placed in the store under locDE is used in place of the resource file, which would
    // have shown HALLO.
    eng::PlainStore::Instance().SetString("locDE", "tA=heruntergeladen");
    eng::PlainStore::Instance().SetString("locDE_ver", "2");
    Trl::SetDownloadedLanguage("DE", false);
    EXPECT_EQ(text->text(), "HERUNTERGELADEN");
    EXPECT_EQ(eng::PlainStore::Instance().GetString("Language"), "EN");  // Init stored EN; not replaced
}

TEST_F(TrlTest, TestReportsExtraAndMissingKeys) {
    eng::LogCapture cap;
    Trl::Test("DE");
    EXPECT_TRUE(cap.Contains("----------- locDE - 1 extra keys:\ntGerman\n"));
    EXPECT_TRUE(cap.Contains("missing keys:\n"));
    EXPECT_TRUE(cap.Contains("\n\n----------- Full\n"));
    // The report writes a line break as a new line starting with a blank, the same continuation
    // form the parser reads, so x^y appears as x and then " y".
    EXPECT_TRUE(cap.Contains("tLines=x\n y\n"));
    // German has its own tA, so the English text for it is not listed.
    EXPECT_FALSE(cap.Contains("tA=Hello"));
    // Test leaves Trl uninitialised rather than keeping the tables it loaded for the comparison.
    EXPECT_FALSE(Trl::initialized);
}

}  // namespace
