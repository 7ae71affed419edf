// The community client against the local game server: the list of shared campaigns with paging,
// filters and the author search, a download, votes and play counts, the leaderboard with its cache and
// the player's own row, the player name; callbacks for a cancelled request or a window that is gone
// are never called; replies are read within bounds whatever they hold.
#include <gtest/gtest.h>

#include <cmath>

#include "LocalServerTest.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "online/CloudSave_Game.h"
#include "online/ServerWWW.h"

namespace {

using Item = ServerCustomCampaignItem;

// The base fixture supplies the server. The helpers seed it by calling Handle directly, while the
// requests under test go through ServerWWW and need frames to run before a callback comes.
class CommunityClientTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        // The cache is static and outlives a test, so a leaderboard kept from an earlier test
        // could answer here without a request. It is emptied on both sides of a test.
        ServerWWW::cachedReplies.clear();
        eng::GameObject::Create("CloudSave_Game")->AddComponent<CloudSave_Game>();
    }
    void TearDown() override {
        ServerWWW::cachedReplies.clear();
        LocalServerTest::TearDown();
    }

    // The login fields come first and the fields of the action are appended. The accounts made
    // here share the fixture's password digest, so the mail alone tells them apart.
    zel::LocalGameServer::Form As(const std::string& mail, const std::string& action, zel::LocalGameServer::Form more = {}) const {
        zel::LocalGameServer::Form f = {{"Action", action}, {"Hash", "hash"}, {"GameName", "Zelvanith3mobile"},
                                        {"Mail", mail}, {"Password", digest}};
        for (auto& m : more) f.push_back(m);
        return f;
    }
    // An account with a player name and `count` published campaigns of the nations given in turn.
    void Author(const std::string& mail, const std::string& name, int count, std::vector<int> nations) {
        // The account has to exist before it can be named or store anything. ASSERT macros return
        // from the function they stand in, which is why this helper is void.
        ASSERT_NE(server->Handle(As(mail, "RegisterV2", {{"Newsletter", "0"}})).find("<LOGIN_OK>"), std::string::npos);
        ASSERT_EQ(server->Handle(As(mail, "Multi_ChangePlayerName", {{"PlayerName", name}})), "<CHANGENAME_OK>");
        zel::LocalGameServer::Form store;
        for (int i = 1; i <= count; ++i) {
            // The nations repeat in turn: with {0, 1} and six campaigns, numbers 1, 3 and 5 get
            // nation 0 and numbers 2, 4 and 6 get nation 1. The list must not be empty, as its
            // size is the divisor.
            const int nation = nations[static_cast<size_t>(i - 1) % nations.size()];
            const std::string title = "EN#EN#" + name + " " + std::to_string(i);
            const std::string text = std::to_string(i) + "|" + std::to_string(nation) + "|" + title + "|1|2|1|m";
            const std::string n = "Custom_" + std::to_string(i);
            // The digest is taken of the same string that is stored under this name, so the text
            // must not change between the two lines.
            store.push_back({"DataMD5_" + n, server->Digest(text)});
            store.push_back({"SaveData_" + n, text});
            // These properties are what the list shows and filters by, apart from the stored text.
            // The title goes in as Base64, the form ParseSaveParams decodes, and the difficulty of
            // 2 is what the "medium" filter case finds.
            const std::pair<std::string, std::string> props[] = {
                {"active", "1"}, {"title", CloudSave_Utils::EncodeBase64(title)}, {"author_difficulty", "2"},
                {"missions", "1"}, {"nation", std::to_string(nation)}};
            // The bound is the length of props and has to change with it. The property numbers in
            // the field names start at 0, unlike the campaign numbers, which start at 1.
            for (size_t p = 0; p < 5; ++p) {
                store.push_back({"SaveData_" + n + "_prop_" + std::to_string(p) + "_name", props[p].first});
                store.push_back({"SaveData_" + n + "_prop_" + std::to_string(p) + "_value", props[p].second});
            }
        }
        ASSERT_EQ(server->Handle(As(mail, "StoreGameSaveV2", store)), "<SAVE_OK>");
    }
    // Thirteen published campaigns of three authors.
    void Seed() {
        // The order matters: the last author's campaigns are the newest, and the player registered
        // after these three becomes account 4. The nations come out as 0 three times, 1 three
        // times, 2 four times, 3 twice and 4 once.
        Author("a@example.test", "Hawk", 6, {0, 1});
        Author("b@example.test", "Falcon", 4, {2});
        Author("c@example.test", "Osprey", 3, {3, 4});
    }

    // The total starts at -2 so that a list that was not delivered differs from -1, which the
    // parser gives for a reply without a total.
    struct List {
        bool done = false;
        std::vector<Item> items;
        int total = -2;
        std::optional<ServerWWWErrorCode> error;
    };
    // Turns the asynchronous call into a plain one. A nation of -1, a difficulty of 0 and an empty
    // author leave that filter off, and start counts campaigns, not pages. Either callback ends
    // the wait, so an error does not run into the time limit.
    List GetList(int nation, int difficulty, const std::string& author, int start, int count, int sortBy = 2) {
        List l;
        ServerWWW::GetLevelsList(
            nation, difficulty, sortBy, author, {}, 0, start, count,
            [&](std::vector<Item> items, int total) {
                l.items = std::move(items);
                l.total = total;
                l.done = true;
            },
            [&](ServerWWWErrorCode c) {
                l.error = c;
                l.done = true;
            });
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The lambdas hold references to l, so the wait must come before the return.
        EXPECT_TRUE(RunUntil([&] { return l.done; }));
        return l;
    }
    // An empty result means either that the error callback came or that the reply held no
    // campaign; the tests here do not need to tell them apart.
    std::optional<Item> Download(int64_t guid, bool withSave) {
        std::optional<Item> got;
        bool done = false;
        auto cb = [&](std::optional<Item> i) {
            got = std::move(i);
            done = true;
        };
        auto err = [&](ServerWWWErrorCode) { done = true; };
        if (withSave) ServerWWW::GetLevelSave(guid, cb, err);
        else ServerWWW::GetLevelSaveParams(guid, cb, err);
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return got;
    }
    // A prevRating of -1 says there was no earlier vote, and game also counts one play. The fixed
    // false leaves out the second play counter. An error and a refusal both come back as false.
    bool Vote(int64_t guid, int rating, int prevRating, bool game) {
        std::optional<bool> ok;
        ServerWWW::SetLevelParams(guid, -1, -1, rating, prevRating, game, false, [&](bool r) { ok = r; },
                                  [&](ServerWWWErrorCode) { ok = false; });
        EXPECT_TRUE(RunUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
};

TEST_F(CommunityClientTest, ListPagesFiltersAndTheAuthorSearch) {
    Seed();
    // Seven are asked for where the window shows six: the seventh tells that another page follows.
    const List first = GetList(-1, 0, "", 0, 7);
    ASSERT_FALSE(first.error);
    EXPECT_EQ(first.total, 13);
    ASSERT_EQ(first.items.size(), 7u);
    // Newest first: the last author's campaigns lead.
    EXPECT_EQ(first.items[0].trlTitle.GetText("EN", true), "Osprey 3");
    EXPECT_EQ(first.items[0].player_name, "Osprey");
    EXPECT_EQ(first.items[0].missions, 1);
    // The first answer held campaigns 0 to 6, so starting at 6 overlaps by one and returns the
    // remaining 13 - 6 = 7.
    const List second = GetList(-1, 0, "", 6, 7);
    EXPECT_EQ(second.items.size(), 7u);
    EXPECT_EQ(second.items[0].guid, first.items[6].guid) << "the extra record asked for is the next page's first";
    // Starting at 12 leaves one campaign of thirteen, so a short last page is no error.
    EXPECT_EQ(GetList(-1, 0, "", 12, 7).items.size(), 1u);

    struct Case {
        const char* what;
        int nation, difficulty;
        const char* author;
        int total;
    };
    // The expected totals follow from Seed. Hawk's six campaigns alternate between nations 0 and
    // 1, which gives three for nation 0 and three for Hawk with nation 1.
    const Case cases[] = {
        {"nation 2", 2, 0, "", 4},
        {"nation 0", 0, 0, "", 3},
        {"medium, as the authors gave it", -1, 2, "", 13},
        {"hard", -1, 3, "", 0},
        {"an author, any case", -1, 0, "hAWK", 6},
        {"an author and a nation", 1, 0, "Hawk", 3},
    };
    for (const Case& c : cases) {
        const List l = GetList(c.nation, c.difficulty, c.author, 0, 7);
        EXPECT_FALSE(l.error) << c.what;
        EXPECT_EQ(l.total, c.total) << c.what;
        // The total counts every match while the items stop at the count asked for: 13 matches
        // give 7 items, 4 matches give 4.
        EXPECT_EQ(static_cast<int>(l.items.size()), std::min(c.total, 7)) << c.what;
        // A record is checked against the filters the case sets. The author comes back as
        // registered, "Hawk", even when "hAWK" was searched.
        for (const Item& i : l.items) {
            if (c.nation >= 0) EXPECT_EQ(i.nation, c.nation) << c.what;
            if (*c.author) EXPECT_EQ(i.player_name, "Hawk") << c.what;
        }
    }
    // An unknown author is reported as an error, whereas a filter that matches nothing, such as
    // "hard" above, is a good reply with a total of 0.
    const List unknown = GetList(-1, 0, "Nobody", 0, 7);
    ASSERT_TRUE(unknown.error);
    EXPECT_EQ(*unknown.error, ServerWWWErrorCode::ErrorAuthorNotFound);
    EXPECT_TRUE(unknown.items.empty());
}

TEST_F(CommunityClientTest, DownloadVotesAndPlayCounts) {
    Seed();
    // Hawk's campaigns of nation 0 are 1, 3 and 5; newest first puts number 5 at the front, whose
    // stored text is compared below.
    const List l = GetList(0, 0, "Hawk", 0, 7);
    ASSERT_FALSE(l.items.empty());
    const int64_t guid = l.items[0].guid;
    const auto full = Download(guid, true);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->save, "5|0|EN#EN#Hawk 5|1|2|1|m");
    const auto params = Download(guid, false);
    ASSERT_TRUE(params);
    // The request for parameters alone brings the statistics without the campaign text.
    EXPECT_TRUE(params->save.empty());
    EXPECT_EQ(params->rating_cnt, 0);

    // Both votes pass -1 as the earlier rating, so they count as two: (4 + 5) / 2 = 4.5. The first
    // one alone passes game as true, hence a single play.
    EXPECT_TRUE(Vote(guid, 4, -1, true));
    EXPECT_TRUE(Vote(guid, 5, -1, false));
    auto after = Download(guid, false);
    EXPECT_EQ(after->rating_cnt, 2);
    EXPECT_FLOAT_EQ(after->rating_avrg, 4.5f);
    EXPECT_EQ(after->totalgames_cnt, 1);
    // A changed vote replaces the earlier one.
    EXPECT_TRUE(Vote(guid, 1, 4, false));
    // The sum goes from 9 to 9 - 4 + 1 = 6 over the same two votes, which gives 3.0.
    after = Download(guid, false);
    EXPECT_EQ(after->rating_cnt, 2);
    EXPECT_FLOAT_EQ(after->rating_avrg, 3.0f);

    EXPECT_FALSE(Vote(guid, 9, -1, false)) << "a rating outside 1 to 5 is refused";
    EXPECT_FALSE(Download(424242, true)) << "an unknown campaign gives nothing";
    // The author's own login sees the statistics as properties of the save.
    const std::string login = server->Handle(As("a@example.test", "LoginV2"));
    EXPECT_NE(login.find("rating_cnt=2"), std::string::npos) << login;
}

