// The community scene loaded from its scene file against the local game server, over thirteen
// published campaigns of three authors: the list's pages, filters and author search, a download into
// the briefing, a won mission's progress and play count, the rating, the leaderboard, the player name,
// and what the window does with a server that is down, huge or bad replies, and a scene left early.
#include <gtest/gtest.h>

#include <cmath>

#include "LocalServerTest.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "engine/device/PlatformServices.h"
#include "engine/io/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "missions/MissionGenerator.h"
#include "online/CloudSave_Game.h"
#include "online/WindowCommunity.h"
#include "ui/text/MUI_InputText.h"

namespace {

using Fields = zel::LocalGameServer::Form;

// The tests drive the window by calling its handlers as the buttons would, and read its fields
// directly. Rows on the screen are currItems, while campaigns holds the entries loaded so far, so
// an index into one is not always an index into the other.
class CommunityWindowTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        // The scene and its texts are loaded from here, so the root must be set before Open.
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        // Clears saved values that an earlier test wrote, and the static state in the next lines
        // is reset for the same reason: it outlives the scene.
        SaveWrapper::ResetForTests();
        ServerWWW::cachedReplies.clear();
        WindowCommunity::finishedCustomMission = false;
        MissionGenerator::ResetCustomMissionType();
        eng::GameObject::Create("CloudSave_Game")->AddComponent<CloudSave_Game>();
    }
    void TearDown() override {
        // Takes out the word list that the player name test installs, so that it does not judge
        // names in later tests.
        eng::PlatformServices::InstallBadWords(nullptr);
        ServerWWW::cachedReplies.clear();
        MissionGenerator::ResetCustomMissionType();
        // Community mode is static state of Player and would otherwise carry over into other
        // tests.
        Player::SetCommunityMode(false);
        LocalServerTest::TearDown();
    }
    Fields As(const std::string& mail, const std::string& action, Fields more = {}) const {
        Fields f = {{"Action", action}, {"Hash", "hash"}, {"GameName", "Zelvanith3mobile"}, {"Mail", mail}, {"Password", digest}};
        for (auto& m : more) f.push_back(m);
        return f;
    }
    // An account with a player name and `count` published campaigns; the first has `firstMissions`.
    void Author(const std::string& mail, const std::string& name, int count, int nation, int firstMissions = 1) {
        ASSERT_NE(server->Handle(As(mail, "RegisterV2", {{"Newsletter", "0"}})).find("<LOGIN_OK>"), std::string::npos);
        ASSERT_EQ(server->Handle(As(mail, "Multi_ChangePlayerName", {{"PlayerName", name}})), "<CHANGENAME_OK>");
        Fields store;
        for (int i = 1; i <= count; ++i) {
            // The campaigns are built and written by the game's own class, because this window
            // reads the downloaded text back into a campaign; a made-up string would not do here.
            CustomCampaignData c;
            c.campaignUID = i;
            c.nation = static_cast<eNation>(nation);
            c.active = true;
            c.difficulty = CustomCampaignData::eDifficulty::Medium;
            c.campaignName = CustomMissionTranslatedText(name + " " + std::to_string(i));
            // The first campaign of an author can be given several missions and the others have
            // one. Hawk 1 gets three, which the progress test needs.
            for (int m = 0; m < (i == 1 ? firstMissions : 1); ++m) c.missions.push_back(std::make_shared<CustomMissionData>());
            const std::string text = c.StoreToString();
            const std::string n = "Custom_" + std::to_string(i);
            store.push_back({"DataMD5_" + n, server->Digest(text)});
            store.push_back({"SaveData_" + n, text});
            // The properties are derived from the stored text itself, so the list and the download
            // agree. Their number is not fixed here, hence the loop over the size.
            const auto props = CustomCampaignData::GetSaveCloudProperties(text);
            for (size_t p = 0; p < props.size(); ++p) {
                store.push_back({"SaveData_" + n + "_prop_" + std::to_string(p) + "_name", props[p].first});
                store.push_back({"SaveData_" + n + "_prop_" + std::to_string(p) + "_value", props[p].second});
            }
        }
        ASSERT_EQ(server->Handle(As(mail, "StoreGameSaveV2", store)), "<SAVE_OK>");
    }
    void Seed() {
        // With one nation to an author, a nation filter finds exactly one author's campaigns:
        // nation 2 gives Falcon's four.
        Author("a@example.test", "Hawk", 6, 0, 3);
        Author("b@example.test", "Falcon", 4, 2);
        Author("c@example.test", "Osprey", 3, 3);
    }
    // The two frames let the scene start up and send its first list request. The wait then lets
    // that reply in, so a test begins with a filled list or an error text.
    WindowCommunity* Open() {
        eng::SceneManager::LoadScene("communityMenu");
        Frames(2);
        WindowCommunity* w = WindowCommunity::instance.get();
        EXPECT_TRUE(w);
        EXPECT_TRUE(Idle(w));
        return w;
    }
    // Waits for the list and the download. It can follow a handler that sends its request at once,
    // but not an edit of the author text: during the delay no request exists yet, and this would
    // return straight away.
    bool Idle(WindowCommunity* w) { return RunUntil([&] { return !w->requestCampaigns && !w->requestLevelSave; }); }
    // The search goes down from the Community root, so it also finds windows that are switched
    // off, such as Window while the briefing is shown.
    static eng::GameObject* At(const std::string& path) {
        eng::GameObject* root = eng::GameObject::Find("Community");
        eng::Transform* t = root ? root->transform()->Find(path) : nullptr;
        EXPECT_TRUE(t) << path;
        return t ? t->gameObject() : nullptr;
    }
    static std::string Row(WindowCommunity* w, size_t i) {
        return w->currItems[i]->GetComponent<CommunityItemLine>()->infoLine1->text();
    }
    static CommunityItemLine* Line(WindowCommunity* w, size_t i) { return w->currItems[i]->GetComponent<CommunityItemLine>(); }
    // Gives the place among the loaded campaigns, which is what the window's handlers take, not
    // the row on the page. Titles on pages not loaded yet are not found; that records a failure
    // and returns 0.
    size_t Index(WindowCommunity* w, const std::string& title) {
        for (size_t i = 0; i < w->campaigns.size(); ++i)
            if (w->campaigns[i].trlTitle.GetLocalizedText() == title) return i;
        ADD_FAILURE() << title;
        return 0;
    }
    // Asks the server past the window, so the tests see what was really booked there and not what
    // the window believes.
    std::optional<ServerCustomCampaignItem> Params(int64_t guid) {
        std::optional<ServerCustomCampaignItem> got;
        bool done = false;
        ServerWWW::GetLevelSaveParams(guid, [&](std::optional<ServerCustomCampaignItem> i) { got = std::move(i), done = true; },
                                      [&](ServerWWWErrorCode) { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return got;
    }
};

TEST_F(CommunityWindowTest, PagesFiltersAndTheAuthorSearch) {
    Seed();
    WindowCommunity* w = Open();
    ASSERT_EQ(w->currItems.size(), 6u);
    // The order is chosen explicitly because the rows checked below depend on it.
    w->OnSelectedSortBy(2);
    ASSERT_TRUE(Idle(w));
    ASSERT_EQ(w->currItems.size(), 6u);
    // Thirteen campaigns at six rows a page make three pages, the last with a single row.
    EXPECT_EQ(w->PageText(), "1/3");
    EXPECT_EQ(Row(w, 0), "Osprey 3") << "newest first";
    EXPECT_EQ(Row(w, 1), "Osprey 2") << "each row shows its own campaign";
    EXPECT_TRUE(w->nextButtonEnabled);
    EXPECT_FALSE(w->prevButtonEnabled);
    EXPECT_EQ(Line(w, 0)->infoLine2->text(), Trl::Get("tCommunityCampaignInfoAuthor") + " Osprey   " +
                                                 Trl::Get("tCommunityCampaignInfoMissionsCount") + " 1   ");

    // Counts are compared with a starting value, since opening the window and sorting have already
    // sent requests.
    const int lists = server->RequestCount("GetGameSavesListV2");
    w->OnNextPage();
    ASSERT_TRUE(Idle(w));
    EXPECT_EQ(w->campaigns.size(), 12u) << "the next page is appended";
    EXPECT_EQ(w->PageText(), "2/3");
    w->OnNextPage();
    ASSERT_TRUE(Idle(w));
    EXPECT_EQ(w->currItems.size(), 1u);
    EXPECT_EQ(w->PageText(), "3/3");
    EXPECT_FALSE(w->nextButtonEnabled);
    w->OnPrevPage();
    // No wait is needed before this check, because the page is filled from entries already in
    // campaigns.
    EXPECT_EQ(w->PageText(), "2/3");
    EXPECT_EQ(server->RequestCount("GetGameSavesListV2"), lists + 2) << "going back uses the loaded entries";

    // The cases run one after another on the same window, so each one has to undo the choices of
    // the one before. Entry 0 of the nation menu means all nations, which shifts the rest by one:
    // entry 3 is nation 2.
    struct Case {
        const char* what;
        std::function<void()> act;
        size_t rows;
        std::string status;
    } cases[] = {
        {"nation 2", [&] { w->OnSelectedNation(3); }, 4, ""},
        {"all nations, hard", [&] { w->OnSelectedNation(0), w->OnSelectedShowFilter(3); }, 0, Trl::Get("tCommunityStatusEmptyList")},
        {"in progress without progress", [&] { w->OnSelectedShowFilter(0), w->OnSwitchShowOnlyInProgress(true); }, 0,
         Trl::Get("tCommunityStatusEmptyList")},
    };
    for (Case& c : cases) {
        // Taken anew for each case, as the earlier cases send requests of their own.
        const int before = server->RequestCount("GetGameSavesListV2");
        c.act();
        ASSERT_TRUE(Idle(w));
        EXPECT_EQ(w->currItems.size(), c.rows) << c.what;
        EXPECT_EQ(w->StatusText(), c.status) << c.what;
        // No campaign has progress, so the list of ids to ask for is empty. An empty id list sent
        // to the server sets no filter and would bring back every campaign, so the window must
        // answer this case itself.
        if (std::string(c.what) == "in progress without progress") {
            EXPECT_EQ(server->RequestCount("GetGameSavesListV2"), before) << "nothing is sent for an empty filter";
        }
    }
    // The search below needs the whole list again; with the filter still on, it would find
    // nothing.
    w->OnSwitchShowOnlyInProgress(false);
    ASSERT_TRUE(Idle(w));

    // The author text is searched only once no edit came for the delay.
    auto* author = At("Window/Author")->GetComponent<MUI_InputText>();
    const int before = server->RequestCount("GetGameSavesListV2");
    author->SetText("Falc");
    // The second edit comes 30 frames after the first, and 60 more pass with no request. The delay
    // is therefore counted from the last edit.
    Frames(30);
    author->SetText("Falcon");
    Frames(60);
    EXPECT_EQ(server->RequestCount("GetGameSavesListV2"), before) << "still typing";
    // The count has to rise first, because during the delay there is no pending request and the
    // second condition alone would hold at once.
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("GetGameSavesListV2") > before && !w->requestCampaigns; }));
    // A single request means that the half-typed "Falc" was not searched for.
    EXPECT_EQ(server->RequestCount("GetGameSavesListV2"), before + 1);
    EXPECT_EQ(w->currItems.size(), 4u);
    EXPECT_EQ(w->PageText(), "1/1");
    author->SetText("Nobody");
    ASSERT_TRUE(RunUntil([&] { return w->StatusText() == Trl::Get("tCommunityStatusErrorAuthorNotFound"); }));
    w->OnClearAuthorName();
    // Clearing the name asks for the list at once, without the typing delay, so waiting for the
    // request is enough here.
    ASSERT_TRUE(Idle(w));
    EXPECT_EQ(w->currItems.size(), 6u);
}

