// The ad manager on a phone build: start-up and consent, loading rules, showing and what a closed ad
// books, the reward window, the offerwall credits. Each timeline is a table of steps at wall-clock
// seconds after start.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "support/AdsTestSupport.h"
#include "ui/input/MUI_Input.h"

namespace {

// The first group of values drives the fake ad service or the manager, and the group from Loads on
// checks a result. Both kinds of step first move the clock and run a frame, so even a check can
// set off work in the manager.
enum class Op {
    At,          // clock to `at`, one frame
    LoadOk,      // the oldest waiting load answers with an ad
    LoadFail,    // ... with an error
    ShowVideo,   // ShowRewardedVideo(arg: 0 normal, 1 double)
    Watch,       // the shown rewarded ad plays (arg 1: with its reward, 0: closed early)
    FailShow,    // the shown rewarded ad fails to show
    ShowIst,     // ShowFullScreenAd
    CloseIst,    // the shown interstitial plays and closes
    ShowRI,      // ShowRewardedInterstitialAd
    WatchRI,     // the shown rewarded interstitial plays (arg 1: rewarded)
    SkipRI,      // the player declined a rewarded interstitial
    Loads,       // expect: the loads asked since the last check ("kind:unit", comma separated)
    State,       // expect: "rv<0|1> dbl<0|1> ist<0|1> ri<0|1>" (what may be shown now)
    Remaining,   // expect: the normal kind's remaining seconds == arg
    Callbacks,   // expect: the callbacks since the last check ("completed/type/param1")
    Visible,     // expect: full-screen visibility == arg
};

// A step reads arg or expect only if its operation uses them, and the defaults keep the other rows
// short. Times are seconds after t0 and may repeat: two steps at 74 leave the clock where it is
// but still run their frames.
struct Step {
    double at;
    Op op;
    int arg = 0;
    const char* expect = "";
};

// An empty config leaves the manager on its default delays. The text in what goes into the failure
// trace and has no effect on the run.
struct Timeline {
    const char* what;
    ConfigLines config;
    std::vector<Step> steps;
};

// Runs a timeline against a real AdsManager and a scripted ad service. Loads wait in the service
// until a step answers them, answered ads are kept in ads by kind so later steps can play them,
// and finished shows leave a line in callbacks. Run empties all of this at its end, because many
// timelines share one test body.
class AdsManagerTest : public AdsPhoneTest {
protected:
    std::vector<std::string> callbacks;
    // Holds the latest loaded ad of each kind; a further LoadOk of the same kind replaces it. A
    // row that plays or fails an ad needs an earlier LoadOk of that kind, since looking up a
    // missing kind gives a null pointer.
    std::map<eng::AdKind, std::shared_ptr<eng::ScriptedAd>> ads;

