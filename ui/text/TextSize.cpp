/*
 * Wraps a TextMesh's text by measuring characters on that same mesh: probe strings are written to
 * it and its bounds read, so code that calls MeasureChar or CharWidth has to save and restore the
 * text itself. FitToWidth splits the text into paragraphs, passes each to wrapLine, which pads
 * full lines with JustifyLine, and writes the joined result back. Widths collect in dict and hold
 * for one scale only, so a caller whose scale changed passes resetDictionary.
 */
#include "ui/text/TextSize.h"

#include <algorithm>
#include <cmath>

#include "core/config/MUI_data.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Utf8.h"
#include "ui/text/MUI_setup_LineBreak.h"

using namespace eng;

TextSize::TextSize(TextMesh* tm, std::vector<float>* tags) : textMesh(tm), posTagsPositions(tags) { getSpace(); }

// JustifyLine looks up the space width without measuring it, so it is stored here; the old entries
// go first because MeasureChar returns cached widths unchanged.
void TextSize::getSpace() {
    if (!textMesh) return;
    const std::string old = textMesh->text();
    dict.erase(U'a');
    dict.erase(U' ');
    MeasureChar(textMesh, dict, U'a');
    MeasureChar(textMesh, dict, U' ');
    textMesh->SetText(old);
}

float TextSize::MeasureChar(TextMesh* text, std::unordered_map<char32_t, float>& cache, char32_t c) {
    auto it = cache.find(c);
    if (it != cache.end()) return it->second;
    if (!text) return 0;
    float w = 0;
    // A character's ink box is narrower than the room it takes in a line (its side bearings), so a
    // line measured by ink is drawn wider than it was measured. Between two letters it shows its advance.
    if (c != U'\n' && c != U'\r') {
        // If "aa" is 1.0 wide and "aba" 1.6, b gets 0.6; a space works the same way, since letters
        // enclose it. Line breaks skip this and are cached as 0.
        text->SetText("aa");
        const float pair = text->bounds().size().x;
        std::string s = "a";
        Utf8::Append(s, c);
        s += "a";
        text->SetText(s);
        w = std::max(0.0f, text->bounds().size().x - pair);
    }
    cache[c] = w;
    return w;
}

float TextSize::CharWidth(char32_t c) { return MeasureChar(textMesh, dict, c); }

float TextSize::GetTextWidth(const std::u32string& text) {
    if (!textMesh) return 0;
    const std::string old = textMesh->text();
    float w = 0;
    for (char32_t c : text) w += CharWidth(c);
    if (textMesh->text() != old) textMesh->SetText(old);
    return w;
}

float TextSize::GetTextWidth(const std::string& text) { return GetTextWidth(Utf8::Decode(text)); }

float TextSize::width() { return textMesh ? GetTextWidth(textMesh->text()) : 0; }

float TextSize::height() { return textMesh ? textMesh->bounds().size().y : 0; }

// Two lines less one leaves the distance from line to line: 2.2 - 1.0 = 1.2.
void TextSize::CalcLineSize() {
    if (!textMesh) return;
    const std::string old = textMesh->text();
    textMesh->SetText("A\nA");
    const float two = textMesh->bounds().size().y;
    textMesh->SetText("A");
    lineSize = two - textMesh->bounds().size().y;
    textMesh->SetText(old);
}

std::u32string TextSize::RemoveLineBreaks(const std::u32string& text, int keep) {
    std::u32string out = text;
    for (char32_t& c : out) {
        if (c != U'\n') continue;
        if (keep > 0) --keep;
        else c = U' ';
    }
    return out;
}

// Replaces a break only between two characters that are not breaks: "a\nb\n\nc" becomes "a
// b\n\nc". Breaks that open or end the text stay, and keep counts single breaks only.
std::u32string TextSize::RemoveSingleLineBreaks(const std::u32string& text, int keep) {
    std::u32string out = text;
    const size_t n = text.size();
    for (size_t i = 1; i + 1 < n; ++i) {
        if (text[i] != U'\n' || text[i - 1] == U'\n' || text[i + 1] == U'\n') continue;
        if (keep > 0) --keep;
        else out[i] = U' ';
    }
    return out;
}

bool TextSize::IsTextPosTag(const std::u32string& chars, int& index, int& tagNumber) {
    static const std::u32string prefix = U"<text_pos_";
    const size_t i = static_cast<size_t>(index);
    // The tag is 12 characters long, the prefix's 10, one digit and ">", so this length test keeps
    // the reads at i + 10 and i + 11 in range.
    if (i + 12 > chars.size() || chars.compare(i, prefix.size(), prefix) != 0) return false;
    const char32_t d = chars[i + 10];
    if (d < U'0' || d > U'9' || chars[i + 11] != U'>') return false;
    tagNumber = static_cast<int>(d - U'0');
    // Stops on the ">", so the caller's loop increment steps past the tag.
    index += 11;
    return true;
}

