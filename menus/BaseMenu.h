// The base scene's menu: its instance, the briefing window and the cast service, which runs while the
// base scene is loaded.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class BaseMenu : public eng::Component {
    ZEL_COMPONENT(BaseMenu, eng::Component)
public:
    static inline eng::Handle<BaseMenu> instance;
    /// The briefing window's scene object (scene data).
    eng::Handle<eng::GameObject> menuBriefing;

    /// Re-applies the base scene's colour style; the base has only its hangar view (style 0) so far.
    static void RestoreColorSet();

    void Awake() override;
    void OnDestroy() override;
};
