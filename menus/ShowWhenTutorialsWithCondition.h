// A tutorial pointer at a list of steps that also asks another object a yes/no question by message,
// so that the tutorial can say which of several controls to point at.
#pragma once
#include <string>

#include "menus/ShowWhenTutorials.h"

class ShowWhenTutorialsWithCondition : public ShowWhenTutorials {
    ZEL_COMPONENT(ShowWhenTutorialsWithCondition, ShowWhenTutorials)
public:
    eng::Handle<eng::GameObject> callbackObject;
    std::string callbackFunction;
    std::string callbackParam;

    bool CalcVisible() override;
};