TEST_F(CommunityClientTest, LeaderboardIsCachedForAnAccountAndEmptiedByAScore) {
    Seed();
    // Two of the three authors score, so the board has two ranked rows. These direct calls also
    // enter the request count that is compared further down.
    ASSERT_EQ(server->Handle(As("b@example.test", "CompletedChallangeOfTheDay", {{"Points", "50"}})), "<OK>");
    ASSERT_EQ(server->Handle(As("c@example.test", "CompletedChallangeOfTheDay", {{"Points", "70"}})), "<OK>");
    ASSERT_NE(server->Handle(Form("RegisterV2", {{"Newsletter", "0"}})).find("<LOGIN_OK>"), std::string::npos);
    LogIn();
    // The fixture's account is the fourth one registered, after the three of Seed. The id is what
    // marks a row of the board as the player's own.
    CloudSave_UserSession::logged_account_id = 4;
    CloudSave_UserSession::logged_player_name = "Me";

    // An error gives an empty list, so the wait ends and the size check of the caller fails, with
    // no time limit to sit out.
    auto board = [&] {
        std::optional<std::vector<LeaderboardScore>> rows;
        ServerWWW::GetCustomMissionsLeaderboard(true, [&](std::vector<LeaderboardScore> r) { rows = std::move(r); },
                                                [&](ServerWWWErrorCode) { rows = std::vector<LeaderboardScore>{}; });
        EXPECT_TRUE(RunUntil([&] { return rows.has_value(); }));
        return *rows;
    };
    auto rows = board();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].playerName, "Osprey");
    EXPECT_EQ(rows[0].points, 70);
    EXPECT_EQ(rows[0].position, 1);
    EXPECT_TRUE(rows[2].own && rows[2].playerName == "Me" && rows[2].position == 0) << "the player's own row, unranked";
    EXPECT_EQ(server->RequestCount("GetChallangeOfTheDayLeaderboard"), 1);
    // Within 300 s the same question is answered at once, without a request.
    std::optional<size_t> cached;
    // No RunUntil here: one frame has to be enough for an answer from the cache, and the unchanged
    // request count shows that the server was not asked.
    ServerWWW::GetCustomMissionsLeaderboard(true, [&](std::vector<LeaderboardScore> r) { cached = r.size(); }, {});
    Frames(1);
    EXPECT_EQ(cached, 3u);
    EXPECT_EQ(server->RequestCount("GetChallangeOfTheDayLeaderboard"), 1);

    ServerWWW::SendCustomMissionScore(90, {}, {});
    // No callbacks were passed, so the end of the request is seen by its object disappearing; that
    // object is named after the action. The board must not be asked for before this.
    ASSERT_TRUE(RunUntil([] { return !eng::GameObject::Find("MultiplayerWWW_CompletedChallangeOfTheDay"); }));
    // Two scores were posted directly for the authors and one by the client.
    EXPECT_EQ(server->RequestCount("CompletedChallangeOfTheDay"), 3);
    rows = board();
    // A second request within the 300 s shows that sending the score emptied the cache.
    EXPECT_EQ(server->RequestCount("GetChallangeOfTheDayLeaderboard"), 2);
    EXPECT_EQ(rows[0].points, 90);
    EXPECT_TRUE(rows[0].own);
    // The own row is now ranked first with 90 points ahead of 70 and 50, and is not added a second
    // time as an unranked row.
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(CommunityClientTest, PlayerName) {
    Seed();
    ASSERT_NE(server->Handle(Form("RegisterV2", {{"Newsletter", "0"}})).find("<LOGIN_OK>"), std::string::npos);
    // Returns both results, because a refusal by the server arrives as false in the first callback
    // and other failures arrive as an error code in the second. If neither comes, both stay empty
    // and the checks fail.
    auto change = [&](const std::string& name) {
        std::optional<bool> ok;
        std::optional<ServerWWWErrorCode> error;
        ServerWWW::ChangePlayerName(name, [&](bool r) { ok = r; }, [&](ServerWWWErrorCode c) { error = c; });
        RunUntil([&] { return ok || error; });
        return std::make_pair(ok, error);
    };
    // Logged out: refused one frame later, nothing sent.
    auto [ok0, err0] = change("Eagle");
    // This checks that the optional is empty, so the result callback was not called. A name that
    // is taken gives a value of false instead.
    EXPECT_FALSE(ok0);
    EXPECT_EQ(err0, ServerWWWErrorCode::CloudSaveNotLoggedIn);
    // The three requests are those of Seed, one for each author.
    EXPECT_EQ(server->RequestCount("Multi_ChangePlayerName"), 3);

    LogIn();
    auto [ok1, err1] = change("Eagle");
    // Success also has to update the name held in the session, and the refused change below must
    // leave it alone.
    EXPECT_EQ(ok1, true);
    EXPECT_EQ(CloudSave_UserSession::logged_player_name, "Eagle");
    auto [ok2, err2] = change("falcon");
    EXPECT_EQ(ok2, false) << "taken, in any case";
    EXPECT_EQ(CloudSave_UserSession::logged_player_name, "Eagle");
}