TEST_F(CommunityWindowTest, ADownloadedCampaignIsPlayedBookedAndRated) {
    Seed();
    WindowCommunity* w = Open();
    // Looked up by title, as the window's opening order is not set in this test.
    const size_t at = Index(w, "Hawk 1");
    const int64_t guid = w->campaigns[at].guid;
    w->OnSelectedCampaign(static_cast<int>(at));
    ASSERT_TRUE(Idle(w));
    // The download is handed over through this static campaign, which the briefing and the mission
    // bookings below work on.
    ASSERT_TRUE(MissionGenerator::customCampaign);
    EXPECT_EQ(MissionGenerator::customCampaign->guid, guid);
    EXPECT_EQ(MissionGenerator::customCampaign->missions.size(), 3u);
    EXPECT_TRUE(At("Briefing")->activeSelf());
    EXPECT_FALSE(At("Window")->activeSelf());
    w->OnStartCustomMission();
    // The guid is saved as text, so the comparison is between strings.
    EXPECT_EQ(SaveWrapper::GetString("CommunityLastStartedCampaignGuid"), std::to_string(guid));

    // Two won missions book progress and play counts; the last one finishes the campaign.
    auto& missions = MissionGenerator::customCampaign->missions;
    // Called directly, as if the mission had just been won; no mission is played in this test.
    WindowCommunity::OnFinishedCustomMission(MissionGenerator::customCampaign, missions[0].get());
    int32_t done = 0;
    ASSERT_TRUE(Player::GetCustomCampaignProgress(guid, done));
    EXPECT_EQ(done, 1);
    // The first booking has to reach the server before the second is made, so that the count tells
    // them apart.
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("SetGameSaveParamsV2") == 1; }));
    // The second mission is skipped on purpose. Progress follows the position of the mission won:
    // winning number 3 sets it to 3, although two missions were won.
    WindowCommunity::OnFinishedCustomMission(MissionGenerator::customCampaign, missions[2].get());
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("SetGameSaveParamsV2") == 2; }));
    Frames(10);
    auto params = Params(guid);
    ASSERT_TRUE(params);
    // Both wins count as plays, but just the one that ended the campaign raises the second
    // counter.
    EXPECT_EQ(params->totalgames_cnt, 2);
    EXPECT_EQ(params->totalgames2_cnt, 1);
    EXPECT_TRUE(Player::IsFinishedCustomCampaign(guid));
    ASSERT_TRUE(Player::GetCustomCampaignProgress(guid, done));
    EXPECT_EQ(done, 3) << "an unrated finished campaign keeps its progress for the rate button";

    // The windows are switched back by hand, since no mission scene was loaded that could return
    // here.
    At("Briefing")->SetActive(false);
    At("Window")->SetActive(true);
    // The rows do not follow the saved progress by themselves; filling them again reads it without
    // a list request.
    w->FillItems();
    // Turns the campaign index into a row of the page shown. On the second page itemsStartIndex
    // would be 6, and campaign 8 would be row 2.
    const size_t row = at - static_cast<size_t>(w->itemsStartIndex);
    ASSERT_LT(row, w->currItems.size());
    // A finished campaign without a rating shows the rate button in place of the progress bar.
    EXPECT_TRUE(Line(w, row)->rateButton->activeSelf());
    EXPECT_FALSE(Line(w, row)->progressBar->gameObject()->activeSelf());

    w->OnRateCampaign(static_cast<int>(at));
    EXPECT_TRUE(At("RateWindow")->activeSelf());
    EXPECT_EQ(w->selectedRateRating, 3) << "three stars when none were given";
    EXPECT_EQ(w->selectedRateDifficulty, 2) << "the author's difficulty";
    w->OnSelectedRateRating(5);
    w->OnSendRating();
    // The rating is saved locally once the server has accepted it, so the test has to wait and
    // cannot check right after sending.
    ASSERT_TRUE(RunUntil([&] { return Player::GetCustomCampaignRatedRating(guid) == 5; }));
    // The progress was kept for the rate button alone, so it goes once the rating is in.
    EXPECT_FALSE(Player::HaveCustomCampaignProgress(guid));
    EXPECT_FALSE(At("RateWindow")->activeSelf());
    params = Params(guid);
    ASSERT_TRUE(params);
    EXPECT_EQ(params->rating_cnt, 1);
    EXPECT_FLOAT_EQ(params->rating_avrg, 5);

    // A favourite is a local mark: the star changes, no list request.
    const int lists = server->RequestCount("GetGameSavesListV2");
    // The tap on the row's star reaches the window with the row's index.
    Line(w, row)->favoriteIcon->gameObject()->SendMessage("Click");
    EXPECT_TRUE(Player::HaveCustomCampaignFavorite(guid));
    // The mark shows as a change of the icon's material, made on the existing row.
    EXPECT_EQ(Line(w, row)->favoriteIcon->sharedMaterials().front(), w->favoriteIconOn);
    EXPECT_EQ(server->RequestCount("GetGameSavesListV2"), lists);
}

