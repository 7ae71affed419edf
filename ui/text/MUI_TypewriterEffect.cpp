/*
 * Shows a growing prefix of fullText on the mesh, one Step at a time. LateUpdate compares the mesh
 * with currentTextTM, the text last written here; a difference means someone else set a new text,
 * which becomes fullText and restarts a running effect. Launch and OnEnable only raise callLaunch,
 * and LateUpdate then clears the mesh and waits for startDelay.
 */
#include "ui/text/MUI_TypewriterEffect.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Utf8.h"
#include "ui/audio/MUI_Sound.h"

using namespace eng;

ZEL_REGISTER(MUI_TypewriterEffect) {
    r.Field("launchOnEnable", &MUI_TypewriterEffect::launchOnEnable);
    r.Field("startDelay", &MUI_TypewriterEffect::startDelay);
    r.Field("oneLetterTime", &MUI_TypewriterEffect::oneLetterTime);
    r.Field("nextWorldTime", &MUI_TypewriterEffect::nextWorldTime);
    r.Field("playSnd", &MUI_TypewriterEffect::playSnd);
    r.Message("Launch", &MUI_TypewriterEffect::Launch);
}

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\r' || c == U'\t'; }
}  // namespace

void MUI_TypewriterEffect::Awake() {
    tm = GetComponent<TextMesh>();
    if (!tm) Log::Error(gameObject()->name() + " - MUI_TypewriterEffect - no text");
}

void MUI_TypewriterEffect::OnEnable() {
    if (launchOnEnable) callLaunch = true;
}

void MUI_TypewriterEffect::LateUpdate() {
    if (!tm) return;
    // Must come before the launch block, which empties the mesh: the text has to be taken first.
    if (tm->text() != currentTextTM) {
        // Typed by code points and compared by bytes: a byte that is not UTF-8 would come back as
        // three, and the last letters would never be typed.
        fullText = Utf8::Sanitize(tm->text());
        if (launched) callLaunch = true;
    }
    if (callLaunch) {
        callLaunch = false;
        launched = true;
        currentText.clear();
        currentTextTM.clear();
        tm->SetText("");
        closeBoldTag = closeColorTag = 0;
        nextTime = Time::unscaledTime() + startDelay;
    }
    if (launched && Time::unscaledTime() >= nextTime && currentText.size() < fullText.size()) Step();
}

void MUI_TypewriterEffect::ReadTag(const std::u32string& text, size_t& i) {
    const size_t close = text.find(U'>', i);
    // An unclosed tag runs to the end of the text, so i always moves forward and the loop in Step
    // ends.
    const size_t end = close == std::u32string::npos ? text.size() - 1 : close;
    const std::u32string tag = text.substr(i + 1, end - i);
    if (tag.rfind(U"/b", 0) == 0) closeBoldTag = 0;
    else if (tag.rfind(U"/c", 0) == 0) closeColorTag = 0;
    else if (!tag.empty() && tag[0] == U'c') closeColorTag = tagCounter++;
    else if (!tag.empty() && tag[0] == U'b') closeBoldTag = tagCounter++;
    else Log::Error("MUI_TypewriterEffect unknown tag todo");
    i = end + 1;
}

void MUI_TypewriterEffect::Step() {
    const std::u32string full = Utf8::Decode(fullText);
    // currentText holds the prefix without the added closing tags, so its length is the index of
    // the next character.
    size_t i = Utf8::Length(currentText);
    // Tags take no time of their own: in "<b>Hi</b>" the first step reads the tag and the H
    // together.
    if (tm->richText() && full[i] == U'<') {
        while (i < full.size() && full[i] == U'<') ReadTag(full, i);
        if (i < full.size()) ++i;
    } else {
        ++i;
    }
    bool endsWhite = i > 0 && IsSpace(full[i - 1]);
    // Following spaces join the same step, so a word's last letter gets the longer pause.
    while (i < full.size() && IsSpace(full[i])) {
        ++i;
        endsWhite = true;
    }
    currentText = Utf8::Encode(full.substr(0, i));
    std::string shown = currentText;
    // The tag opened last closes first: after "<color=red><b>" colour has 1 and bold 2, so "</b>"
    // comes before "</color>".
    if (closeBoldTag && closeColorTag) shown += closeBoldTag > closeColorTag ? "</b></color>" : "</color></b>";
    else if (closeBoldTag) shown += "</b>";
    else if (closeColorTag) shown += "</color>";
    currentTextTM = shown;
    tm->SetText(shown);
    nextTime = Time::unscaledTime() + (endsWhite ? nextWorldTime : oneLetterTime);
    if (playSnd) MUI_Sound::Play(soundIdx);
}
