/*
 * Tests lookup of cultures by name, their number separators, case mapping and the replaceable
 * current culture. A lookup can come back empty, which is the expected result for unknown names.
 * The current culture is shared state, so the test that changes it puts the old one back.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

namespace {

using eng::Culture;

TEST(CultureTest, KnowsCulturesByName) {
    struct Case { const char* name; const char* decimal; const char* group; };
    const Case cases[] = {
        {"en-US", ".", ","}, {"de-DE", ",", "."}, {"ru-RU", ",", "\u00A0"}, {"fr-FR", ",", "\u202F"},
        {"pt-PT", ",", "\u00A0"}, {"ja-JP", ".", ","}, {"tr-TR", ",", "."}, {"zh-CN", ".", ","},
    };
    for (const auto& c : cases) {
        auto culture = Culture::FromName(c.name);
        ASSERT_TRUE(culture) << c.name;
        EXPECT_EQ(culture->name(), c.name);
        EXPECT_EQ(culture->decimalSeparator(), c.decimal) << c.name;
        EXPECT_EQ(culture->groupSeparator(), c.group) << c.name;
    }
    // The empty name is not a way to get the invariant culture, and the POSIX form with an
    // underscore is not accepted either; NameFromPosixLocale converts that.
    for (const char* bad : {"", "xx-YY", "Lt-sr-SP", "de_DE", "not a culture", "-"})
        EXPECT_FALSE(Culture::FromName(bad)) << bad;
    EXPECT_EQ(Culture::Invariant().decimalSeparator(), ".");
    EXPECT_EQ(Culture::NameFromPosixLocale("de_DE.UTF-8"), "de-DE");
    EXPECT_EQ(Culture::NameFromPosixLocale("sr_RS@latin"), "sr-RS");
    EXPECT_EQ(Culture::NameFromPosixLocale("C.UTF-8"), "");
    EXPECT_EQ(Culture::NameFromPosixLocale("POSIX"), "");
}

TEST(CultureTest, MapsCaseByCulture) {
    auto tr = Culture::FromName("tr-TR");
    auto de = Culture::FromName("de-DE");
    auto ru = Culture::FromName("ru-RU");
    ASSERT_TRUE(tr && de && ru);
    EXPECT_EQ(tr->ToUpper("istanbul"), "\u0130STANBUL");
    EXPECT_EQ(Culture::Invariant().ToUpper("istanbul"), "ISTANBUL");
    EXPECT_EQ(tr->ToLower("I"), "\u0131");
    // One letter becomes two here, so mapping case letter for letter would not do.
    EXPECT_EQ(de->ToUpper("stra\u00DFe"), "STRASSE");
    EXPECT_EQ(ru->ToUpper("\u043F\u0438\u043B\u043E\u0442"), "\u041F\u0418\u041B\u041E\u0422");
    EXPECT_EQ(Culture::Invariant().ToUpper("<color=#66FF84>ace</color>"), "<COLOR=#66FF84>ACE</COLOR>");
}

TEST(CultureTest, CurrentCanBeReplaced) {
    // A copy, not a reference, so that SetCurrent cannot change what is restored.
    Culture saved = Culture::Current();
    Culture::SetCurrent(*Culture::FromName("de-DE"));
    EXPECT_EQ(Culture::Current().decimalSeparator(), ",");
    Culture::SetCurrent(saved);
    EXPECT_EQ(Culture::Current(), saved);
}

}  // namespace
