// The argument of a visibility-condition message: the caller's text in, the receiver's answer out.
#pragma once
#include <string>

struct ShowWhenScriptConditionResult {
    std::string param;
    bool ret = false;
};
