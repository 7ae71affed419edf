/*
 * Collects messages in a static text until a console object exists, then filters, echoes, wraps
 * and appends them to a TextMesh. Wrapping and clipping work by measurement: a candidate text is
 * put into the TextMesh and its laid-out size, times the parent's scale, is compared with the
 * screen. Awake sets the static instance that Log and Clear go through, and Start shows what was
 * collected before.
 */
#include "core/devtools/DevConsole.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(DevConsole) {
    r.Field("textUI", &DevConsole::textUI);
    r.Field("outputToGUI", &DevConsole::outputToGUI);
    r.Field("outputToDebugLog", &DevConsole::outputToDebugLog);
    r.Field("filterLogPrefixes", &DevConsole::filterLogPrefixes);
}

namespace {

bool EndsWithBreak(const std::string& s) { return !s.empty() && s.back() == '\n'; }

// Folds only A to Z; other bytes must match exactly.
bool StartsWithIgnoreCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c); };
        if (lower(s[i]) != lower(prefix[i])) return false;
    }
    return true;
}

Vector3 ParentScale(TextMesh* t) {
    Transform* p = t->transform()->parent();
    return p ? p->localScale() : Vector3::one;
}

}  // namespace

void DevConsole::Awake() {
    // The first console wins: a later one destroys its whole object, and as it never became the
    // instance, its OnDestroy leaves the handle alone.
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = Handle<DevConsole>(this);
    GameObject::DontDestroyOnLoad(gameObject());
}

void DevConsole::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void DevConsole::Start() {
    UpdateTextScale();
    // The collected text goes in directly, without filter or wrapping. With no textUI it stays in
    // startText for the next Log.
    if (TextMesh* t = textUI.get(); t && !startText.empty()) {
        t->SetText(startText);
        startText.clear();
        ClipText();
    }
}

void DevConsole::UpdateTextScale() {
    if (textScaleUpdated) return;
    textScaleUpdated = true;
    const float dpi = RenderSystem::dpi();
    // Millimetres to pixels at 25.4 mm per inch: 254 dpi gives 254 * 2.5 / 25.4 = 25. A density of
    // 0 leaves the font size as it is.
    if (dpi != 0)
        if (TextMesh* t = textUI.get()) t->SetFontSize(Mathf::RoundToInt(dpi * fontSizeMM / 25.4f));
}

void DevConsole::Log(const std::string& log) {
    DevConsole* c = instance.get();
    if (!c) {
        startText += log;
        if (!log.empty() && !EndsWithBreak(log)) startText += "\n";
        return;
    }
    // While the console's object is inactive, messages are dropped, not collected.
    if (!c->gameObject()->activeInHierarchy()) return;
    // Text can still be waiting here, as between Awake and Start. It goes out as one message ahead
    // of the new one, which keeps the order.
    if (!startText.empty()) {
        const std::string pending = std::move(startText);
        startText.clear();
        c->LogInternal(pending);
    }
    c->LogInternal(log);
}

void DevConsole::Clear() {
    startText.clear();
    if (DevConsole* c = instance.get(); c && c->gameObject()->activeInHierarchy()) c->ClearInternal();
}

void DevConsole::ClearInternal() {
    if (TextMesh* t = textUI.get()) t->SetText("");
}

void DevConsole::LogInternal(const std::string& log) {
    if (!filterLogPrefixes.empty()) {
        bool keep = false;
        for (const std::string& p : filterLogPrefixes) keep = keep || StartsWithIgnoreCase(log, p);
        if (!keep) return;
    }
    if (outputToDebugLog) eng::Log::Info(log);
    TextMesh* t = textUI.get();
    if (!outputToGUI || !t) return;
    std::string wrapped = BreakLogMsgToScreenWidth(log, false);
    if (!EndsWithBreak(wrapped)) wrapped += "\n";
    t->SetText(t->text() + wrapped);
    ClipText();
}

// Needs textUI to be set, as does PreferredHeight; the callers check it first.
float DevConsole::PreferredWidth() {
    TextMesh* t = textUI.get();
    return t->layout().width * ParentScale(t).x;
}

float DevConsole::PreferredHeight() {
    TextMesh* t = textUI.get();
    return t->layout().height * ParentScale(t).y;
}

std::string DevConsole::BreakLogMsgToScreenWidth(std::string msg, bool recurrent) {
    TextMesh* t = textUI.get();
    if (!t) return msg;
    // Measuring overwrites the shown text, so the outermost call saves the text and the active
    // state and puts them back at the end. The recursive calls must not save, or they would keep a
    // measuring text instead.
    if (!recurrent) {
        savedText_ = t->text();
        savedActive_ = t->gameObject()->activeSelf();
        t->gameObject()->SetActive(true);
    }
    const float screenWidth = static_cast<float>(RenderSystem::screenWidth());
    std::string remainder;
    t->SetText(msg);
    while (PreferredWidth() > screenWidth && msg.size() > 1) {
        const size_t blank = msg.rfind(' ');
        if (blank == std::string::npos) break;
        // Cut words go in front of the remainder, so their order holds. With room for five
        // characters, "aa bb cc" becomes "aa bb" and " cc", joined as "aa bb\n cc".
        remainder = msg.substr(blank) + remainder;
        msg.erase(blank);
        t->SetText(msg);
    }
    // If the cut was at a leading blank, msg is now empty and the remainder is the whole input
    // again; it is returned as it is, because another call with the same text would never end.
    std::string result;
    if (!msg.empty() && !remainder.empty())
        result = msg + "\n" + BreakLogMsgToScreenWidth(remainder, true);
    else if (msg.empty())
        result = remainder;
    else
        result = msg;
    if (!recurrent) {
        t->SetText(savedText_);
        t->gameObject()->SetActive(savedActive_);
    }
    return result;
}

void DevConsole::ClipText() {
    TextMesh* t = textUI.get();
    if (!t) return;
    const float screenHeight = static_cast<float>(RenderSystem::screenHeight());
    while (!t->text().empty() && PreferredHeight() > screenHeight) {
        const size_t br = t->text().find('\n');
        // A last line without a break stays, even when it is too tall.
        if (br == std::string::npos) break;
        t->SetText(t->text().substr(br + 1));
    }
}
