// The daily gold bonus: offered once per calendar day, growing with every mission flown while it waits
// to be claimed. Its dates live in the player-data store, so one reward serves every nation and mode of
// the device. The component is the reward window of the base; the state is static so the mission end
// can add to the running sum while no window is loaded.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/text/DateTime.h"

namespace eng {
class GameObject;
class TextMesh;
}  // namespace eng

class DailyReward : public eng::Component {
    ZEL_COMPONENT(DailyReward, eng::Component)
public:
    static constexpr const char* kDateKey = "DailyRewardDate";
    static constexpr const char* kCurrDateKey = "DailyReward_CurrDate";
    static constexpr const char* kCurrSumKey = "DailyReward_CurrSum";
    /// A stored running sum above this is damage: the reward starts again.
    static constexpr int32_t kMaxStoredSum = 100000;

    /// Above 0 while a reward waits in this process.
    static inline int32_t currRewardSum = 0;
    /// When the running sum was started.
    static inline eng::DateTime currRewardDate;
    static inline eng::Handle<DailyReward> instance;

    std::vector<eng::Handle<eng::GameObject>> showIfActive, showIfInactive;
    eng::Handle<eng::TextMesh> textRewardTitle, textRewardValue, textRewardDescriptionActive,
        textRewardDescriptionInactive;
    eng::Handle<eng::GameObject> textRewardIcon, buttonClaimReward;
    bool updateAfterCloseWindow = false;

    /// 5; 10 in the paid edition.
    static int32_t GetInitialReward();
    /// 2; 5 in the paid edition.
    static int32_t GetRewardPerMission();
    static eng::DateTime DateNow() { return eng::DateTime::Now(); }
    /// While a reward waits, each finished mission adds to it and the sum is stored.
    static void FinishedMission();
    /// Decides whether a reward waits; true when one does. The window shows it through UpdateReward.
    static bool RefreshWaiting();
    /// Stores midnight of the yesterday, so the next update offers a reward.
    static void DevTestResetTimer();
    static void SaveCurrRewardDate();

    void UpdateReward();
    /// The claim button.
    void OnClaimDailyReward();
    /// The close button.
    void OnCloseDailyRewardWindow();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
