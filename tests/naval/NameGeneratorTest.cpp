/*
 * Feeds NameGenerator short texts and checks the word lists, the patterns and the names drawn from
 * them. SetNamesFromText fills the static names and data, and Get picks a pattern and joins one
 * word from each list it refers to. With initialized set to true, Get uses the text given by the
 * test; after ResetForTests it loads the game's own resource first.
 */
#include <set>
#include <string>

#include "SceneTestSupport.h"
#include "engine/math/Random.h"
#include "forces/naval/NameGenerator.h"

namespace {

class NameGeneratorTest : public SceneTest {};

TEST_F(NameGeneratorTest, ParsesListsAndPatternsFromTheHeaderLines) {
    // Text before the first @ is skipped. A header holds patterns parted by blanks, with list
    // indexes joined by +: "0+1" takes a word from list 0 and one from list 1, giving "A C" or "B
    // C", and "1" gives just "C".
    NameGenerator::SetNamesFromText("preamble\n@L 0+1 1\nA\nB\n\n@M\nC\n\n");
    NameGenerator::initialized = true;
    ASSERT_EQ(NameGenerator::names.size(), 2u);
    EXPECT_EQ(NameGenerator::names[0].names, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(NameGenerator::names[1].names, (std::vector<std::string>{"C"}));
    ASSERT_EQ(NameGenerator::data.size(), 2u);
    EXPECT_EQ(NameGenerator::data[0].index, (std::vector<int>{0, 1}));
    EXPECT_EQ(NameGenerator::data[1].index, (std::vector<int>{1}));
    std::set<std::string> got;
    for (int i = 0; i < 200; ++i) got.insert(NameGenerator::Get());
    EXPECT_EQ(got, (std::set<std::string>{"A C", "B C", "C"}));
}

TEST_F(NameGeneratorTest, EdgeCasesOfTheText) {
    struct Case { const char* text; size_t lists; size_t patterns; std::vector<std::string> first; };
    // A list and the patterns in its header are counted apart. In the last row "0+x", "1+" and
    // "0++1" are dropped as malformed, while -3 and 2 are whole numbers and stay, though no such
    // list exists; that leaves two patterns.
    const std::vector<Case> cases = {
        {"@L 0\nA\n\n@M 0\nC\n\n", 2, 1, {"A"}},           // the last header holds no patterns
        {"x@L 0\r\nA \r\nB\r\n\r\n@M\nC\n\n", 2, 1, {"A", "B"}},  // carriage returns and blanks trimmed
        {"", 0, 0, {}},
        {"no sections at all", 0, 0, {}},
        {"@short\n@M\nC\n\n", 2, 0, {}},                  // fewer than three lines: an empty list
        {"@L 0+x 1+ 0++1 -3 2\nA\n\n@M\nC\n\n", 2, 2, {"A"}},  // malformed patterns are left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NameGenerator::SetNamesFromText(c.text);
        EXPECT_EQ(NameGenerator::names.size(), c.lists);
        EXPECT_EQ(NameGenerator::data.size(), c.patterns);
        // Two of the texts yield no list, and names[0] would then read past the end.
        if (!NameGenerator::names.empty()) { EXPECT_EQ(NameGenerator::names[0].names, c.first); }
    }
}

TEST_F(NameGeneratorTest, NothingUsableGivesAnEmptyNameNeverAFault) {
    NameGenerator::initialized = true;
    NameGenerator::SetNamesFromText("");
    EXPECT_EQ(NameGenerator::Get(), "");
    // Patterns naming lists that are missing or empty drop those words.
    NameGenerator::SetNamesFromText("@L 0+7+1 -3\nA\n\n@M\n\n");
    for (int i = 0; i < 20; ++i) {
        const std::string n = NameGenerator::Get();
        EXPECT_TRUE(n == "A" || n == "") << n;
    }
}

TEST_F(NameGeneratorTest, AtMost512PatternsAreKept) {
    std::string header = "@L";
    // 88 patterns more than the limit; the surplus is dropped and the first 512 stay usable.
    for (int i = 0; i < 600; ++i) header += " 0";
    NameGenerator::SetNamesFromText(header + "\nA\n\n@M\nC\n\n");
    EXPECT_EQ(NameGenerator::data.size(), 512u);
}

TEST_F(NameGeneratorTest, TheGameNamesLoadFromTheResource) {
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    // Earlier tests leave their own lists and the initialized flag behind, so without the reset
    // Get would not load the resource.
    NameGenerator::ResetForTests();
    const std::string n = NameGenerator::Get();
    EXPECT_TRUE(NameGenerator::initialized);
    EXPECT_FALSE(NameGenerator::data.empty());
    EXPECT_FALSE(n.empty());
    // Carriage returns or outer blanks left from the resource's lines would show up in the drawn
    // name.
    EXPECT_EQ(n.find('\r'), std::string::npos);
    EXPECT_NE(n.front(), ' ');
    EXPECT_NE(n.back(), ' ');
}

}  // namespace
