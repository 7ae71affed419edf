// Click actions that forward a tap to a method of another object, by name, with an optional argument.
#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

// The plain variant: it sends no argument, and it logs an error when there is no object to call.
class MUI_click_CallFunction : public eng::Component {
    ZEL_COMPONENT(MUI_click_CallFunction, eng::Component)
public:
    // Resolved again at each click, so the target may be replaced or disappear between clicks.
    eng::Handle<eng::GameObject> objectToCall;
    // Matched by text with a message name on the receiver, so renaming a handler there breaks the
    // button without a compile error.
    std::string functionToCall;
    void Click();
};

/// Counts as a link for gamepad navigation; forwards like MUI_click_CallFunction.
class MUI_click_CallFunction_OpenUrl : public eng::Component {
    ZEL_COMPONENT(MUI_click_CallFunction_OpenUrl, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    // Only Click is registered as a message; Call does the work and can also be used directly from
    // C++.
    void Click() { Call(); }
    void Call();
};

/// Forwards the name of its own object (the in-game keyboard's keys).
class MUI_click_CallFunction_SelfName : public eng::Component {
    ZEL_COMPONENT(MUI_click_CallFunction_SelfName, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    void Click();
};

// Sends a stored number. Function and number can be changed by message, but SetObjectToCall is not
// registered and needs a direct C++ call.
class MUI_click_CallFunction_Int : public eng::Component {
    ZEL_COMPONENT(MUI_click_CallFunction_Int, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    // Sent with each forwarded click, so a receiver cannot tell an unset number from a deliberate
    // 0.
    int param = 0;
    void Click();
    void SetObjectToCall(eng::GameObject* go) { objectToCall = eng::Handle<eng::GameObject>(go); }
    // Passing an empty name turns the button off, since Click then sends nothing.
    void MUI_SetFunction(std::string name) { functionToCall = name; }
    void MUI_SetParam(int v) { param = v; }
};

// Repeats the members of MUI_click_CallFunction_Int but does not derive from it, so looking up one
// type does not find the other, and a change to shared behaviour has to be made in both.
class MUI_click_CallFunction_Int_OpenUrl : public eng::Component {
    ZEL_COMPONENT(MUI_click_CallFunction_Int_OpenUrl, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    int param = 0;
    void Click() { Call(); }
    void Call();
    void SetObjectToCall(eng::GameObject* go) { objectToCall = eng::Handle<eng::GameObject>(go); }
    void MUI_SetFunction(std::string name) { functionToCall = name; }
    void MUI_SetParam(int v) { param = v; }
};

class MUI_click_CallFunction_V3 : public eng::Component {
    ZEL_COMPONENT(MUI_click_CallFunction_V3, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    eng::Vector3 param;
    void Click();
    void SetObjectToCall(eng::GameObject* go) { objectToCall = eng::Handle<eng::GameObject>(go); }
    void MUI_SetFunction(std::string name) { functionToCall = name; }
    // For C++ callers that have three separate numbers; the message of this name goes to
    // MUI_SetParamV instead.
    void MUI_SetParam(float x, float y, float z) { param = {x, y, z}; }
    void MUI_SetParamV(eng::Vector3 v) { param = v; }
};

// Sends a stored text. Only SetParam is reachable by message; the function name and the target are
// changed from C++ or in the scene.
class MUI_click_CallFunction_String : public eng::Component {
    ZEL_COMPONENT(MUI_click_CallFunction_String, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    std::string param;
    void Click();
    void SetObjectToCall(eng::GameObject* go) { objectToCall = eng::Handle<eng::GameObject>(go); }
    void SetFunctionToCall(std::string name) { functionToCall = name; }
    void SetParam(std::string v) { param = v; }
};

// Sends a reference to another scene object. None of its setters is registered as a message, so
// code that fills in a button must hold the component itself.
class MUI_click_CallFunction_Object : public eng::Component {
    ZEL_COMPONENT(MUI_click_CallFunction_Object, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    // The object passed along as the argument, not the one that receives the message.
    eng::Handle<eng::GameObject> param;
    void Click();
    void SetObjectToCall(eng::GameObject* go) { objectToCall = eng::Handle<eng::GameObject>(go); }
    void SetFunctionToCall(std::string name) { functionToCall = name; }
    void SetParam(eng::GameObject* go) { param = eng::Handle<eng::GameObject>(go); }
};
