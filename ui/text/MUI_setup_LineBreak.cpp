/*
 * Wraps the object's TextMesh to wantedWidth through a TextSize. Awake hides the renderer and
 * BreakNow shows it again; the first Update calls BreakNow unless a message already did, and after
 * that TextChanged or BreakNow messages start it. SetWidth only stores the width, which the next
 * break uses.
 */
#include "ui/text/MUI_setup_LineBreak.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

ZEL_REGISTER(MUI_setup_LineBreak) {
    r.Field("wantedWidth", &MUI_setup_LineBreak::wantedWidth);
    r.Field("removeLineBreaks", &MUI_setup_LineBreak::removeLineBreaks);
    r.Field("removeSingleLineBreaks", &MUI_setup_LineBreak::removeSingleLineBreaks);
    r.Field("leaveFirstNbreaks", &MUI_setup_LineBreak::leaveFirstNbreaks);
    r.Field("justifyLines", &MUI_setup_LineBreak::justifyLines);
    r.Message("TextChanged", &MUI_setup_LineBreak::TextChanged);
    r.Message("BreakNow", &MUI_setup_LineBreak::BreakNow);
    r.Message("SetWidth", &MUI_setup_LineBreak::SetWidth);
}

void MUI_setup_LineBreak::Awake() {
    if (auto* tm = GetComponent<TextMesh>()) ts = std::make_unique<TextSize>(tm, &posTagsPositions);
    r = GetComponent<Renderer>();
    // Unbroken text never shows.
    if (r) r->SetEnabled(false);
}

void MUI_setup_LineBreak::Update() {
    if (breakLine) BreakNow();
}

void MUI_setup_LineBreak::BreakNow() {
    if (!ts) return;
    if (r) r->SetEnabled(true);
    breakLine = false;
    const float scale = MUI_ClippedScroll::Scale(gameObject(), false).x;
    // Cached character widths are in world units, so after a change of scale they have to be
    // measured again.
    const bool reset = scale != lastScale;
    lastScale = scale;
    ts->FitToWidth(scale * wantedWidth, removeLineBreaks, removeSingleLineBreaks, leaveFirstNbreaks, justifyLines, reset);
    MUI_ClippedScroll::ContentsChangedAround(gameObject());
}

void MUI_setup_LineBreak::BreakLinesFromLine(int n, float width) {
    auto* tm = GetComponent<TextMesh>();
    if (!tm) return;
    const std::string text = tm->text();
    const int at = IndexOfNth(text, '\n', n, 0);
    // With fewer than n breaks, or n of 0 or less, the text stays as it is.
    if (at < 0) return;
    const std::string kept = text.substr(0, at + 1);
    const float old = wantedWidth;
    wantedWidth = width;
    tm->SetText(text.substr(at + 1));
    // BreakNow works on wantedWidth and the mesh text, so both hold the tail's values during the
    // call; the kept lines and the old width come back after it.
    BreakNow();
    tm->SetText(kept + tm->text());
    wantedWidth = old;
    // BreakNow announced the tail alone, so the full text is announced again.
    MUI_ClippedScroll::ContentsChangedAround(gameObject());
}

float MUI_setup_LineBreak::GetPosTagPosition(int tagNumber) const {
    if (tagNumber < 0 || tagNumber >= static_cast<int>(posTagsPositions.size())) return 0;
    return posTagsPositions[tagNumber];
}

int MUI_setup_LineBreak::IndexOfNth(const std::string& text, char c, int nth, int start) {
    if (nth <= 0) return -1;
    // In "a\nb\nc" the 2nd line break is at index 3.
    for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < text.size(); ++i)
        if (text[i] == c && --nth == 0) return static_cast<int>(i);
    return -1;
}