    // Reading the log also empties it, so each check sees just the loads asked since the previous
    // one. An expected empty string is thus a real check that nothing new was asked for.
    std::string LoadsSoFar() {
        std::string s;
        for (const auto& l : service->loadLog) s += (s.empty() ? "" : ",") + l;
        service->loadLog.clear();
        return s;
    }
    // Asks the manager's public queries and so covers both the loaded ad and the delays. The
    // normal and the double kind draw on the same rewarded ad: one load can turn both to 1, while
    // after a completed video one of them may be 0 and the other 1.
    std::string StateNow() {
        return std::string("rv") + (AdsManager::CanShowRewardedVideo(eVideoRewardType::normal) ? "1" : "0") +
               " dbl" + (AdsManager::CanShowRewardedVideo(eVideoRewardType::doubleReward) ? "1" : "0") + " ist" +
               (AdsManager::CanShowFullScreenAd() ? "1" : "0") + " ri" +
               (AdsManager::CanShowRewardedInterstitialAd() ? "1" : "0");
    }
    // Turns an answer into text such as "done/0/8": completed, type 0, first parameter 8. The
    // fourth argument is ignored. The callback keeps a pointer to the fixture, which outlives the
    // manager that Run destroys.
    AdsManager::FinishedCallback Recorder() {
        return [this](bool completed, eVideoRewardType type, int p1, int) {
            callbacks.push_back(std::string(completed ? "done" : "not") + "/" +
                                std::to_string(static_cast<int>(type)) + "/" + std::to_string(p1));
        };
    }
    // Configuration and clock are set before the manager is made, so its start-up already sees
    // them. Every step then goes through the same path: clock and frame first, operation second.
    void Run(const Timeline& t) {
        SCOPED_TRACE(t.what);
        SetConfig(t.config);
        now = t0;
        eng::DateTime::SetNowForTests(t0);
        AdsManager* m = MakeManager();
        EXPECT_TRUE(m->initialized && m->isSupported);
        for (size_t i = 0; i < t.steps.size(); ++i) {
            const Step& s = t.steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + " at " + std::to_string(s.at));
            // Runs before the operation, so a check sees what the manager did at that second,
            // while the effects of an action that need a frame show up from the next step on.
            At(s.at);
            switch (s.op) {
                case Op::At: break;
                case Op::LoadOk: {
                    // Stops this run when no load is waiting, because front on an empty queue is
                    // undefined.
                    ASSERT_FALSE(service->pendingLoads.empty());
                    // The kind is read before the load is completed, as completing it takes the
                    // request off the queue. Two LoadOk rows in a row therefore answer two
                    // different requests, oldest first.
                    const eng::AdKind kind = service->pendingLoads.front().kind;
                    ads[kind] = service->CompleteLoad();
                    break;
                }
                case Op::LoadFail: service->CompleteLoad(eng::AdError{3, "no fill"}); break;
                case Op::ShowVideo:
                    // The first parameter is 7 plus the step's index, which ties an answer to its
                    // caller. A show in step 1 reports 8; in the timeline with a refused second
                    // show, step 2 would have reported 9, so "done/1/8" proves who was answered.
                    AdsManager::ShowRewardedVideo(static_cast<eVideoRewardType>(s.arg), 7 + static_cast<int>(i), 0,
                                                  Recorder());
                    break;
                case Op::Watch: ads[eng::AdKind::Rewarded]->PlayThrough(s.arg != 0); break;
                case Op::FailShow: ads[eng::AdKind::Rewarded]->FailToShow(); break;
                case Op::ShowIst: AdsManager::ShowFullScreenAd(); break;
                // An interstitial carries no reward, so it is played through with false.
                case Op::CloseIst: ads[eng::AdKind::Interstitial]->PlayThrough(false); break;
                // The fixed 20 marks answers from a rewarded interstitial, which makes them easy
                // to tell from the 7-plus-index values of rewarded videos.
                case Op::ShowRI: AdsManager::ShowRewardedInterstitialAd(eVideoRewardType::normal, 20, 0, Recorder()); break;
                case Op::WatchRI: ads[eng::AdKind::RewardedInterstitial]->PlayThrough(s.arg != 0); break;
                case Op::SkipRI: AdsManager::OnSkipShowRewardedInterstitialAd(); break;
                case Op::Loads: EXPECT_EQ(LoadsSoFar(), s.expect); break;
                case Op::State: EXPECT_EQ(StateNow(), s.expect); break;
                case Op::Remaining:
                    EXPECT_EQ(AdsManager::GetWatchRewardedVideoRemainingTimeSec(eVideoRewardType::normal), s.arg);
                    break;
                case Op::Callbacks: {
                    std::string got;
                    for (const auto& c : callbacks) got += (got.empty() ? "" : ",") + c;
                    // Emptied after each check, so an answer given twice would appear in the next
                    // check or as a second entry in this one.
                    callbacks.clear();
                    EXPECT_EQ(got, s.expect);
                    break;
                }
                case Op::Visible: EXPECT_EQ(AdsManager::IsFullScreenAdVisible(), s.arg != 0); break;
            }
        }
        // The manager goes first and a frame lets its removal finish, then the service's queues
        // are emptied. The secure store has to be wiped as well: a completed video leaves its date
        // there, and the next timeline's manager would start with that kind still waiting.
        eng::Object::Destroy(m->gameObject());
        RunFrames(1);
        service->pendingLoads.clear();
        service->loadLog.clear();
        ads.clear();
        callbacks.clear();
        eng::SecureStore::Instance().DeleteAll();
    }
};

