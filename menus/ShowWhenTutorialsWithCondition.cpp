/*
 * Decides whether a pointer shows by joining the inherited step check with the answer another
 * object gives to a message; the record sent out carries the parameter and brings back the result.
 */
#include "menus/ShowWhenTutorialsWithCondition.h"

#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(ShowWhenTutorialsWithCondition) {
    r.Field("callbackObject", &ShowWhenTutorialsWithCondition::callbackObject);
    r.Field("callbackFunction", &ShowWhenTutorialsWithCondition::callbackFunction);
    r.Field("callbackParam", &ShowWhenTutorialsWithCondition::callbackParam);
}

bool ShowWhenTutorialsWithCondition::CalcVisible() {
    // An empty step list counts as visible here, so only the callback can hide the pointer.
    bool visible = steps.empty() ? true : ShowWhenTutorials::CalcVisible();
    GameObject* target = callbackObject.get();
    if (target && !callbackFunction.empty()) {
        ShowWhenScriptConditionResult r;
        r.param = callbackParam;
        target->SendMessage(callbackFunction, RecordRef::Of(r), SendMessageOptions::DontRequireReceiver);
        visible = visible && r.ret;
    }
    return visible;
}
