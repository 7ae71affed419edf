/*
 * Shortens a TextMesh's text until it and a suffix fit a width. Calculate runs at Start and on
 * TextChanged messages, sums character widths and drops characters from the end. Widths come from
 * TextSize::MeasureChar, which writes probe strings into the same mesh, so the text has to be
 * saved and restored around measuring; dictCharWidth keeps each width once measured.
 */
#include "ui/text/MUI_cut_TextArea.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Utf8.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/text/TextSize.h"

using namespace eng;

ZEL_REGISTER(MUI_cut_TextArea) {
    r.Field("W", &MUI_cut_TextArea::W);
    r.Field("cutSuffix", &MUI_cut_TextArea::cutSuffix);
    r.Message("TextChanged", &MUI_cut_TextArea::TextChanged);
}

void MUI_cut_TextArea::Awake() { textMesh = GetComponent<TextMesh>(); }

Vector2 MUI_cut_TextArea::Scale() const { return MUI_ClippedScroll::Scale(gameObject(), false); }

float MUI_cut_TextArea::GetCharWidth(char32_t c, bool restoreOldText) {
    if (!textMesh) return 0;
    const std::string old = textMesh->text();
    const float w = TextSize::MeasureChar(textMesh, dictCharWidth, c);
    if (restoreOldText && textMesh->text() != old) textMesh->SetText(old);
    return w;
}

float MUI_cut_TextArea::GetTextWidth(const std::u32string& text, bool restoreOldText) {
    if (!textMesh) return 0;
    const std::string old = textMesh->text();
    const bool rich = textMesh->richText();
    float w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "<" with no ">" after it is no tag and is measured as a plain character.
        if (rich && text[i] == U'<') {
            const size_t close = text.find(U'>', i);
            if (close != std::u32string::npos) {
                i = close;
                continue;
            }
        }
        w += GetCharWidth(text[i], false);
    }
    if (restoreOldText && textMesh->text() != old) textMesh->SetText(old);
    return w;
}

void MUI_cut_TextArea::Calculate() {
    if (!textMesh) return;
    std::u32string t = Utf8::Decode(textMesh->text());
    const std::u32string suffix = Utf8::Decode(cutSuffix);
    const float s = GetTextWidth(suffix, true);
    // W is scaled because the measured widths are in world units.
    const float limit = W * Scale().x;
    float c = GetTextWidth(t, true);
    if (c <= limit) return;
    const bool rich = textMesh->richText();
    // With a limit of 10, a text of 12 and a suffix of 1.5, characters go until at most 8.5 is
    // left. Text that fits has already returned above, without a suffix.
    while (c + s > limit && !t.empty()) {
        if (rich) {
            // Closing (or any) tags at the end go with the characters they follow.
            while (!t.empty() && t.back() == U'>') {
                const size_t open = t.rfind(U'<');
                if (open == std::u32string::npos) break;
                t.erase(open);
            }
            if (t.empty()) break;
        }
        c -= GetCharWidth(t.back(), false);
        t.pop_back();
    }
    textMesh->SetText(Utf8::Encode(t + suffix));
}
