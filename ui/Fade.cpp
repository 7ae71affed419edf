/*
 * Out and In both go through Begin, which stamps the start time and shows the quad; Update then
 * turns the elapsed time into the alpha of the quad and both texts. While the counter black is
 * above zero it overrides this with full darkness. The static calls work on the instance set in
 * Awake; without one, Out and In log an error and do nothing, and the polling methods answer false
 * or 0. The hint text is static and outlives the instance, so the next scene can clear with the
 * same hint.
 */
#include "ui/Fade.h"

#include <algorithm>

#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"

using eng::Time;

ZEL_REGISTER(Fade) {
    r.Field("screen", &Fade::screen);
    r.Field("textM", &Fade::textM);
    r.Field("textS", &Fade::textS);
    r.Field("fadeInOnAwake", &Fade::fadeInOnAwake);
    r.Field("color", &Fade::color);
}

namespace {

[[maybe_unused]] const bool kFadeTestReset = eng::TestReset::Register(60, [] {
    Fade::text.clear();
    Fade::hintsNum = -1;
    // Repeats the initial list in the header; the two must change together.
    Fade::advancedMode_hints = {3, 6, 8, 15, 20, 21, 23};
});

Fade* Instance() {
    Fade* f = Fade::instance.get();
    if (!f) eng::Log::Error("Add Fade Script to MUI_Camera object");
    return f;
}

}  // namespace

void Fade::Out(float time) {
    Fade* f = Instance();
    if (!f) return;
    f->Begin(time, false);
    ChangeHint();
    SetText(text);
}

void Fade::In(float time) {
    Fade* f = Instance();
    if (!f) return;
    // Set before Begin, whose own UpdateScreen call already uses up the first of these frames.
    f->black = blackFramesBeforeFadeIn;
    f->Begin(time, true);
    SetText(text);
}

void Fade::Begin(float time, bool in) {
    fade = true;
    fadeIn = in;
    StartTime = Time::time();
    duration = time;
    ShowQuad(true);
    UpdateScreen();
}

bool Fade::IsFadingOut() {
    const Fade* f = instance.get();
    return f && f->fade && !f->fadeIn;
}

bool Fade::IsFadingIn() {
    const Fade* f = instance.get();
    return f && f->fade && f->fadeIn;
}

float Fade::GetVal() {
    const Fade* f = instance.get();
    if (!f) return 0;
    const eng::Renderer* r = f->screen.get();
    return r && r->enabled() ? f->color.a : 0.0f;
}

void Fade::SetText(const std::string& t) {
    text = t;
    Fade* f = instance.get();
    if (!f) return;
    if (eng::TextMesh* m = f->textM.get()) m->SetText(t);
    if (eng::TextMesh* s = f->textS.get()) s->SetText(t);
}

void Fade::InitHints() {
    int n = 0;
    while (Trl::Has("tHint_" + std::to_string(n))) ++n;
    hintsNum = n;
}

void Fade::ChangeHint() {
    if (hintsNum < 0) InitHints();
    // With no finished mission n is 1; with 5 finished and 30 hints it is 5; with 40 finished it
    // stops at 30.
    const int n = Player::finishedMissions == 0 ? 1 : std::min<int>(Player::finishedMissions, hintsNum);
    int h = n > 0 ? eng::Random::Range(0, n) : 0;
    if (Player::basicMode && hintsNum > 0) {
        // Bounded: a table that held every hint would otherwise never let go.
        for (int guard = 0; guard < hintsNum; ++guard) {
            // Steps past hints reserved for advanced mode, wrapping at the end: with 24 hints, 20
            // goes to 21 and settles on 22.
            if (std::find(advancedMode_hints.begin(), advancedMode_hints.end(), h) == advancedMode_hints.end()) break;
            h = (h + 1) % hintsNum;
        }
    }
    text = Trl::Get("tHint_" + std::to_string(h));
}

void Fade::Awake() {
    instance = eng::Handle<Fade>(this);
    ShowQuad(false);
    // The original colours are kept because a fade replaces only their alpha.
    if (const eng::TextMesh* m = textM.get()) textColor = m->color();
    if (const eng::TextMesh* s = textS.get()) textShadowColor = s->color();
    if (fadeInOnAwake) In(2);
}

void Fade::Update() { UpdateScreen(); }

void Fade::OnDestroy() {
    // A newer Fade may already have taken over the handle; it must not be cleared then.
    if (instance.get() == this) instance = {};
}

void Fade::ShowQuad(bool on) {
    if (eng::Renderer* r = screen.get()) r->SetEnabled(on);
}

void Fade::UpdateScreen() {
    float alpha = 1;
    if (black > 0) {
        eng::RenderSystem::WarmUpThisFrame();  // while nothing shows, so flight starts smooth
        --black;
        StartTime = Time::time();  // the fade counts only from the last black frame
    } else if (!fade) {
        ShowQuad(false);
        return;
    } else {
        // A duration of zero or less finishes at once and avoids the division.
        const float a = duration > 0 ? std::clamp((Time::time() - StartTime) / duration, 0.0f, 1.0f) : 1.0f;
        alpha = a;
        if (a >= 1) {
            fade = false;
            black = 2;  // a finished fade-out stays black while the caller loads its scene
        }
        // Must follow the block above: it cancels the extra black frames, which are for fade-outs
        // only. A quarter of the way through, a is 0.25 and a fade-in shows alpha 0.75.
        if (fadeIn) {
            black = 0;
            alpha = 1 - a;
        }
    }
    color.a = alpha;
    if (eng::Renderer* r = screen.get())
        if (eng::Material* m = r->material()) m->SetColor("_Color", color);
    if (eng::TextMesh* m = textM.get()) m->SetColor(eng::Color(textColor.r, textColor.g, textColor.b, alpha));
    if (eng::TextMesh* s = textS.get())
        s->SetColor(eng::Color(textShadowColor.r, textShadowColor.g, textShadowColor.b, alpha));
}
