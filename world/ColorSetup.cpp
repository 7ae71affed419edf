/*
 * Stores a colour style and registers the live instance; IsEnabled is true unless a TestingHelper
 * with dontUseColorSetup exists.
 */
#include "world/ColorSetup.h"

#include "core/devtools/TestingHelper.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ColorSetup) { r.Field("quad", &ColorSetup::quad); }

bool ColorSetup::IsEnabled() {
    TestingHelper* th = TestingHelper::instance.get();
    return !(th && th->dontUseColorSetup);
}

void ColorSetup::Set(int style) { colorStyle = style; }

void ColorSetup::Awake() { instance = eng::Handle<ColorSetup>(this); }

void ColorSetup::OnDestroy() {
    // A later instance may have taken over the handle, and it stays registered.
    if (instance.get() == this) instance = {};
}
