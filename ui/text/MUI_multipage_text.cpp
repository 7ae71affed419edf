/*
 * Splits a text into lines and shows maxLines of them at a time on a TextMesh. PrepareText sets
 * the text, has it broken by the BreakNow message and fills lines, so paging needs it first;
 * ShowPage then writes one page and sets the buttons. lineToShow links the calls: ShowPage reads
 * it as the first line to show and leaves it at the start of the following page.
 */
#include "ui/text/MUI_multipage_text.h"

#include <algorithm>

#include "core/localization/Trl.h"
#include "engine/math/Quaternion.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/SceneUi.h"

using namespace eng;

ZEL_REGISTER(MUI_multipage_text) {
    r.Field("maxLines", &MUI_multipage_text::maxLines);
    r.Field("activateOnStart", &MUI_multipage_text::activateOnStart);
    r.Field("resetOnOpen", &MUI_multipage_text::resetOnOpen);
    r.Field("closeOnEnd", &MUI_multipage_text::closeOnEnd);
    r.Field("translate", &MUI_multipage_text::translate);
    r.Field("buttonClose", &MUI_multipage_text::buttonClose);
    r.Field("buttonNext", &MUI_multipage_text::buttonNext);
    r.Field("buttonPrev", &MUI_multipage_text::buttonPrev);
    r.Field("text", &MUI_multipage_text::text);
    r.Message("Next", &MUI_multipage_text::Next);
    r.Message("Prev", &MUI_multipage_text::Prev);
    r.Message("CloseNow", &MUI_multipage_text::CloseNow);
}

using sceneui::Show;

void MUI_multipage_text::Awake() {
    if (!text.get()) text = GetComponent<TextMesh>();
}

void MUI_multipage_text::Start() {
    if (activateOnStart && text.get()) PrepareText(text->text());
}

void MUI_multipage_text::OnEnable() {
    if (resetOnOpen && !lines.empty()) {
        lineToShow = 0;
        ShowPage();
    }
}

// An empty string counts as blank; a tab does not.
bool MUI_multipage_text::IsEmpty(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
}

void MUI_multipage_text::PrepareText(const std::string& t) {
    Show(buttonClose, false);
    Show(buttonNext, false);
    Show(buttonPrev, false);
    TextMesh* tm = text.get();
    if (!tm) return;
    tm->SetText(translate ? Trl::Get(t) : t);
    Transform* tt = tm->transform();
    const Quaternion rot = tt->rotation();
    // Widths are taken from the x extent of the mesh bounds, which a rotation would change, so the
    // text is broken unrotated and turned back afterwards.
    tt->SetRotation(Quaternion::identity);
    tm->gameObject()->SendMessage("BreakNow", {}, SendMessageOptions::RequireReceiver);
    tt->SetRotation(rot);
    lines.clear();
    const std::string& broken = tm->text();
    size_t start = 0;
    // "a\n\nb" gives "a", "" and "b"; an empty text gives one empty line.
    for (;;) {
        const size_t nl = broken.find('\n', start);
        lines.push_back(broken.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    lineToShow = 0;
    ShowPage();
}

void MUI_multipage_text::ShowPage() {
    TextMesh* tm = text.get();
    if (!tm || maxLines <= 0) return;
    const int n = static_cast<int>(lines.size());
    int from = std::clamp(lineToShow, 0, n);
    int to = std::min(n, from + maxLines);
    const int pageStart = from;
    // At most one blank line is dropped at each end of the page; paging counts from pageStart, so
    // it does not shift.
    if (from < to && IsEmpty(lines[from])) ++from;
    if (to > from && IsEmpty(lines[to - 1])) --to;
    std::string page;
    for (int i = from; i < to; ++i) {
        if (i > from) page += '\n';
        page += lines[i];
    }
    tm->SetText(page);
    lineToShow = pageStart + maxLines;
    const bool more = lineToShow < n;
    Show(buttonNext, more);
    Show(buttonClose, !more);
    Show(buttonPrev, pageStart > 0);
}

void MUI_multipage_text::Next() {
    if (lineToShow < static_cast<int>(lines.size())) ShowPage();
    else if (closeOnEnd) gameObject()->SetActive(false);
}

void MUI_multipage_text::Prev() {
    lineToShow = std::max(0, lineToShow - 2 * maxLines);
    ShowPage();
}

void MUI_multipage_text::CloseNow() { gameObject()->SetActive(false); }
