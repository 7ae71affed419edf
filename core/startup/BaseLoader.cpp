/*
 * Chooses the scene that follows the loader scene and triggers the ad due on the way. Start
 * launches a routine that lets one frame pass, then loads whatever Decide returns.
 */
#include "core/startup/BaseLoader.h"

#include "ads/AdsManager.h"
#include "ads/ShowRewardedInterstitialAd.h"
#include "career/Player.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "menus/Tutorial.h"
#include "missions/MissionGenerator.h"

ZEL_REGISTER(BaseLoader) {}

void BaseLoader::Start() { StartRoutine(StartYielded()); }

eng::Routine BaseLoader::StartYielded() {
    co_await eng::NextFrame();
    eng::SceneManager::LoadScene(Decide());
}

std::string BaseLoader::Decide() {
    if (MissionGenerator::customMission && !MissionGenerator::customMissionFromTestingHelper) {
        AdsManager::ShowFullScreenAd();
        return MissionGenerator::customMissionIsTest ? "editor" : "communityMenu";
    }
    // Before the first finished mission the player goes to the menu, and no ad call is made.
    if (Player::finishedMissions == 0) return "menu";
    // Only as far as the decision needs: the draw is made only with the tutorial finished.
    const bool finished = Tutorial::IsFinished();
    bool rewarded = false;
    if (finished) {
        // A successful draw skips both checks. Otherwise the rewarded ad is chosen only when it
        // can be shown and the full-screen one cannot.
        rewarded = AdsManager::DrawShowRewardedInterstitialAd() ||
                   (AdsManager::CanShowRewardedInterstitialAd() && !AdsManager::CanShowFullScreenAd());
    }
    if (rewarded) {
        AdsManager::Log("BaseLoader -> ShowRewardedInterstitialAd.show");
        ShowRewardedInterstitialAd::show = true;
    } else {
        AdsManager::Log("BaseLoader -> ShowFullScreenAd");
        // An unfinished tutorial gets no ad at step 44 but does from step 45.
        if (finished || Tutorial::step >= 45) AdsManager::ShowFullScreenAd();
    }
    return "base";
}
