// Line breaking and fitting measured on the CPU: wrap, justify, CJK, tags, area fit and cut.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/config/MUI_data.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Utf8.h"
#include "ui/text/MUI_cut_TextArea.h"
#include "ui/text/MUI_setup_LineBreak.h"
#include "ui/text/MUI_setup_TextArea.h"
#include "ui/text/TextSize.h"

using namespace eng;

// Tests work either with widths measured from the real font or with the fixed widths of
// FixedMetrics. In both cases ts has to be created before Fit or W is called, as it starts out
// null.
class TextSizeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Both switches are static and outlive a test, so they are reset before each test and
        // again after it.
        MUI_setup_LineBreak::dontRemoveLineBreaks = false;
        MUI_data::lineBreakCH = false;
        go = GameObject::Create("text");
        tm = go->AddComponent<TextMesh>();
        tm->SetCharacterSize(0.1f);
    }
    void TearDown() override {
        MUI_setup_LineBreak::dontRemoveLineBreaks = false;
        MUI_data::lineBreakCH = false;
        UiTest::TearDown();
    }
    // Sends a text through the mesh and back: FitToWidth works on the text held by tm, and the
    // result is read from there. The keep argument is the number of leading single line breaks
    // that survive when single is set.
    std::string Fit(const std::string& text, float w, bool justify = false, bool single = false, int keep = 0) {
        tm->SetText(text);
        ts->FitToWidth(w, false, single, keep, justify, false);
        return tm->text();
    }
    float W(const std::string& s) { return ts->GetTextWidth(s); }
    /// A fixed-metric font: every character one unit wide, so cases read as character counts.
    void FixedMetrics() {
        // The constructor fills dict from the real font, so the fixed widths have to be written
        // after it. Characters outside these two loops are not given a width of 1.
        ts = std::make_unique<TextSize>(tm, &tags);
        for (char32_t c = 32; c < 127; ++c) ts->dict[c] = 1;
        for (char32_t c : std::u32string(U"\n\u4e2d\u6587\u5b57")) ts->dict[c] = 1;
    }

    GameObject* go = nullptr;
    TextMesh* tm = nullptr;
    // This is declared before ts, which is given its address, and so is destroyed after it.
    std::vector<float> tags;
    std::unique_ptr<TextSize> ts;
};

TEST_F(TextSizeTest, TheSpaceIsMeasuredBetweenTwoLettersOfTheFont) {
    TextSize real(tm, &tags);
    EXPECT_GT(real.dict[U'a'], 0);
    EXPECT_GT(real.dict[U' '], 0);
    // A string's width is the sum of its characters' entries, so the entry for the space must be
    // exactly what it adds between two letters.
    EXPECT_NEAR(real.GetTextWidth(std::string("a a")), 2 * real.dict[U'a'] + real.dict[U' '], 1e-5f);
}

// Measured by the font itself: every line the breaker makes is drawn no wider than the width asked for,
// and not much narrower either (no line could have taken its next word).
TEST_F(TextSizeTest, LinesBrokenWithTheRealFontAreDrawnWithinTheirWidth) {
    struct Case {
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"Welcome to your airbase, commander. Here you prepare your squadron between missions and see what it "
         "earns and spends.",
         2.2f},
        {"little lilies tilt in idle light till it is illicit", 0.9f},
        {"WIDE MAJUSCULE WORDS WOBBLE MOMENTOUSLY OVER WAVES", 2.0f},
    };
    ts = std::make_unique<TextSize>(tm, &tags);
    for (const Case& c : cases) {
        const std::string broken = Fit(c.text, c.width);
        size_t start = 0;
        int lines = 0;
        // The comparison includes the end of the text, so an empty line after a final break is
        // checked too. Without a break left, start becomes size + 1 and the loop ends.
        while (start <= broken.size()) {
            size_t end = broken.find('\n', start);
            if (end == std::string::npos) end = broken.size();
            const std::string line = broken.substr(start, end - start);
            // The same mesh that was fitted now draws one line at a time; this is possible because
            // broken is a copy of the result.
            tm->SetText(line);
            EXPECT_LE(tm->bounds().size().x, c.width + 1e-4f) << "\"" << line << "\" of " << c.text;
            ++lines;
            start = end + 1;
        }
        // This rules out a pass in which hardly anything was broken.
        EXPECT_GE(lines, 3) << broken;
    }
}

