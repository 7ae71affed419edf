// A one-shot placement handle: moves its parent (or parentObject) to where this object stands, after
// an optional delay, then deletes itself, unless it runs on every enabling.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ChangeParentPosition : public eng::Component {
    ZEL_COMPONENT(ChangeParentPosition, eng::Component)
public:
    enum class ExecuteOn : int32_t { AtStart = 0, AtCreation = 1, EveryEnable = 2 };

    eng::Handle<eng::GameObject> parentObject;
    float delay = 0;
    ExecuteOn executeOn = ExecuteOn::AtStart;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    eng::Routine Move();
};