TEST_F(CommunityClientTest, NoCallbackAfterACancelOrWhenTheOwnerIsGone) {
    Seed();
    int calls = 0;
    zel::LocalGameServer::Fault slow;
    // The delay keeps the replies outstanding while the requests are cancelled or lose their
    // owner. The numbers of faults match the two list requests and the one vote below.
    slow.delaySeconds = 0.3;
    server->AddFault("GetGameSavesListV2", slow, 2);
    server->AddFault("SetGameSaveParamsV2", slow, 1);
    ServerWWW* cancelled = ServerWWW::GetLevelsList(-1, 0, 2, "", {}, 0, 0, 7, [&](auto, int) { ++calls; }, [&](auto) { ++calls; });
    Frames(2);
    cancelled->CancelRequest();

    eng::GameObject* window = eng::GameObject::Create("CommunityWindow");
    // TextMesh merely serves as a component that dies with its object; the requests live on
    // objects of their own and outlast it.
    auto* owner = window->AddComponent<eng::TextMesh>();
    ServerWWW* orphan = ServerWWW::SetLevelParams(1, -1, -1, 3, -1, false, false, [&](bool) { ++calls; }, [&](auto) { ++calls; });
    orphan->SetOwner(owner);
    ServerWWW* listed = ServerWWW::GetLevelsList(-1, 0, 2, "", {}, 0, 0, 7, [&](auto, int) { ++calls; }, {});
    listed->SetOwner(owner);
    Frames(2);
    eng::Object::Destroy(window);
    // The condition stays false, so this runs the full second, well past the 0.3 s delay. A
    // callback that was still going to come would have come by then.
    RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(eng::GameObject::Find("MultiplayerWWW_GetGameSavesListV2"), nullptr) << "the requests removed themselves";
    EXPECT_EQ(eng::GameObject::Find("MultiplayerWWW_SetGameSaveParamsV2"), nullptr);
}