// The first four are ties in decimal and go to the even tenth: 3.45 down to 3.4, 3.55 up to 3.6.
// The floats lie slightly beside those ties, 3.45f above and 3.55f below, so printing them with
// one decimal would give 3.5 for both. An average of 0 means there are no votes and shows a text
// instead.
TEST_F(CommunityWindowTest, RatingsShowTenthsRoundedHalfToEven) {
    struct Case {
        float average;
        std::string shown;
    } cases[] = {{3.45f, "3.4"}, {3.55f, "3.6"}, {4.25f, "4.2"}, {4.35f, "4.4"}, {5.0f, "5.0"},
                 {0.0f, Trl::Get("tCommunityCampaignInfoRating_NotAvailable")}};
    for (const Case& c : cases) EXPECT_EQ(WindowCommunity::RatingText(c.average), c.shown) << c.average;
}

TEST_F(CommunityWindowTest, TheLeaderboardAndThePlayerName) {
    Seed();
    const std::string reply = server->Handle(Form("RegisterV2", {{"Newsletter", "0"}}));
    ASSERT_NE(reply.find("<LOGIN_OK>"), std::string::npos);
    int id = 0;
    // The id is read from the reply, so the test does not rely on how many accounts were
    // registered before.
    ASSERT_TRUE(CloudSave_Utils::GetIntValueOfTag(reply, "<ACCOUNT_ID=", id));
    LogIn();
    CloudSave_UserSession::logged_account_id = static_cast<uint32_t>(id);
    WindowCommunity* w = Open();
    ASSERT_TRUE(w);
    // Osprey and the player have no points. The board therefore has two ranked rows, and the
    // player's own is added below them.
    for (const char* who : {"a@example.test", "b@example.test"})
        ASSERT_EQ(server->Handle(As(who, "CompletedChallangeOfTheDay", {{"Points", "7"}})).find("<ERROR"), std::string::npos);
    eng::GameObject* board = At("Leaderboard");
    // Switching the board on is what makes it ask for the scores.
    board->SetActive(true);
    auto* lb = board->GetComponent<WindowCommunityLeaderboard>();
    ASSERT_TRUE(RunUntil([&] { return !lb->request; }));
    ASSERT_EQ(lb->lines.size(), 3u) << "two ranked rows and the player's own";
    auto* own = lb->lines[2]->GetComponent<WindowCommunityLeaderboardLine>();
    // The own row has neither a rank nor points yet, so both columns show a dash and not a 0.
    EXPECT_EQ(own->pos->text(), "\u2013");
    EXPECT_EQ(own->points->text(), "\u2013");
    EXPECT_EQ(own->pos->color(), lb->ourScoreColor);
    EXPECT_EQ(lb->lines[0]->GetComponent<WindowCommunityLeaderboardLine>()->pos->text(), "1.");
    // The account has chosen no player name, so the placeholder text stands in for it.
    EXPECT_EQ(lb->playerInfo->text(), Trl::GetFormat("tCommunityLeaderboardPlayerInfoNoPoints",
                                                     Trl::Get("tCommunityLeaderboardPlayerInfoEmptyName")));
    const int asked = server->RequestCount("GetChallangeOfTheDayLeaderboard");
    board->SetActive(false);
    board->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return !lb->request; }));
    EXPECT_EQ(server->RequestCount("GetChallangeOfTheDayLeaderboard"), asked) << "within 300 s the cache answers";
    // Opening the board again must replace the old lines; adding to them would give six.
    EXPECT_EQ(lb->lines.size(), 3u);

    // The player name: checked here before the server is asked.
    auto words = std::make_shared<eng::WordListBadWordFilter>();
    words->words = {"rude"};
    eng::PlatformServices::InstallBadWords(words);
    eng::GameObject* nameWindow = At("PlayerName");
    nameWindow->SetActive(true);
    auto* settings = nameWindow->GetComponent<WindowCommunitySettings>();
    auto* field = At("PlayerName/Name")->GetComponent<MUI_InputText>();
    // The last member is what the field holds afterwards: a refused name stays there to be
    // corrected, and an accepted one appears as it was saved.
    struct Case {
        std::string typed, message, field;
    } cases[] = {
        {"", Trl::GetFormat("tCommunityTooShortPlayerNameMessageFormat", std::string("4")), ""},
        {"ab", Trl::GetFormat("tCommunityTooShortPlayerNameMessageFormat", std::string("4")), "ab"},
        {"abcdefghijklmnop", Trl::GetFormat("tCommunityTooLongPlayerNameMessageFormat", std::string("15")), "abcdefghijklmnop"},
        {"J\u00e4ger\u00e4", Trl::Get("tCommunityInvalidCharacterInPlayerNameMessage") + " \u00e4\u00e4", "J\u00e4ger\u00e4"},
        {"rude pilot", Trl::Get("tCommunityInaapropriatePlayerNameMessage"), "rude pilot"},
        {"Hawk", Trl::Get("tCommunityPlayerNameAlreadyUsed"), "Hawk"},
        {"  Ace_1  ", Trl::Get("tCommunityPlayerNameChangedOk"), "Ace_1"},
    };
    // Of the seven names just two get past the checks made here: "Hawk", which the server refuses
    // as taken, and "Ace_1", once its outer blanks are cut. The sixteen letters are one over the
    // limit of 15, and the invalid character is listed as often as it occurs.
    const int names = server->RequestCount("Multi_ChangePlayerName");
    for (const Case& c : cases) {
        // Closes the message of the case before, so the text checked below belongs to this name.
        settings->OnCloseMessage();
        field->SetText(c.typed);
        settings->OnChangePlayerName();
        // Holds at once for a name refused locally, as no request was made.
        ASSERT_TRUE(RunUntil([&] { return !settings->requestPlayerName; }));
        EXPECT_EQ(settings->MessageShown(), c.message) << c.typed;
        EXPECT_EQ(field->GetText(), c.field) << c.typed;
    }
    EXPECT_EQ(CloudSave_UserSession::logged_player_name, "Ace_1");
    EXPECT_EQ(server->RequestCount("Multi_ChangePlayerName"), names + 2);
    settings->OnCloseMessage();
    field->SetText("Ace_1");
    settings->OnChangePlayerName();
    EXPECT_EQ(settings->MessageShown(), "") << "the current name sends nothing and says nothing";
    EXPECT_EQ(server->RequestCount("Multi_ChangePlayerName"), names + 2);
}

