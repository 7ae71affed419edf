/*
 * Each component turns a "Click" into a message to objectToCall, named by functionToCall, with
 * Forward as the common last step. The variants differ in the argument they send and in what they
 * check first. Targets, names and arguments can be set in the scene, and some also by messages, so
 * a button can be set up without code of its own.
 */
#include "ui/actions/MUI_click_CallFunction.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"

using namespace eng;

// Relies on the name r that ZEL_REGISTER provides, and leaves off the last semicolon because each
// use adds it.
#define ZEL_FORWARD_FIELDS(T)                          \
    r.Field("objectToCall", &T::objectToCall);         \
    r.Field("functionToCall", &T::functionToCall);     \
    r.Message("Click", &T::Click)

ZEL_REGISTER(MUI_click_CallFunction) { ZEL_FORWARD_FIELDS(MUI_click_CallFunction); }
ZEL_REGISTER(MUI_click_CallFunction_OpenUrl) { ZEL_FORWARD_FIELDS(MUI_click_CallFunction_OpenUrl); }
ZEL_REGISTER(MUI_click_CallFunction_SelfName) { ZEL_FORWARD_FIELDS(MUI_click_CallFunction_SelfName); }
ZEL_REGISTER(MUI_click_CallFunction_Int) {
    ZEL_FORWARD_FIELDS(MUI_click_CallFunction_Int);
    r.Field("param", &MUI_click_CallFunction_Int::param);
    r.Message("MUI_SetParam", &MUI_click_CallFunction_Int::MUI_SetParam);
    r.Message("MUI_SetFunction", &MUI_click_CallFunction_Int::MUI_SetFunction);
}
ZEL_REGISTER(MUI_click_CallFunction_Int_OpenUrl) {
    ZEL_FORWARD_FIELDS(MUI_click_CallFunction_Int_OpenUrl);
    r.Field("param", &MUI_click_CallFunction_Int_OpenUrl::param);
    r.Message("MUI_SetParam", &MUI_click_CallFunction_Int_OpenUrl::MUI_SetParam);
    r.Message("MUI_SetFunction", &MUI_click_CallFunction_Int_OpenUrl::MUI_SetFunction);
}
ZEL_REGISTER(MUI_click_CallFunction_V3) {
    ZEL_FORWARD_FIELDS(MUI_click_CallFunction_V3);
    r.Field("param", &MUI_click_CallFunction_V3::param);
    // A message carries a single argument, so "MUI_SetParam" is bound to the version that takes a
    // whole vector.
    r.Message("MUI_SetParam", &MUI_click_CallFunction_V3::MUI_SetParamV);
    r.Message("MUI_SetFunction", &MUI_click_CallFunction_V3::MUI_SetFunction);
}
ZEL_REGISTER(MUI_click_CallFunction_String) {
    ZEL_FORWARD_FIELDS(MUI_click_CallFunction_String);
    r.Field("param", &MUI_click_CallFunction_String::param);
    r.Message("SetParam", &MUI_click_CallFunction_String::SetParam);
}
ZEL_REGISTER(MUI_click_CallFunction_Object) {
    ZEL_FORWARD_FIELDS(MUI_click_CallFunction_Object);
    r.Field("param", &MUI_click_CallFunction_Object::param);
}

namespace {
// An empty target makes this a silent no-op; callers that want a log entry test the handle first.
void Forward(const Handle<GameObject>& target, const std::string& fn, MessageArg arg) {
    if (GameObject* go = target.get()) go->SendMessage(fn, std::move(arg), SendMessageOptions::RequireReceiver);
}
}  // namespace

void MUI_click_CallFunction::Click() {
    if (!objectToCall.get()) {
        Log::Error(gameObject()->name() + " - MUI:  no object to call");
        return;
    }
    Forward(objectToCall, functionToCall, {});
}

void MUI_click_CallFunction_OpenUrl::Call() {
    if (!objectToCall.get()) {
        Log::Error(gameObject()->name() + " - MUI:  no object to call");
        return;
    }
    Forward(objectToCall, functionToCall, {});
}

// The argument is read at click time, so renaming the object changes what the receiver gets.
void MUI_click_CallFunction_SelfName::Click() { Forward(objectToCall, functionToCall, gameObject()->name()); }

// An empty function name switches the click off without a log entry, which lets a button stay idle
// until MUI_SetFunction names a method.
void MUI_click_CallFunction_Int::Click() {
    if (!functionToCall.empty()) Forward(objectToCall, functionToCall, param);
}

void MUI_click_CallFunction_Int_OpenUrl::Call() {
    if (!functionToCall.empty()) Forward(objectToCall, functionToCall, param);
}

void MUI_click_CallFunction_V3::Click() {
    if (!functionToCall.empty()) Forward(objectToCall, functionToCall, param);
}

void MUI_click_CallFunction_String::Click() { Forward(objectToCall, functionToCall, param); }

// The parameter is not checked, so an empty reference is forwarded too and the receiver must be
// ready for it.
void MUI_click_CallFunction_Object::Click() { Forward(objectToCall, functionToCall, param); }
