// The flight scene's mission runtime: it places the prepared location, spawns the player's planes with
// their crews, starts the squadrons, evaluates the tasks, keeps the objective list on screen, leads the
// mission to its success (with an optional secondary phase) or failure, fills the end report and books
// the result when the player claims the reward.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "missions/TaskTemplate.h"

struct ShowWhenScriptConditionResult;
class PlayerPlane;
class Task;
namespace eng {
class Renderer;
class TextMesh;
}  // namespace eng

class Mission : public eng::Component {
    ZEL_COMPONENT(Mission, eng::Component)
public:
    /// True while a mission's flight scene runs.
    static inline bool on = false;
    static inline eng::Handle<Mission> instance;
    /// The player's planes are lost; stops the checking routines.
    static inline bool gameOver = false;

    // Scene fields: the objective list, the failure, success and question windows, the hide mode.
    eng::Handle<eng::TextMesh> goalText;
    std::vector<eng::Handle<eng::Renderer>> goalSymbol;
    eng::Handle<eng::TextMesh> failText;
    eng::Handle<eng::TextMesh> failHintText;
    eng::Handle<eng::TextMesh> scoreText;
    /// End report texts: 0-3 by eCash, 4 and 5 the secondary bonus, 6 the upkeep.
    std::vector<eng::Handle<eng::TextMesh>> reward;
    eng::Handle<eng::GameObject> secondaryRewardsGroup;
    eng::Handle<eng::GameObject> successWndNormalMode;
    eng::Handle<eng::GameObject> successWndCommunityMode;
    eng::Handle<eng::TextMesh> killPointsCommunityMode;
    eng::Handle<eng::GameObject> textInfoCommunityNotLoggedToCloud;
    eng::Handle<eng::GameObject> textInfoCommunityInEditor;
    eng::Handle<eng::GameObject> failButton;
    eng::Handle<eng::GameObject> completeButton;
    eng::Handle<eng::GameObject> questionButton;
    eng::Handle<eng::TextMesh> questionText;
    eng::Handle<eng::GameObject> hiddenUIWindow;

    // Run-time state.
    /// The success or failure window is open: no in-flight banner stays over it.
    bool endWindowShown = false;
    bool primaryCompleted = false;
    bool secondaryCompleted = false;
    bool haveSecondaryTasks = false;
    /// Exactly one player plane was spawned.
    bool solo = false;
    /// Enemy hulls the player's projectiles destroyed (the community score).
    int32_t killsCount = 0;
    /// Per task: -1, or the index of the first earlier task of the same kind and equipment type.
    std::vector<int32_t> duplicatedTasksFirstIndex;
    float startTime = 0;
    int32_t destroyedEnemyMainTargetsCount = 0;
    int32_t destroyedEnemySecondaryTargetsCount = 0;
    int32_t playerPlanesCount = 0;
    /// The failure window's reason.
    std::string reason;
    /// The start could not place a location or a plane; nothing of the mission runs.
    bool startFailed = false;
    /// The reward of this mission was booked.
    bool rewardClaimed = false;

    float GetStartTime() const { return startTime; }
    float GetTimeSinceStart() const;
    int32_t GetSpawnedPlayerPlanesCount() const { return playerPlanesCount; }
    /// The generator's task list.
    std::vector<Task>& GetTasks() const;
    bool IsPrimaryCompleted() const { return primaryCompleted; }
    int32_t GetDestroyedEnemyMainTargetsCount() const { return destroyedEnemyMainTargetsCount; }
    int32_t GetDestroyedEnemySecondaryTargetsCount() const { return destroyedEnemySecondaryTargetsCount; }

    /// One more kill for the running mission; nothing without one.
    static void IncreaseKillCount();
    /// 0 without a mission.
    static int32_t GetKillsCount();
    /// Objects still standing over the destroyEnemy tasks; 0 without a mission.
    static int32_t GetTargetsCount();

    void HideObjectives();
    /// Places one owned plane at (x, y, z) as one of the player's flight group.
    void SpawnPlayerPlane(const std::shared_ptr<PlayerPlane>& plane, float x, float y, float z);
    /// The bridge's side and objective flag from the tasks.
    void SetBridgeParty();

    // Evaluation and the end of the mission.
    eTaskResult Evaluate();
    /// Over all tasks of that kind: the sum of max - count.
    int32_t CalcDestroyedEnemyTargetsCount(eTask kind) const;
    /// The question window's continue button: the secondary phase against the remaining enemies.
    void ContinueMission();
    /// The success window's claim button; a second tap books nothing more.
    void ClaimMissionReward();
    /// Books the finished mission in the career.
    static void ExecuteEndMission(bool skippedTutorial, bool debugWin);
    static void PrepareGameOver();
    /// Opens the failure window for the loss of the player's planes, unless the mission's end window
    /// is already open: a plane lost after that changes nothing.
    static void GameOver(bool planeCrashedGroundOrHull);
    /// The running mission's success or failure window is open: its result stands.
    static bool EndWindowShown();
    void CancelHiddenUiMode();
    void OnSkipTutorial();
    void Print();

    /// Condition receivers: whether a community campaign is played, and its negation.
    void Condition_IsCommunityMode(ShowWhenScriptConditionResult& r);
    void Condition_IsNotCommunityMode(ShowWhenScriptConditionResult& r);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Routines, open for tests.
    eng::Routine StartSequence();
    eng::Routine SpawnPlayerPlanes();
    eng::Routine Idle();
    eng::Routine ShowObjectives();
    eng::Routine MissionFailed();
    eng::Routine PrimaryCompleted();
    eng::Routine SecondaryCheck();
    eng::Routine EndMission();

    /// Fills `duplicatedTasksFirstIndex` from the tasks.
    void GroupTasks();
    /// The clip names of the task part of the radio briefing ("destroy_tank", "protect_trucks").
    std::vector<std::string> BriefingTaskClips() const;
    /// The objective list as it stands now.
    void DrawObjectives();

private:
    void RadioBriefing();
    /// Ends a start that cannot go on: the failure window with `why`, nothing else starts.
    void FailStart(const std::string& why);
    void ShowFailWindow();
    /// The end window opens: the in-flight banner (a tutorial hint) goes and stays away.
    void CloseBanner();
    void OpenQuestion();
};
