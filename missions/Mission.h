// The in-flight mission runtime: the switch `on`, the instance, the community-mode conditions, the
// kill count and the cast service, which runs while a mission scene is loaded.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

struct ShowWhenScriptConditionResult;
namespace eng {
class GameObject;
class TextMesh;
}  // namespace eng

class Mission : public eng::Component {
    ZEL_COMPONENT(Mission, eng::Component)
public:
    /// True while a mission's flight scene runs.
    static inline bool on = false;
    static inline eng::Handle<Mission> instance;
    /// Enemy hulls the player's projectiles destroyed in this mission.
    int32_t killCount = 0;
    /// Game time when the mission was created.
    float startTime = 0;
    /// Destroyed objects of the main and of the secondary tasks, refreshed by the objective display.
    int32_t destroyedEnemyMainTargetsCount = 0;
    int32_t destroyedEnemySecondaryTargetsCount = 0;
    /// Player planes spawned in this mission.
    int32_t playerPlanesCount = 0;

    float GetStartTime() const { return startTime; }
    float GetTimeSinceStart() const;
    /// The mission is lost; the failure window is about to open.
    static inline bool gameOver = false;
    /// The failure window's button, its reason text and its hint text.
    eng::Handle<eng::GameObject> failButton;
    eng::Handle<eng::TextMesh> failReasonText;
    eng::Handle<eng::TextMesh> failHintText;

    /// Adds one to the running mission's kill count; nothing without a mission.
    static void IncreaseKillCount();
    /// Sets the game-over flag.
    static void PrepareGameOver();
    /// Leaves the hide-interface mode and opens the failure window for a destroyed plane; a crash on a
    /// touch device played by tilt may add the steering-sensitivity hint.
    static void GameOver(bool planeCrashedGroundOrHull);

    /// Condition receivers: whether a community campaign is played, and its negation.
    void Condition_IsCommunityMode(ShowWhenScriptConditionResult& r);
    void Condition_IsNotCommunityMode(ShowWhenScriptConditionResult& r);

    void Awake() override;
    void OnDestroy() override;
};
