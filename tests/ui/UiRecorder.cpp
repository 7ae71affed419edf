/*
 * Binds message names to the recorder's handlers, so that a "Click" sent to its object ends in the
 * shared log.
 */
#include "UiTestSupport.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(UiRecorder) {
    r.Message("Down", &UiRecorder::Down);
    r.Message("Up", &UiRecorder::Up);
    r.Message("Click", &UiRecorder::Click);
    r.Message("MoveSlider", &UiRecorder::MoveSlider);
    r.Message("Changed", &UiRecorder::Changed);
    r.Message("Toggled", &UiRecorder::Toggled);
}