TEST_F(CommunityWindowTest, AServerThatIsDownSaysSo) {
    // The settings still point to the address of the server that is gone, so the request is made
    // and fails, unlike a setup that names no server.
    server.reset();
    WindowCommunity* w = Open();
    EXPECT_EQ(w->StatusText(), Trl::Get("tCommunityStatusErrorLoading") + "\n(ErrorConnectingServer)");
    EXPECT_TRUE(w->currItems.empty());
}

TEST_F(CommunityWindowTest, HugeAndBadListRepliesAreReadWithinBounds) {
    // 10^5 records within the reply limit give one page; a reply over the limit is refused whole.
    std::string many = "<TOTAL_COUNT=100000>", over = many;
    // The records share one id, which shows that the list does not merge entries as the
    // leaderboard does.
    for (int i = 0; i < 100000; ++i) many += "<SAVE>id=7</SAVE>";
    while (over.size() <= ServerWWW::kMaxReplyBytes) over += "<SAVE>id=8,title=</SAVE>";
    // Set before the scene is opened, because opening it sends the first list request.
    server->AddFault("GetGameSavesListV2", Body(many));
    WindowCommunity* w = Open();
    EXPECT_EQ(w->currItems.size(), 6u);
    EXPECT_EQ(w->campaigns.size(), 6u);
    // The pages come from the total the server states, not from what was read: 100000 / 6 rounded
    // up is 16667. The next button follows the same total.
    EXPECT_EQ(w->PageText(), "1/16667");
    EXPECT_TRUE(w->nextButtonEnabled);
    server->AddFault("GetGameSavesListV2", Body(over));
    w->RequestCampaigns(true);
    ASSERT_TRUE(Idle(w));
    // The six rows of the good reply must go as well; old campaigns beside an error text would
    // look like the answer.
    EXPECT_TRUE(w->currItems.empty());
    EXPECT_EQ(w->StatusText(), Trl::Get("tCommunityStatusErrorLoading") + "\n(ErrorConnectingServer)");

    // One record with nearly every field bad. It still has to make a row, with each value falling
    // back on its own.
    server->AddFault("GetGameSavesListV2",
                     Body("<TOTAL_COUNT=1><SAVE>id=9,title=@@not base64@@,nation=9,rating_avrg=nan,"
                          "difficulty_lvl=7,missions=-3,player_name=%%</SAVE>"));
    w->RequestCampaigns(true);
    ASSERT_TRUE(Idle(w));
    ASSERT_EQ(w->currItems.size(), 1u);
    CommunityItemLine* line = Line(w, 0);
    EXPECT_FALSE(line->nationFlag->gameObject()->activeSelf()) << "a nation outside the table shows no flag";
    // The NaN rating was read as 0, which shows as not available, and difficulty 7 was read as 0,
    // which shows as the text for any difficulty.
    EXPECT_NE(line->infoLine2r->text().find(Trl::Get("tCommunityCampaignInfoRating_NotAvailable")), std::string::npos);
    EXPECT_NE(line->infoLine2r->text().find(Trl::Get("tCommunityCampaignInfoDifficulty_All")), std::string::npos);
}

TEST_F(CommunityWindowTest, LeavingTheSceneDuringARatingCallsNothing) {
    Seed();
    WindowCommunity* w = Open();
    // Kept in a local because the window is destroyed before the last check.
    const int64_t guid = w->campaigns[0].guid;
    server->AddFault("SetGameSaveParamsV2", HoldFault());
    w->OnRateCampaign(0);
    w->OnSendRating();
    // Makes sure the request has reached the server and waits there for its reply; destroying the
    // scene sooner could end it before it was sent.
    ASSERT_TRUE(RunUntil([&] { return server->IsHolding(); }));
    eng::Object::Destroy(eng::GameObject::Find("Community"));
    Frames(3);
    EXPECT_FALSE(WindowCommunity::instance);
    server->Release();
    // The request is not part of the scene: it outlives the window, takes the late reply and then
    // removes itself. Its end shows that the moment for a callback has passed.
    ASSERT_TRUE(RunUntil([] { return !eng::GameObject::Find("MultiplayerWWW_SetGameSaveParamsV2"); }));
    Frames(2);
    // A negative rating means that none is saved for the campaign.
    EXPECT_LT(Player::GetCustomCampaignRatedRating(guid), 0) << "the window that asked is gone: nothing is booked";
}

}  // namespace
