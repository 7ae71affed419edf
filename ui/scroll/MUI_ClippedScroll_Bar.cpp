/*
 * Passes the thumb's press and release messages on to the enclosing area, which Awake looks up
 * once; without an area they do nothing.
 */
#include "ui/scroll/MUI_ClippedScroll_Bar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/scroll/MUI_ClippedScroll_DontClip.h"

ZEL_REGISTER(MUI_ClippedScroll_Bar) {
    r.Message("Down", &MUI_ClippedScroll_Bar::Down);
    r.Message("Up", &MUI_ClippedScroll_Bar::Up);
    r.Message("Click", &MUI_ClippedScroll_Bar::Click);
}

ZEL_REGISTER(MUI_ClippedScroll_DontClip) {}

void MUI_ClippedScroll_Bar::Awake() { scroller = gameObject()->GetComponentInParent<MUI_ClippedScroll>(true); }

void MUI_ClippedScroll_Bar::Down() {
    if (scroller) scroller->OnScrollBarDown(this, true);
}

void MUI_ClippedScroll_Bar::Up() {
    if (scroller) scroller->OnScrollBarDown(this, false);
}

// A click counts as a release, so it also ends the hold.
void MUI_ClippedScroll_Bar::Click() { Up(); }
