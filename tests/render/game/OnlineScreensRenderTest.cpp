// The online screens drawn offscreen from their scenes: the cloud scene's registration form with a
// typed e-mail, the account menu with the masked e-mail, the player code and both previews, and the
// community list with a page of rows (favourite, flags, progress, the rate button and a finished title).
#include "render/RenderFixture.h"

#include "career/Player.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "missions/MissionGenerator.h"
#include "online/CloudSave_AccountScreens.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_Controller.h"
#include "online/CloudSave_Game.h"
#include "online/CloudSave_UserSession.h"
#include "online/WindowCommunity.h"
#include "support/TempDataFolder.h"
#include "ui/Fade.h"
#include "ui/text/MUI_InputText.h"

using namespace eng;

namespace {

// Draws the account and community screens with no server behind them: each test loads the scene,
// writes the session or the list directly into the objects and statics a reply would have filled,
// and then compares the capture with its reference. The session, the configuration and the
// community mode are static, so setup clears the session and teardown resets them all. The data
// has to be in place before the screen is shown or its rows are filled.
class OnlineScreensRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    void SetUp() override {
        RenderTest::SetUp();
        data_ = std::make_unique<zeltest::TempDataFolder>();
        RenderSystem::SetScreenSize(kW, kH);
        // A server address that is never asked: the screens drawn here send nothing that must answer.
        CloudSave_Config::SetForTests(CloudSave_Config::Settings{"https://127.0.0.1:9", "hash", "salt", ""});
        CloudSave_UserSession::clearUserAndSession();
        CloudSave_Controller::firstRun = false;
    }
    // Passing no settings withdraws the test configuration. The data folder is released only after
    // the base teardown.
    void TearDown() override {
        CloudSave_UserSession::clearUserAndSession();
        CloudSave_Config::SetForTests(std::nullopt);
        Player::SetCommunityMode(false);
        RenderSystem::SetScreenSize(kSize, kSize);
        RenderTest::TearDown();
        data_.reset();
    }
    // Returns once the fade has cleared, after four frames or more. A failed limit leaves only
    // this helper, so the tests check the scene's instance themselves.
    void Load(const char* scene) {
        SceneManager::LoadScene(scene);
        for (int i = 0; i < 4 || Fade::GetVal() > 0; ++i) {
            Engine::RunFrame();
            ASSERT_LT(i, 400);
        }
    }
    // A path that is not found is reported by name and gives null.
    static GameObject* At(const char* root, const std::string& path) {
        Transform* t = GameObject::Find(root)->transform()->Find(path);
        EXPECT_TRUE(t) << path;
        return t ? t->gameObject() : nullptr;
    }
    // Runs three frames itself, so whatever a test has just changed is drawn without further
    // waiting. The size is checked with EXPECT because the function returns a value.
    std::shared_ptr<Texture2D> Shot() {
        for (int i = 0; i < 3; ++i) Engine::RunFrame();
        auto shot = RenderSystem::CaptureScreen();
        EXPECT_TRUE(shot && shot->width() == kW);
        return shot;
    }

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(OnlineScreensRenderTest, TheRegistrationForm) {
    Load("CloudSave");
    CloudSave_Controller* c = CloudSave_Controller::instance.get();
    // With the session cleared in setup, the scene must open on the login form.
    ASSERT_TRUE(c && c->currentScreen.get() == c->loginScreen.get());
    At("CloudSave", "Login/Email")->GetComponent<MUI_InputText>()->SetText("pilot@example.test");
    At("CloudSave", "Login/Password")->GetComponent<MUI_InputText>()->SetText("secret1");
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "cloud_login");
}

TEST_F(OnlineScreensRenderTest, TheAccountMenu) {
    Load("CloudSave");
    CloudSave_Controller* c = CloudSave_Controller::instance.get();
    ASSERT_TRUE(c && c->menuScreen);
    // These fields stand in for a login and are set before the screen is shown.
    CloudSave_UserSession::logged_email = "pilot@example.test";
    CloudSave_UserSession::logged_password = "0123456789abcdef0123456789abcdef";
    CloudSave_UserSession::logged_account_id = 4711;
    // The cloud copy is the device's own: both buttons stay off and nothing is sent.
    CloudSave_UserSession::cloudSaveReceived = true;
    CloudSave_UserSession::cloudSaves = CloudSave_GameInterface::Get()->ExportGameSaves();
    c->ShowScreen(c->menuScreen.get());
    // Five bullets for the five letters of "pilot"; the domain stays readable.
    EXPECT_EQ(At("CloudSave", "Menu/Email")->GetComponent<TextMesh>()->text(), "\u2022\u2022\u2022\u2022\u2022@example.test");
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "cloud_account_menu");
}

TEST_F(OnlineScreensRenderTest, TheCommunityList) {
    Load("communityMenu");
    WindowCommunity* w = WindowCommunity::instance.get();
    ASSERT_TRUE(w);
    // A request begun by the scene is cancelled and its handle dropped, so that no late reply can
    // change the list written below.
    if (ServerWWW* r = w->requestCampaigns.get()) r->CancelRequest();
    w->requestCampaigns = {};
    // The third name is empty and one name appears twice, under different account numbers, so the
    // rows cover both cases.
    const char* authors[] = {"Hawk", "Falcon", "", "Osprey", "Hawk", "Kestrel"};
    for (int i = 0; i < 6; ++i) {
        ServerCustomCampaignItem item;
        item.guid = 100 + i;
        item.trlTitle = CustomMissionTranslatedText(std::string("Campaign ") + static_cast<char>('A' + i));
        item.player_name = authors[i];
        item.account_id = 40 + i;
        // The remainders vary the rows: missions run 3, 4, 5, 3, 4, 5, and the nation returns to 0
        // in the sixth row.
        item.missions = 3 + i % 3;
        item.nation = i % 5;
        item.difficulty_lvl = 1 + i % 3;
        // The first row is unrated; the others climb from 2.95 to 4.75 in steps of 0.45.
        item.rating_avrg = i == 0 ? 0.0f : 2.5f + 0.45f * static_cast<float>(i);
        w->campaigns.push_back(item);
    }
    // The total is larger than the six rows held, as on the first page of a longer list, and the
    // page text is expected to read 1/3.
    w->campaignsTotalCount = 14;
    w->haveMoreCampaigns = true;
    // The numbers pick rows by guid: 101 is the second row, a favourite; 102 the third, at
    // progress 2 with 5 missions; 103 the fourth, at progress 4 with 3 missions and also marked
    // finished. All of it is stored before the rows are filled.
    Player::AddCustomCampaignFavorite(101);
    Player::SetCustomCampaignProgress(102, 2);
    Player::SetCustomCampaignProgress(103, 4);
    Player::AddFinishedCustomCampaign(103);
    w->FillItems();
    // The status line is hidden by hand to keep it out of the picture.
    w->requestStatus->gameObject()->SetActive(false);
    EXPECT_EQ(w->PageText(), "1/3");
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "community_list");
}

}  // namespace