void TextSize::FitToWidth(float w, bool removeLB, bool removeSingleLB, int keep, bool justify, bool resetDictionary) {
    if (!textMesh) return;
    if (resetDictionary) {
        dict.clear();
        getSpace();
    }
    // Line breaks measure 0 and no width is negative, so if the whole sum is within w, no single
    // line is wider. The text then keeps its own breaks, even with removeLB set.
    if (width() <= w) return;
    std::u32string text = Utf8::Decode(textMesh->text());
    textMesh->SetText("");
    if (posTagsPositions) posTagsPositions->clear();
    if (!MUI_setup_LineBreak::dontRemoveLineBreaks) {
        if (removeSingleLB) text = RemoveSingleLineBreaks(text, keep);
        else if (removeLB) text = RemoveLineBreaks(text, keep);
    }
    std::u32string result;
    // Runs on through all paragraphs, as tag offsets count from the top of the whole text.
    int lineCounter = 0;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find(U'\n', start);
        const std::u32string para = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        result += wrapLine(para, w, justify, lineCounter);
        if (nl == std::u32string::npos) break;
        result += U'\n';
        ++lineCounter;
        start = nl + 1;
    }
    textMesh->SetText(Utf8::Encode(result));
}

// Builds lines word by word: lineWidth is what the current line already holds, wordWidth the
// pending word. A word carries the space before it, and moving the word to a new line turns that
// space into the line break. A w of 0 means no wrapping.
std::u32string TextSize::wrapLine(const std::u32string& p, float w, bool justify, int& lineCounter) {
    if (w == 0 || p.empty()) return p;
    int latin = 0;
    for (char32_t c : p)
        if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) ++latin;
    const bool cjk = MUI_data::lineBreakCH && latin <= static_cast<int>(p.size()) / 2;
    // The CJK break below writes straight to result and would bypass the words held in lineWords,
    // so the two modes exclude each other.
    const bool just = justify && !cjk;
    std::u32string result, word;
    std::vector<std::u32string> lineWords;
    float lineWidth = 0, wordWidth = 0;
    const std::string saved = textMesh->text();
    const int last = static_cast<int>(p.size()) - 1;

    auto breakSpaces = [](std::u32string s) {
        for (char32_t& c : s)
            if (c == U' ') c = U'\n';
        return s;
    };
    auto joinWords = [](const std::vector<std::u32string>& ws) {
        std::u32string s;
        for (const auto& x : ws) s += x;
        return s;
    };
    auto wordEnd = [&](bool atLast) {
        // With w 10 and 7 used, a word of 2.9 stays and one of 3 already goes to a new line.
        if (lineWidth + wordWidth < w) {
            if (just) {
                lineWords.push_back(word);
                if (atLast) result += joinWords(lineWords);
            } else {
                result += word;
            }
            lineWidth += wordWidth;
        } else {
            // Padding is for lines that another word follows; the paragraph's last line is joined
            // with its plain spacing.
            if (just) {
                result += JustifyLine(lineWords, lineWidth, w);
                lineWords.clear();
                lineWords.push_back(breakSpaces(word));
                if (atLast) result += lineWords.front();
            } else {
                result += breakSpaces(word);
            }
            ++lineCounter;
            lineWidth = wordWidth;
        }
        word.clear();
        wordWidth = 0;
    };

    for (int i = 0; i <= last; ++i) {
        const char32_t c = p[i];
        bool fromTag = false;
        float cw = 0;
        int tag = 0;
        if (c == U'<' && IsTextPosTag(p, i, tag)) {
            if (lineSize < 0) CalcLineSize();
            if (posTagsPositions) {
                while (static_cast<int>(posTagsPositions->size()) <= tag) posTagsPositions->push_back(0);
                (*posTagsPositions)[tag] = lineSize * lineCounter;
            }
            fromTag = true;
        } else if (textMesh->richText() && c == U'<' && p.find(U'>', i) != std::u32string::npos) {
            const size_t close = p.find(U'>', i);
            word += p.substr(i, close - i + 1);
            i = static_cast<int>(close);
            fromTag = true;
        } else {
            cw = CharWidth(c);
        }
        if (!fromTag && c == U' ') {
            wordEnd(i == last);
            if (i == last) break;
            word += c;
            wordWidth += cw;
            continue;
        }
        if (!fromTag) {
            // A line may end between two wide characters in a row, so the pending word closes it
            // and c starts the next.
            if (cjk && i > 0 && IsCHchar(c) && IsCHchar(p[i - 1]) && lineWidth + wordWidth + cw >= w) {
                result += word;
                result += U'\n';
                lineWidth = wordWidth = 0;
                word.clear();
                ++lineCounter;
            }
            word += c;
            wordWidth += cw;
        }
        if (i == last) wordEnd(true);
    }
    textMesh->SetText(saved);
    return result;
}

std::u32string TextSize::JustifyLine(const std::vector<std::u32string>& words, float lineWidth, float w) {
    if (words.empty()) return U"";
    std::vector<std::u32string> out = words;
    // Checking with count keeps dict[] from adding a space of width 0, which MeasureChar would
    // then return as cached.
    const float s = dict.count(U' ') ? dict[U' '] : 0;
    if (s > 0 && w - lineWidth >= s) {
        // With w 10, a line of 8.5 and spaces of 0.4, q is 3.75 and n becomes 4; three words then
        // get two extra spaces after the first, two after the second and none after the last.
        const float q = (w - lineWidth) / s;
        int n = static_cast<int>(std::floor(q));
        if (q - n > 0.5f) ++n;
        const size_t cycle = out.size() > 1 ? out.size() - 1 : 1;
        for (int k = 0; k < n; ++k) out[k % cycle] += U' ';
    }
    std::u32string joined;
    for (const auto& x : out) joined += x;
    return joined;
}