TEST_F(AdsManagerTest, Timelines) {
    // By default the rewarded kinds wait 120 s and an interstitial 240 s, and an ad is asked for
    // 60 s before it is due, hence the first interstitial request at 180. Rows sit close to both
    // sides of a limit, such as 239 and 240, so a changed default shows up at once. In the
    // declined-offer case, a refusal at 241 leaves half of 240, so both full-screen kinds are back
    // at 241 + 120 = 361.
    const std::vector<Timeline> timelines = {
        {"fresh start: a rewarded video at once, the first interstitial asked for at 180 s and shown from 240 s",
         {},
         {{0, Op::Loads, 0, "0:rv-opt"},
          {1, Op::LoadOk},
          {1, Op::State, 0, "rv1 dbl1 ist0 ri0"},
          {179, Op::Loads, 0, ""},
          {181, Op::Loads, 0, "1:is-opt"},
          {182, Op::LoadOk},
          {239, Op::State, 0, "rv1 dbl1 ist0 ri0"},
          {240, Op::State, 0, "rv1 dbl1 ist1 ri0"},
          {241, Op::ShowIst},
          {242, Op::CloseIst},
          {243, Op::State, 0, "rv1 dbl1 ist0 ri0"}}},
        {"a completed normal video: its kind waits 120 s, the double kind and the interstitial clock stay",
         {},
         {{0, Op::LoadOk},
          {10, Op::ShowVideo, 0},
          {20, Op::Watch, 1},
          {20, Op::Visible, 0},
          {21, Op::Callbacks, 0, "done/0/8"},
          {21, Op::Remaining, 119},
          {25, Op::Loads, 0, "0:rv-opt,0:rv-opt"},  // the double kind is still due: the next ad is asked for
          {81, Op::Loads, 0, ""},
          {82, Op::LoadOk},
          {82, Op::State, 0, "rv0 dbl1 ist0 ri0"},
          {140.7, Op::Remaining, 0},  // 0.3 s left is truncated to 0
          {141, Op::State, 0, "rv1 dbl1 ist0 ri0"}}},
        {"a completed double reward: its kind waits, the next interstitial comes after half the delay",
         {},
         {{0, Op::LoadOk},
          {10, Op::ShowVideo, 1},
          {11, Op::Watch, 1},
          {12, Op::Callbacks, 0, "done/1/8"},
          {72, Op::Loads, 0, "0:rv-opt,0:rv-opt"},
          {73, Op::Loads, 0, "1:is-opt"},  // the interstitial clock stands at 12 − 120 s
          {74, Op::LoadOk},
          {74, Op::LoadOk},
          {131, Op::State, 0, "rv1 dbl0 ist0 ri0"},
          {132, Op::State, 0, "rv1 dbl1 ist1 ri0"}}},
        {"a video closed before its reward books nothing and answers false",
         {},
         {{0, Op::LoadOk},
          {5, Op::ShowVideo, 0},
          {6, Op::Watch, 0},
          {7, Op::Callbacks, 0, "not/0/8"},
          {7, Op::Remaining, 0},
          {11, Op::Loads, 0, "0:rv-opt,0:rv-opt"}}},  // the disposed ad is asked for again
        {"failed loads: optimized, then standard 3 s later, then optimized again 180 s after that",
         {},
         {{0, Op::LoadFail},
          {2, Op::Loads, 0, "0:rv-opt"},
          {4, Op::Loads, 0, "0:rv-std"},
          {4, Op::LoadFail},
          {183, Op::Loads, 0, "1:is-opt"},
          {185, Op::Loads, 0, "0:rv-opt"},
          {185, Op::State, 0, "rv0 dbl0 ist0 ri0"}}},
        {"a standard-only interstitial stays standard after a failure and waits a whole delay less 60 s",
         {{"InterstitialRequestTypePercent", "0"}, {"InterstitialRequestType", "0"}, {"RewardedVideoDelaySec", "900"},
          {"DoubleRewardedVideoDelaySec", "900"}},
         {{181, Op::Loads, 0, "0:rv-opt,1:is-std"},
          {181, Op::LoadOk},
          {181, Op::LoadFail},
          {200, Op::Loads, 0, ""},
          {362, Op::Loads, 0, "1:is-std"}}},
        {"a failed show answers not completed and pushes the next rewarded load by a whole delay",
         {},
         {{0, Op::LoadOk},
          {5, Op::ShowVideo, 0},
          {6, Op::FailShow},
          {7, Op::Callbacks, 0, "not/0/8"},
          {7, Op::Remaining, 0},
          {120, Op::Loads, 0, "0:rv-opt"},
          {120, Op::State, 0, "rv0 dbl0 ist0 ri0"},
          {186, Op::Loads, 0, "1:is-opt"},
          {187, Op::Loads, 0, "0:rv-opt"}}},  // pushed to 6 + 120, due 60 s before that passes
        {"a second show while one runs is refused: only the first caller hears, once",
         {},
         {{0, Op::LoadOk},
          {5, Op::ShowVideo, 1},
          {6, Op::ShowVideo, 0},
          {7, Op::Watch, 1},
          {8, Op::Callbacks, 0, "done/1/8"},
          {8, Op::State, 0, "rv0 dbl0 ist0 ri0"}}},
        {"rewarded interstitials: asked for 5 s before interstitials, declined offers halve the wait",
         {{"RewardedInterstitialDisplayChancePercent", "50"}},
         {{176, Op::Loads, 0, "0:rv-opt,2:ri"},
          {176, Op::LoadOk},
          {176, Op::LoadOk},
          {181, Op::Loads, 0, "1:is-opt"},
          {181, Op::LoadOk},
          {240, Op::State, 0, "rv1 dbl1 ist1 ri1"},
          {241, Op::SkipRI},
          {241, Op::State, 0, "rv1 dbl1 ist0 ri0"},
          {361, Op::State, 0, "rv1 dbl1 ist1 ri1"},
          {362, Op::ShowRI},
          {363, Op::WatchRI, 1},
          {364, Op::Callbacks, 0, "done/0/20"},
          {364, Op::State, 0, "rv1 dbl1 ist0 ri0"}}},
        {"no interstitial delay: neither full-screen kind is asked for or shown",
         {{"InterstitialAdDelaySec", "0"}, {"RewardedInterstitialDisplayChancePercent", "100"}},
         {{600, Op::Loads, 0, "0:rv-opt"}, {600, Op::ShowIst}, {600, Op::State, 0, "rv0 dbl0 ist0 ri0"}}},
    };
    for (const auto& t : timelines) Run(t);
}