TEST_F(CommunityClientTest, WithoutAServerNothingIsSent) {
    // Default settings name no server. The local one is still running, so its request count can
    // show that nothing reached it.
    CloudSave_Config::SetForTests(CloudSave_Config::Settings{});
    std::optional<ServerWWWErrorCode> error;
    ServerWWW::GetLevelsList(-1, 0, 2, "", {}, 0, 0, 7, {}, [&](ServerWWWErrorCode c) { error = c; });
    Frames(1);
    // The caller gets its request pointer back before any callback, so it can still set an owner
    // or cancel.
    EXPECT_FALSE(error) << "reported a frame later, not at once";
    Frames(2);
    EXPECT_EQ(error, ServerWWWErrorCode::ErrorConnectingServer);
    EXPECT_EQ(server->RequestCount("GetGameSavesListV2"), 0);
    EXPECT_EQ(eng::Http::PendingCount(), 0);
}

TEST_F(CommunityClientTest, WhatARequestSends) {
    std::vector<int64_t> ids;
    for (int i = 1; i <= 60; ++i) ids.push_back(i);
    // Looks into the request's own field list, so these checks need neither a server reply nor
    // seeded campaigns. A field that was left out gives nullopt.
    auto field = [](ServerWWW* w, const std::string& k) -> std::optional<std::string> {
        for (const auto& [name, value] : w->parameters)
            if (name == k) return value;
        return std::nullopt;
    };
    ServerWWW* list = ServerWWW::GetLevelsList(-1, 0, 2, "Hawk", ids, 0, 0, 7, {}, {});
    const std::string only = *field(list, "OnlyId");
    // The ids are joined by semicolons in the order given. The list ran from 1 to 60, so a last id
    // of 50 means the other ten were cut off.
    EXPECT_EQ(only.substr(only.rfind(';') + 1), "50") << "the first 50 ids";
    EXPECT_EQ(field(list, "Author"), CloudSave_Utils::EncodeBase64("Hawk"));
    list->CancelRequest();
    ServerWWW* vote = ServerWWW::SetLevelParams(9, -1, -1, -1, -1, true, true, {}, {});
    std::vector<std::string> names;
    for (const auto& p : vote->parameters) names.push_back(p.first);
    // A value of -1 leaves its field out, so the ratings do not appear at all. The comparison
    // covers the order of the names as well.
    EXPECT_EQ(names, (std::vector<std::string>{"SaveId", "IncreaseGamesCount", "IncreaseGames2Count"}));
    vote->CancelRequest();
}

