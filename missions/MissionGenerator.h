// The mission generator's static state: which mission is prepared and where it came from.
#pragma once
#include <memory>

#include "editor/CustomMission.h"
#include "engine/scene/Component.h"

class MissionGenerator : public eng::Component {
    ZEL_COMPONENT(MissionGenerator, eng::Component)
public:
    static inline eng::Handle<MissionGenerator> instance;
    /// The custom mission being played, or none.
    static inline std::shared_ptr<CustomMission> customMission;
    /// That custom mission was started from the developer test tools.
    static inline bool customMissionFromTestingHelper = false;
    /// It is a test flight started from the mission editor.
    static inline bool customMissionIsTest = false;
    static inline bool nightMission = false;
    /// (finished missions - 1) / 20 as a whole number, set when the squadrons are generated; 0 until then.
    static inline float townAADeleteMul = 0;

    /// Prepares the career's first mission.
    void InitFirstMission();

    void Awake() override;
    void OnDestroy() override;
};