// A fault in consent leaves the manager uninitialised but supported; a desktop build ends the
// other way round, initialised but unsupported. Both must leave the ad service unstarted and
// without a load.
TEST_F(AdsManagerTest, StartUpEndsWithoutAdsOnConsentFaultsAndOnOtherBuilds) {
    struct Case {
        const char* what;
        bool phone, consentError, canRequest;
        bool initialized, supported;
        int consentAsks, starts;
    };
    const Case cases[] = {
        {"consent error", true, true, true, false, true, 1, 0},
        {"ads may not be requested", true, false, false, false, true, 1, 0},
        {"phone build with consent", true, false, true, true, true, 1, 1},
        {"desktop build: nothing is asked", false, false, true, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The platform has to be in place before the manager is created, since the manager decides
        // at start-up whether ads are supported.
        Platform::ResetForTests(c.phone ? PlatformProfile::GooglePlayPhone() : PlatformProfile::LinuxDesktop());
        service->consentError = c.consentError ? std::optional<eng::AdError>(eng::AdError{2, "no consent"}) : std::nullopt;
        service->canRequestAds = c.canRequest;
        // The counts are compared as totals, so what the previous case left behind has to go
        // first.
        service->consentRequests.clear();
        service->starts = 0;
        AdsManager* m = MakeManager(true);
        // 600 s is far beyond the 180 s at which even the first interstitial is asked for, so an
        // empty load log means that ads are off and not just that it is too early.
        At(600);
        EXPECT_EQ(m->initialized, c.initialized);
        EXPECT_EQ(m->isSupported, c.supported);
        EXPECT_EQ(static_cast<int>(service->consentRequests.size()), c.consentAsks);
        EXPECT_EQ(service->starts, c.starts);
        EXPECT_EQ(service->loadLog.empty(), !c.initialized || !c.supported);
        // -1 says there are no rewarded videos at all, whereas 0 says that one need not be waited
        // for. Callers have to tell the two apart.
        EXPECT_EQ(AdsManager::GetWatchRewardedVideoRemainingTimeSec(eVideoRewardType::normal),
                  c.initialized && c.supported ? 0 : -1);
        // Holds for the working phone case too, because no content-ready event is sent in this
        // test.
        EXPECT_FALSE(AdsManager::IsOfferWallAvailable());
        eng::Object::Destroy(m->gameObject());
        RunFrames(1);
        service->loadLog.clear();
        service->pendingLoads.clear();
    }
}

// The fixture's t0 is 2026-03-01T12:00:00. A video completed at 11:59:30 has used 30 of its 120 s,
// which leaves 90. A date in the future is treated as now, so a clock that was set back costs one
// full delay at most and not months.
TEST_F(AdsManagerTest, StoredDatesRestoreTheRewardedClocks) {
    struct Case {
        const char* what;
        const char* stored;  // "DoubleRewardedVideoLastTime"
        int remaining;       // the double kind, at t0
    };
    const Case cases[] = {
        {"completed 30 s before the restart", "2026-03-01T11:59:30", 90},
        {"unreadable: the delay counts as passed, without an overflow", "yesterday", 0},
        {"ahead of the clock: counts as now", "2027-01-01T00:00:00", 120},
        {"absent", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SecureStore::Instance().DeleteAll();
        // Skipped for the null entry, so that case runs with the key really missing and not with
        // an empty text. The date is stored before the manager is made because it is picked up at
        // start-up.
        if (c.stored) eng::SecureStore::Instance().SetString(AdsManager::kDoubleRewardedKey, c.stored);
        AdsManager* m = MakeManager();
        EXPECT_EQ(AdsManager::GetWatchRewardedVideoRemainingTimeSec(eVideoRewardType::doubleReward), c.remaining);
        // The normal kind has its own clock and must stay at 0 whatever date is stored for the
        // double kind.
        EXPECT_EQ(AdsManager::GetWatchRewardedVideoRemainingTimeSec(eVideoRewardType::normal), 0);
        eng::Object::Destroy(m->gameObject());
        RunFrames(1);
    }
}

// The reward belongs to the player and not to the window that asked for it. When that window is
// gone the video still counts and its date is stored, but the callback, which may refer to
// destroyed objects, is left out.
TEST_F(AdsManagerTest, ACompletedVideoIsStoredAndACallerThatIsGoneIsNotCalled) {
    AdsManager* m = MakeManager();
    // Relies on MakeManager leaving a rewarded load waiting, so no step of the clock is needed
    // first.
    auto ad = service->CompleteLoad();
    ASSERT_TRUE(ad);
    auto* caller = eng::GameObject::Create("Briefing");
    // Any component would do as the owner; what matters is that it is destroyed together with its
    // game object.
    auto* owner = caller->AddComponent<eng::Camera>();
    int calls = 0;
    AdsManager::ShowRewardedVideo(eVideoRewardType::doubleReward, 1, 2,
                                  [&](bool, eVideoRewardType, int, int) { ++calls; }, owner);
    ASSERT_EQ(ad->shows, 1);
    // The caller goes while the ad is on screen. The frame after it completes the removal before
    // the ad reports its end.
    eng::Object::Destroy(caller);
    RunFrames(1);
    ad->PlayThrough(true);
    // The reward is booked in the frame that follows the ad's events, with the clock then at 1 s.
    // That is why the stored date ends in 12:00:01 and not in 12:00:00.
    At(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(eng::SecureStore::Instance().GetString(AdsManager::kDoubleRewardedKey), "2026-03-01T12:00:01");
    EXPECT_TRUE(ad->destroyed);
    // A shown ad cannot be used again, so the manager lets go of it and has to load another.
    EXPECT_EQ(m->rewardedAd, nullptr);
}

// Sends the ad's events by hand instead of using PlayThrough, which makes it possible to look at
// the state between the payment report and the close. Only the close may end the visibility. The
// null callback shows that a caller need not ask for an answer.
TEST_F(AdsManagerTest, APaymentReportLeavesTheAdVisible) {
    MakeManager();
    auto ad = service->CompleteLoad();
    AdsManager::ShowRewardedVideo(eVideoRewardType::normal, 0, 0, nullptr);
    ad->onOpened();
    ad->onPaid(1200, 3, "EUR");
    At(1);
    EXPECT_TRUE(AdsManager::IsFullScreenAdVisible());
    ad->onClosed();
    At(2);
    EXPECT_FALSE(AdsManager::IsFullScreenAdVisible());
}

TEST_F(AdsManagerTest, RewardWindowAnswersItsCallers) {
    AdsManager* m = MakeManager();
    auto* wnd = eng::GameObject::Create("RewardWindow");
    auto* text = eng::GameObject::Create("Text", wnd->transform())->AddComponent<eng::TextMesh>();
    auto* yes = eng::GameObject::Create("Yes", wnd->transform());
    auto* no = eng::GameObject::Create("No", wnd->transform());
    auto* close = eng::GameObject::Create("Close", wnd->transform());
    wnd->SetActive(false);
    // The window is built and wired in the test because no scene supplies it. It starts inactive,
    // so each activation seen later comes from the manager.
    m->rewardWindow = wnd;
    m->rewardWindowText = text;
    m->rewardWindowButtonYes = yes;
    m->rewardWindowButtonNo = no;
    m->rewardWindowButtonClose = close;
    std::vector<std::string> answers;
    auto record = [&](bool b) { answers.push_back(b ? "yes" : "no"); };

    // With no UI camera set, the window must stay closed.
    AdsManager::ShowMessage("without a camera", record);
    EXPECT_FALSE(wnd->activeSelf());

    auto* cam = eng::GameObject::Create("UICamera")->AddComponent<eng::Camera>();
    // This is a static shared by the whole process, so the test clears it at its end to keep later
    // tests from seeing a destroyed camera.
    MUI_Input::pCamera = cam;
    AdsManager::ShowMessage("Hello", record);
    EXPECT_TRUE(wnd->activeSelf());
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_TRUE(close->activeSelf());
    EXPECT_FALSE(yes->activeSelf());
    // A plain message offers only the close button, a question only yes and no, so each kind is
    // ended by its own handler.
    m->OnRewardWindowClose();
    EXPECT_FALSE(wnd->activeSelf());

    AdsManager::ShowQuestionMessage("Sure?", record);
    EXPECT_TRUE(yes->activeSelf() && no->activeSelf() && !close->activeSelf());
    m->OnRewardWindowYes();
    AdsManager::ShowQuestionMessage("Sure?", record);
    m->OnRewardWindowNo();
    // Four calls yield three answers. The two questions give the final yes and no, and the two
    // plain messages together give a single no.
    EXPECT_EQ(answers, (std::vector<std::string>{"no", "yes", "no"}));

    // Confirming a video: no answers the completion callback with false; yes shows the ad.
    auto ad = service->CompleteLoad();
    int declined = 0;
    // Adds one only when the callback reports false, so a value of 1 means exactly one refusal was
    // passed on.
    AdsManager::ShowRewardedVideoWithConfirmMessage("Watch?", eVideoRewardType::normal, 3, 0,
                                                    [&](bool c, eVideoRewardType, int, int) { declined += !c; });
    m->OnRewardWindowNo();
    EXPECT_EQ(declined, 1);
    AdsManager::ShowRewardedVideoWithConfirmMessage("Watch?", eVideoRewardType::normal, 3, 0, nullptr);
    m->OnRewardWindowYes();
    // Counts shows over both rounds: the no must not have shown the ad, and the yes must have
    // shown it once.
    EXPECT_EQ(ad->shows, 1);
    MUI_Input::pCamera = {};
}

// Only Earned, Dismissed and At read the time and move the clock. The other kinds act at once
// where the clock stands, so their rows leave it at 0 without setting the clock back.
struct WallStep {
    enum Kind { Connected, Ready, Earned, Balance, Spent, SpendFailed, Shown, Dismissed, At, Calls, Credits } kind;
    double at = 0;
    int arg = 0;
    const char* expect = "";
};

// Plays the offerwall's events into the manager and compares the calls it makes in return. In the
// first case a balance of 25 is spent, and the 40 reported meanwhile is ignored. Once the spend is
// confirmed 25 credits are stored, then the remaining 15 follow, giving 40. A balance is thus
// credited only after its spend went through, and no credit is booked twice.
TEST_F(AdsManagerTest, OfferwallTimelines) {
    struct Case {
        const char* what;
        PlatformProfile profile;
        ConfigLines config;
        std::vector<WallStep> steps;
    };
    // Starts from the working phone profile and changes just the store flags, so a missing connect
    // can only come from the store.
    PlatformProfile amazon = PlatformProfile::GooglePlayPhone();
    amazon.google = false;
    amazon.amazon = true;
    const std::vector<Case> cases = {
        {"connect, placement, earned credits spent in full and stored",
         PlatformProfile::GooglePlayPhone(),
         {},
         {{WallStep::Calls, 0, 0, "Connect:wall-key"},
          {WallStep::Connected},
          {WallStep::At, 1},
          {WallStep::Calls, 0, 0, "CreatePlacement:Offerwall,RequestContent,QueryBalance"},
          {WallStep::Ready},
          {WallStep::Shown},
          {WallStep::Earned, 2, 40},
          {WallStep::At, 2.5},
          {WallStep::Calls, 0, 0, ""},
          {WallStep::At, 3.5},
          {WallStep::Calls, 0, 0, "QueryBalance"},
          {WallStep::Balance, 0, 25},
          {WallStep::Balance, 0, 40},  // a spend waits: no second one
          {WallStep::Calls, 0, 0, "Spend:25"},
          {WallStep::Spent},
          {WallStep::Credits, 0, 25},
          {WallStep::Balance, 0, 15},
          {WallStep::Spent},
          {WallStep::Credits, 0, 40},
          {WallStep::Dismissed, 5},
          {WallStep::At, 9},
          {WallStep::Calls, 0, 0, "Spend:15,RequestContent"},
          {WallStep::At, 10.5},
          {WallStep::Calls, 0, 0, "QueryBalance"}}},
        {"a failed spend credits nothing; a zero balance spends nothing",
         PlatformProfile::GooglePlayPhone(),
         {},
         {{WallStep::Connected},
          {WallStep::At, 1},
          {WallStep::Balance, 0, 30},
          {WallStep::SpendFailed},
          {WallStep::Spent},
          {WallStep::Credits, 0, -1},
          {WallStep::Balance, 0, 0},
          {WallStep::Calls, 0, 0, "Connect:wall-key,CreatePlacement:Offerwall,RequestContent,QueryBalance,Spend:30"}}},
        {"the enable switch off: no connect", PlatformProfile::GooglePlayPhone(),
         {{"Android_TapjoyOfferWallEnabled", "0"}}, {{WallStep::At, 5}, {WallStep::Calls, 0, 0, ""}}},
        {"another store: no connect", amazon, {}, {{WallStep::At, 5}, {WallStep::Calls, 0, 0, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::ResetForTests(c.profile);
        SetConfig(c.config);
        // The fake wall is shared by all cases, so its call log and listener are reset before the
        // next manager is made. The store is wiped too, or the credits of the first case would
        // spoil the -1 expected in the second.
        wall->calls.clear();
        wall->listener = {};
        eng::SecureStore::Instance().DeleteAll();
        AdsManager* m = MakeManager(true);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const WallStep& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            // Joins the calls and empties the log. A case that checks just once at its end, like
            // the failed spend, therefore sees every call since start-up, and a second Spend would
            // show up there.
            auto calls = [&] {
                std::string got;
                for (const auto& x : wall->calls) got += (got.empty() ? "" : ",") + x;
                wall->calls.clear();
                return got;
            };
            auto& l = wall->listener;
            switch (s.kind) {
                case WallStep::Connected: l.onConnected(); break;
                // Availability is expected straight after the event, with no frame in between.
                case WallStep::Ready: l.onContentReady(); EXPECT_TRUE(AdsManager::IsOfferWallAvailable()); break;
                // The clock moves before the event, so the wait for the balance query counts from
                // this second: nothing is asked at 2.5 after earning at 2, and the query is there
                // by 3.5.
                case WallStep::Earned: At(s.at); l.onEarned("gold", s.arg); break;
                case WallStep::Balance: l.onBalance("gold", s.arg); break;
                // Reports 0 on purpose. The manager has to credit the amount it asked to spend,
                // not the figure in the event, and a confirmation with no spend waiting must add
                // nothing.
                case WallStep::Spent: l.onSpent("gold", 0); break;
                case WallStep::SpendFailed: l.onSpendFailed("declined"); break;
                case WallStep::Shown:
                    l.onContentShown();
                    // Unlike availability, the visible state is checked after one frame has run.
                    RunFrames(1);
                    EXPECT_TRUE(AdsManager::IsFullScreenAdVisible());
                    break;
                case WallStep::Dismissed: At(s.at); l.onContentDismissed(); break;
                case WallStep::At: At(s.at); break;
                case WallStep::Calls: EXPECT_EQ(calls(), s.expect); break;
                case WallStep::Credits: {
                    auto& store = eng::SecureStore::Instance();
                    // A missing key is shown as -1, which separates credits never stored from a
                    // stored 0.
                    EXPECT_EQ(store.HasKey(AdsManager::kOfferWallCreditsKey) ? store.GetInt(AdsManager::kOfferWallCreditsKey) : -1,
                              s.arg);
                    break;
                }
            }
        }
        eng::Object::Destroy(m->gameObject());
        RunFrames(1);
    }
}

// Works on the store alone, with no manager created, because the method is static.
TEST_F(AdsManagerTest, OfferwallCreditsAreAddedOnlyWhenPositiveAndClampedToTheIntRange) {
    auto& store = eng::SecureStore::Instance();
    AdsManager::Player_AddOfferWallCredits(10);
    AdsManager::Player_AddOfferWallCredits(0);
    AdsManager::Player_AddOfferWallCredits(-5);
    // Adding 0 and -5 must leave the 10 untouched, so a negative amount can never take credits
    // away.
    EXPECT_EQ(store.GetInt(AdsManager::kOfferWallCreditsKey), 10);
    // The amount is 1099511627776, far above what an int holds, so the sum must stop at 2147483647
    // and not wrap to a negative balance. The constant is built as a 64-bit value because shifting
    // a plain int by 40 is undefined.
    AdsManager::Player_AddOfferWallCredits(int64_t{1} << 40);
    EXPECT_EQ(store.GetInt(AdsManager::kOfferWallCreditsKey), 2147483647);
}

// The first manager must stay both the registered instance and the one object left. The frame
// before the checks lets the removal of the second finish, otherwise the search could still find
// it.
TEST_F(AdsManagerTest, ASecondManagerRemovesItself) {
    AdsManager* first = MakeManager();
    MakeManager();  // removes itself while it is created: nothing of it may be read afterwards
    RunFrames(1);
    EXPECT_EQ(AdsManager::instance.get(), first);
    EXPECT_EQ(eng::GameObject::FindObjectsOfType<AdsManager>().size(), 1u);
}

}  // namespace