TEST_F(CommunityClientTest, RepliesAreReadWithinBounds) {
    const std::string title = CloudSave_Utils::EncodeBase64("EN#EN#Night raid");
    struct Case {
        const char* what;
        std::string record;
        int nation, difficulty;
        float rating;
        std::string shownTitle;
    };
    const Case cases[] = {
        {"a good record", "id=7,title=" + title + ",nation=2,difficulty_lvl=3,rating_avrg=4.25", 2, 3, 4.25f, "Night raid"},
        {"nation 9", "nation=9", -1, 0, 0, "???"},
        {"a negative nation", "nation=-1", -1, 0, 0, "???"},
        {"difficulty 7", "difficulty_lvl=7", 0, 0, 0, "???"},
        {"a NaN rating", "rating_avrg=nan", 0, 0, 0, "???"},
        {"an infinite rating", "rating_avrg=inf", 0, 0, 0, "???"},
        {"a rating above 5", "rating_avrg=7.5", 0, 0, 0, "???"},
        {"bad Base64 in the title", "title=@@@not base64", 0, 0, 0, "???"},
        {"keys in any case, blanks", " NATION = 4 , Rating_Avrg=2", 4, 0, 2, "???"},
        {"numbers that do not parse", "nation=two,missions=3x,id=1e3", 0, 0, 0, "???"},
    };
    for (const Case& c : cases) {
        const Item i = ServerWWW::ParseSaveParams(c.record);
        EXPECT_EQ(i.nation, c.nation) << c.what;
        EXPECT_EQ(i.difficulty_lvl, c.difficulty) << c.what;
        EXPECT_FLOAT_EQ(i.rating_avrg, c.rating) << c.what;
        EXPECT_EQ(i.trlTitle.GetText("EN", true), c.shownTitle) << c.what;
    }

    // A list reply of 100,000 records reads the count asked for.
    std::string huge = "<TOTAL_COUNT=100000>";
    for (int r = 0; r < 100000; ++r) huge += "<SAVE>id=" + std::to_string(r) + "</SAVE>";
    std::vector<Item> list;
    int total = 0;
    ASSERT_TRUE(ServerWWW::ParseListReply(huge, 7, list, total));
    EXPECT_EQ(list.size(), 7u);
    EXPECT_EQ(total, 100000);
    // The same variables are used again on purpose: the total must go back to -1 and not keep the
    // 100000 of the reply before.
    ASSERT_TRUE(ServerWWW::ParseListReply("<SAVE>id=1</SAVE>", 7, list, total));
    EXPECT_EQ(total, -1) << "no total given";
    EXPECT_FALSE(ServerWWW::ParseListReply("<author_not_found>", 7, list, total));

    // Set to a fixed value so that the result does not depend on an id left by another test; the
    // records below carry 5 and 6.
    CloudSave_UserSession::logged_account_id = 0;
    const std::string name = CloudSave_Utils::EncodeBase64("Ace");
    // Four records give two rows. The second has no id and is dropped, and the third has the id of
    // the first and is merged into it. The fourth shows that CLAN_ID is accepted in place of
    // ACCOUNT_ID.
    const auto rows = ServerWWW::ParseLeaderboard(
        "<SCORE_PLAYER>ACCOUNT_ID=5,NAME=" + name + ",POINTS=10,GAMES=1,POSITION=2</SCORE_PLAYER>"
        "<SCORE_PLAYER>NAME=" + name + ",POINTS=99</SCORE_PLAYER>"
        "<SCORE_PLAYER>account_id=5,name=" + CloudSave_Utils::EncodeBase64("Other") + ",points_total=30,games=4,position=1</SCORE_PLAYER>"
        "<SCORE_PLAYER>CLAN_ID=6,POINTS=x</SCORE_PLAYER>");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].playerName, "Ace") << "a repeated id keeps its first name";
    // The later record's numbers replace the first ones and are not added: 30 and not 40, with 4
    // games and not 5.
    EXPECT_EQ(rows[0].points, 30);
    EXPECT_EQ(rows[0].position, 1);
    EXPECT_EQ(rows[0].gamesCnt, 4);
    EXPECT_EQ(rows[1].account_id, 6u);
    EXPECT_EQ(rows[1].points, 0) << "a number that does not parse leaves the field";
    // A record without a name still gets some text to show.
    EXPECT_FALSE(rows[1].playerName.empty());
    std::string many;
    // The ids all differ, so it is the row limit and not the merging that shortens the result.
    for (int r = 1; r <= 1000; ++r) many += "<SCORE_PLAYER>ACCOUNT_ID=" + std::to_string(r) + "</SCORE_PLAYER>";
    EXPECT_EQ(ServerWWW::ParseLeaderboard(many).size(), ServerWWW::kMaxLeaderboardRows);
}

}  // namespace