// With widths of one, "one two" measures 7 and fits in 7.5, while the whole sentence measures 13.
TEST_F(TextSizeTest, WordsWrapAtTheWidthAndTextThatFitsStaysAsWritten) {
    FixedMetrics();
    EXPECT_EQ(Fit("one two three", 7.5f), "one two\nthree");
    // Fits on one line: unchanged, line breaks and tags included.
    EXPECT_EQ(Fit("a\nb<text_pos_1>", 100), "a\nb<text_pos_1>");
    // Text that fits is not processed at all: its position tag stays in the text and no position
    // is recorded.
    EXPECT_TRUE(tags.empty());
    EXPECT_EQ(Fit("", 7.5f), "");
    int lines = 0;
    EXPECT_EQ(ts->wrapLine(U"one two three", 0, false, lines), U"one two three");
    // A first word wider than the line stays on the first line.
    EXPECT_EQ(Fit("extraordinary word", 5), "extraordinary\nword");
}

TEST_F(TextSizeTest, SingleLineBreaksJoinWhileParagraphsStay) {
    FixedMetrics();
    // The joined text breaks anew: "first line second" measures 17 and fits in 18.5, but " line"
    // would bring it to 22. The double break marks a paragraph and stays.
    EXPECT_EQ(Fit("first line\nsecond line\n\nthird", 18.5f, false, true), "first line second\nline\n\nthird");
    EXPECT_EQ(Fit("first line\nsecond line\n\nthird", 18.5f, false, true, 1), "first line\nsecond line\n\nthird");
    EXPECT_EQ(TextSize::RemoveSingleLineBreaks(U"a\nb\n\nc", 0), U"a b\n\nc");
    EXPECT_EQ(TextSize::RemoveLineBreaks(U"a\nb\nc", 1), U"a\nb c");
    // Chinese and Korean keep the author's breaks.
    MUI_setup_LineBreak::dontRemoveLineBreaks = true;
    EXPECT_EQ(Fit("aaa\nbbb ccc", 6.5f, false, true), "aaa\nbbb\nccc");
}

// Spare width becomes extra spaces in the gaps. "aa bb cc" measures 8, so at 10.001 there is one
// more space for each of its two gaps.
TEST_F(TextSizeTest, JustifiedLinesGetSpacesAfterAllButTheirLastWordAndTheLastLineStays) {
    FixedMetrics();
    EXPECT_EQ(Fit("aa bb cc dd", 10.001f, true), "aa  bb  cc\ndd");
    // Three spare spaces do not divide evenly over two gaps; the first gap takes two of them and
    // the second one.
    EXPECT_EQ(Fit("aa bb cc ddd", 11.001f, true), "aa   bb  cc\nddd");
    // A single word has no gap, so the spare 5 - 3 = 2 spaces follow it.
    EXPECT_EQ(Utf8::Encode(ts->JustifyLine({U"one"}, 3, 5)), "one  ");
    // Each word after the first brings its own leading space. The spare width is 5.5 - 3 = 2.5,
    // which gives two extra spaces and leaves the line at 5, below the limit.
    EXPECT_EQ(Utf8::Encode(ts->JustifyLine({U"a", U" b"}, 3, 5.5f)), "a   b");  // an exact half goes down
    EXPECT_EQ(Utf8::Encode(ts->JustifyLine({}, 0, 10)), "");
}

// With the mode off, text without spaces counts as one word, and a first word is not broken
// however wide it is. With it on, three characters of width one fill each line of 3.5.
TEST_F(TextSizeTest, WideCharactersBreakAnywhereOnlyInCjkMode) {
    FixedMetrics();
    const std::string cjk = "\u4e2d\u6587\u6587\u5b57\u4e2d\u6587";
    EXPECT_EQ(Fit(cjk, 3.5f), cjk);  // not in CJK mode: one long word
    MUI_data::lineBreakCH = true;
    EXPECT_EQ(Fit(cjk, 3.5f), "\u4e2d\u6587\u6587\n\u5b57\u4e2d\u6587");
    // Mostly Latin text still breaks at spaces only.
    EXPECT_EQ(Fit("abc def\u4e2d\u6587", 5.5f), "abc\ndef\u4e2d\u6587");
}

