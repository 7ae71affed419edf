// Measures a 3D text's characters by rendering each alone on it, and wraps text to a width with
// those widths: words at spaces, wide (CJK) characters anywhere, justified lines, rich tags and
// position tags ("<text_pos_N>") whose line offsets other objects align to.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace eng { class TextMesh; }

class TextSize {
public:
    TextSize(eng::TextMesh* textMesh, std::vector<float>* posTagsPositions);

    /// The current text measured as one line.
    float width();
    /// Rendered height of the current text.
    float height();
    float GetTextWidth(const std::u32string& text);
    float GetTextWidth(const std::string& text);
    /// Rewrites the 3D text with line breaks so no line is wider than w (world units).
    void FitToWidth(float w, bool removeLineBreaks, bool removeSingleLineBreaks, int leaveFirstNbreaks,
                    bool justifyLines, bool resetDictionary);
    static std::u32string RemoveLineBreaks(const std::u32string& text, int keep);
    static std::u32string RemoveSingleLineBreaks(const std::u32string& text, int keep);
    std::u32string wrapLine(const std::u32string& paragraph, float w, bool justify, int& lineCounter);
    std::u32string JustifyLine(const std::vector<std::u32string>& words, float lineWidth, float w);
    /// A position tag at `index`: true, `index` moved to its ">" and its number in `tagNumber`.
    static bool IsTextPosTag(const std::u32string& chars, int& index, int& tagNumber);
    void CalcLineSize();
    void getSpace();
    static bool IsCHchar(char32_t c) { return c > 0xFF; }
    float CharWidth(char32_t c);
    /// A character's rendered width on the text (world units), cached in `cache`: the character
    /// alone, the space as width("a a") - 2 width("a"). The text keeps the measuring text.
    static float MeasureChar(eng::TextMesh* text, std::unordered_map<char32_t, float>& cache, char32_t c);

    std::unordered_map<char32_t, float> dict;
    eng::TextMesh* textMesh = nullptr;
    std::vector<float>* posTagsPositions = nullptr;
    float lineSize = -1;
};
