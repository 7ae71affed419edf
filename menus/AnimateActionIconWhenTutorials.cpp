/*
 * Blends a glyph's text between its own look and a blink look while the tutorial stands at one of
 * the listed steps. Awake subscribes to the control, whose callback hands over each new glyph and
 * stores its resting colour and scale. Update then compares the wanted state with the running one
 * every frame, restores the glyph when blinking stops, and disables the component once the
 * tutorial is finished.
 */
#include "menus/AnimateActionIconWhenTutorials.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "menus/Tutorial.h"
#include "ui/navigation/ControllerSelectable.h"

using namespace eng;

ZEL_REGISTER(AnimateActionIconWhenTutorials) {
    r.Field("steps", &AnimateActionIconWhenTutorials::steps);
    r.Field("stopIfObjectActive", &AnimateActionIconWhenTutorials::stopIfObjectActive);
    r.Field("controllerSelectable", &AnimateActionIconWhenTutorials::controllerSelectable);
    r.Field("blinkColor", &AnimateActionIconWhenTutorials::blinkColor);
    r.Field("blinkScale", &AnimateActionIconWhenTutorials::blinkScale);
    r.Field("animationSpeed", &AnimateActionIconWhenTutorials::animationSpeed);
}

void AnimateActionIconWhenTutorials::Awake() {
    if (ControllerSelectable* cs = controllerSelectable.get())
        subscription_ = cs->AddActionIconCreated([this](GameObject* g) { OnActionIconCreated(g); });
}

void AnimateActionIconWhenTutorials::OnDestroy() {
    // A subscription of 0 means none was made, as when Awake found no control.
    if (ControllerSelectable* cs = controllerSelectable.get(); cs && subscription_) cs->RemoveActionIconCreated(subscription_);
    subscription_ = 0;
}

void AnimateActionIconWhenTutorials::OnActionIconCreated(GameObject* glyph) {
    // A null glyph or one without text empties the icon handle, and Update and Reset then leave
    // the colours alone.
    TextMesh* tm = glyph ? glyph->GetComponentInChildren<TextMesh>(true) : nullptr;
    icon = Handle<TextMesh>(tm);
    if (!tm) return;
    originalColor = tm->color();
    originalScale = tm->transform()->localScale();
}

bool AnimateActionIconWhenTutorials::ShouldAnimate() const {
    // An empty step list matches no step, so such a component does not blink.
    if (std::find(steps.begin(), steps.end(), Tutorial::step) == steps.end()) return false;
    for (const auto& h : stopIfObjectActive)
        if (GameObject* go = h.get(); go && go->activeSelf()) return false;
    return true;
}

void AnimateActionIconWhenTutorials::Reset() {
    TextMesh* tm = icon.get();
    if (!tm) return;
    tm->SetColor(originalColor);
    tm->transform()->SetLocalScale(originalScale);
}

void AnimateActionIconWhenTutorials::Update() {
    if (Tutorial::IsFinished()) {
        // The glyph must not stay mid-blink once the tutorial is over.
        if (animating) Reset();
        animating = false;
        SetEnabled(false);
        return;
    }
    // Acts on a change only: switching off restores the glyph once and leaves, switching on falls
    // through and blinks in the same frame.
    if (ShouldAnimate() != animating) {
        animating = !animating;
        if (!animating) {
            Reset();
            return;
        }
    }
    if (!animating) return;
    TextMesh* tm = icon.get();
    if (!tm) return;
    // The absolute sine keeps t within 0..1, and blending from the stored originals avoids drift.
    // At speed 3 one blink lasts pi / 3, about 1.05 seconds.
    const float t = std::min(1.0f, std::fabs(std::sin(Time::time() * animationSpeed)));
    tm->SetColor(Color(originalColor.r + (blinkColor.r - originalColor.r) * t,
                       originalColor.g + (blinkColor.g - originalColor.g) * t,
                       originalColor.b + (blinkColor.b - originalColor.b) * t,
                       originalColor.a + (blinkColor.a - originalColor.a) * t));
    tm->transform()->SetLocalScale(originalScale + (blinkScale - originalScale) * t);
}