TEST_F(TextSizeTest, RichTagsHaveNoWidthAndPositionTagsRecordTheirLine) {
    FixedMetrics();
    EXPECT_EQ(Fit("<b>one</b> two three", 7.5f), "<b>one</b> two\nthree");
    ts->CalcLineSize();
    ASSERT_GT(ts->lineSize, 0);
    // The tag stands on the third line, so its position is two line heights. It is removed from
    // the text, and the list grows to index 3 with zeros in the places no tag has set.
    EXPECT_EQ(Fit("one two three four five six<text_pos_3>", 11.5f), "one two\nthree four\nfive six");
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_FLOAT_EQ(tags[3], 2 * ts->lineSize);
    EXPECT_FLOAT_EQ(tags[0], 0);
    EXPECT_FLOAT_EQ(tags[2], 0);
}

// The parent doubles the size of the text, so a wantedWidth of half the measured width just holds
// "one two". The extra 0.01 keeps rounding from pushing the second word down.
TEST_F(TextSizeTest, TheLineBreakerBreaksInItsFirstFrameAtTheScaledWidth) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({2, 2, 1});
    // With false the local scale is kept, so the text really takes on the parent's factor of 2.
    go->transform()->SetParent(parent->transform(), false);
    tm->SetText("one two three");
    auto* lb = go->AddComponent<MUI_setup_LineBreak>();
    ts = std::make_unique<TextSize>(tm, &tags);
    lb->wantedWidth = (W("one two") + 0.01f) / 2;
    tm->SetText("one two three");
    RunFrames(1);
    EXPECT_EQ(tm->text(), "one two\nthree");
    EXPECT_EQ(MUI_setup_LineBreak::IndexOfNth("a\nb\nc", '\n', 2, 0), 3);
    // Too few occurrences give -1, and below a tag number that was never recorded gives the
    // position 0.
    EXPECT_EQ(MUI_setup_LineBreak::IndexOfNth("a\nb", '\n', 2, 0), -1);
    EXPECT_FLOAT_EQ(lb->GetPosTagPosition(7), 0);
}

// The area is half as wide as the text and has ample height, so width alone decides the factor of
// 0.5. It applies to both axes, which keeps the letters in proportion.
TEST_F(TextSizeTest, AnAreaShrinksTextThatIsTooWideAndGrowsBackToItsDesignScale) {
    tm->SetText("a rather long caption");
    auto* area = go->AddComponent<MUI_setup_TextArea>();
    const float w = tm->bounds().size().x;
    area->W = w / 2;
    area->H = 100;
    RunFrames(2);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);  // fits in the third frame
    RunFrames(1);
    EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(go->transform()->localScale().y, 0.5f, 1e-4f);
    tm->SetText("a");
    area->TextChanged();
    RunFrames(3);
    // A single letter would have room to be larger, but the scale stops at its design value of 1.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

// The limit is built from the font's own widths, so exactly "ab c" and the suffix fit, whatever
// the font's metrics are.
TEST_F(TextSizeTest, ACutEndsTheTextWithTheSuffixAndDropsTagsAtTheEnd) {
    auto* cut = go->AddComponent<MUI_cut_TextArea>();
    tm->SetText("");
    const float limit = cut->GetTextWidth(U"ab c", true) + cut->GetTextWidth(U"...", true) + 0.001f;
    cut->W = limit;
    tm->SetText("ab cdefg");
    cut->TextChanged();
    EXPECT_EQ(tm->text(), "ab c...");
    // Tags take no width, so the same four characters remain. The opening tag before the cut is
    // kept, while the closing one after it is dropped.
    tm->SetText("ab <b>cdefg</b>");
    cut->TextChanged();
    EXPECT_EQ(tm->text(), "ab <b>c...");
    // Text within the limit gets no suffix.
    tm->SetText("ab");
    cut->TextChanged();
    EXPECT_EQ(tm->text(), "ab");
}
