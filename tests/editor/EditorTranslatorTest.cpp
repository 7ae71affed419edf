// The name translator: typed text taken over after a pause, checked and cleaned; the reply of a
// translation service read defensively; and the requests against a local HTTPS server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "EditorTestSupport.h"
#include "core/config/GameConfig.h"
#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "editor/EditorTranslatorWindow.h"
#include "editor/MissionEditor.h"
#include "engine/base/Log.h"
#include "engine/device/PlatformServices.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/Http.h"
#include "engine/render/TextMesh.h"
#include "missions/MissionGenerator.h"
#include "support/TestHttpsServer.h"
#include "ui/text/MUI_InputText.h"
#include "ui/text/MUI_setup_TextArea.h"

using namespace eng;

namespace {

// Checks the path of a campaign name through the translator: typed or translated text is cleaned,
// tested against a word filter and stored per language. The reply parser is tested alone, on
// strings. The window tests build the window from plain objects, set config and stored names
// first, call Open, and then type into fields and let frames pass. The server tests add a local
// HTTPS server that records requests and answers on its own threads, so they wait in real time and
// lock before reading what was recorded.
TEST(TranslationReply, OnlyAStringFirstSegmentIsTaken) {
    const std::string longText(500, 'a');
    // No expected value means that the reply is refused as a whole. Length is treated in two ways:
    // 500 characters are cut to 200, while a body of over 70 KB is refused although its form is
    // right. The 20000 nested brackets guard against a reader that recurses once per level and
    // runs out of stack.
    struct Case {
        std::string body;
        std::optional<std::string> expected;
    } cases[] = {
        {R"([[["Nachtangriff","Night raid",null,null,10]],null,"en"])", "Nachtangriff"},
        {R"([[["Er sagte \"los\"","He said"]]])", "Er sagte \"los\""},  // \" becomes a plain quote mark
        {R"([[["a\\b\nc"]]])", "a\\\\b\\nc"},                          // other escapes stay as they are
        {R"([[["eins"],["zwei"]]])", "eins"},                           // only the first segment
        {"[[[\"" + longText + "\"]]]", std::string(200, 'a')},          // capped
        {R"([[["ä€😀"]]])", "ä€😀"},
        {"<html>502 Bad Gateway</html>", std::nullopt},
        {"", std::nullopt},
        {"[]", std::nullopt},
        {"[[]]", std::nullopt},
        {"[[[]]]", std::nullopt},
        {R"({"0":[["x"]]})", std::nullopt},
        {R"([[[42]]])", std::nullopt},
        {R"([[[["nested"]]]])", std::nullopt},
        {R"([[[{"text":"x"}]]])", std::nullopt},
        {std::string(20000, '[') + std::string(20000, ']'), std::nullopt},
        {"[[[\"" + std::string(70 * 1024, 'b') + "\"]]]", std::nullopt},  // too large to read
    };
    for (const Case& c : cases) EXPECT_EQ(EditorTranslatorWindow::ReadTranslationReply(c.body), c.expected) << c.body.substr(0, 60);
}

TEST(TranslationReply, ACapNeverSplitsACharacter) {
    std::string body = "[[[\"";
    // Built in a loop because this character takes two bytes in UTF-8: 250 of them are 500 bytes,
    // and the cap of 200 characters leaves 400. A cap counted in bytes could cut one in half.
    for (int i = 0; i < 250; ++i) body += "é";
    body += "\"]]]";
    const auto t = EditorTranslatorWindow::ReadTranslationReply(body);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->size(), 400u) << "200 two-byte characters";
}

// A translator window built from plain objects: the editor language's field, a line template with its
// own field, and a spacing marker; languages EN, DE and FR offered by the config.
class EditorTranslatorTest : public zeltest::EditorSceneTest {
protected:
    void SetUp() override {
        EditorSceneTest::SetUp();
        SetConfig({});
        filter = std::make_shared<WordListBadWordFilter>();
        // Lower case here, while a test types BadWord, so a match must ignore case.
        filter->words = {"badword"};
        filter->punctuation = "";
        PlatformServices::InstallBadWords(filter);
        editor = GameObject::Create("MissionEditor")->AddComponent<MissionEditor>();
        editor->AddNewCampaign(false, 0);
        editor->campaign->changed = false;
        message = GameObject::Create("Message");
        message->SetActive(false);
        editor->messageWindow = Handle<GameObject>(message);

        GameObject* w = GameObject::Create("TranslatorWindow");
        // Stays inactive until Open has called Init, so the window does not run before it knows
        // which name it edits.
        w->SetActive(false);
        org = MakeField("OrgText", w->transform());
        GameObject* line = GameObject::Create("Line", w->transform());
        auto* l = line->AddComponent<EditorTranslatorLine>();
        l->inputText = Handle<MUI_InputText>(MakeField("Field", line->transform()));
        GameObject* next = GameObject::Create("LineNext", w->transform());
        // Only its distance from the line matters: one unit down is the spacing for the lines that
        // follow.
        next->transform()->SetLocalPosition({0, -1, 0});
        window = w->AddComponent<EditorTranslatorWindow>();
        window->inputOrgText = Handle<MUI_InputText>(org);
        window->translateLine = Handle<GameObject>(line);
        window->translateLineNext = Handle<GameObject>(next);
    }
    void TearDown() override {
        PlatformServices::InstallBadWords(nullptr);
        SetConfig({});
        Http::SetCaFile("");
        EditorSceneTest::TearDown();
    }
    static void SetConfig(ConfigLines lines) {
        GameConfig::HaveConfigValue("");
        // The language lines go in front of the test's own settings, in the order EN, DE, FR; the
        // tests rely on it for index 1 and for the order of requests. The parameter is a copy, so
        // the caller's list is untouched.
        lines.insert(lines.begin(), {{"loc", "locEN.txt 1 English Switch?"}, {"loc", "locDE.txt 1 Deutsch Wechseln?"},
                                     {"loc", "locFR.txt 1 Francais Changer?"}});
        GameConfig::configValues = lines;
    }
    /// A text field with the text it shows.
    static MUI_InputText* MakeField(const std::string& name, Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        GameObject* value = GameObject::Create("Value", go->transform());
        auto* t = value->AddComponent<TextMesh>();
        value->AddComponent<MUI_setup_TextArea>()->W = 5;
        auto* f = go->AddComponent<MUI_InputText>();
        f->textMesh = Handle<TextMesh>(t);
        return f;
    }
    // A reference into the current campaign: Open hands its address to the window, so tests see
    // directly what the window stores.
    CustomMissionTranslatedText& Name() { return editor->campaign->campaignName; }
    void Open() {
        // Init comes before activation and a frame follows, after which the fields exist. Names
        // and editor language that a test wants shown must be set before this.
        window->Init(MissionEditor::Window::Campaigns, &Name());
        window->gameObject()->SetActive(true);
        RunFrames(1);
    }
    MUI_InputText* Field(const std::string& lang) {
        // Looks the field up anew on each call, because a change of the editor language rebuilds
        // the lines; null if the language has none.
        for (const auto& [code, f] : window->lang2Input)
            if (code == lang) return f.get();
        return nullptr;
    }
    std::shared_ptr<WordListBadWordFilter> filter;
    MissionEditor* editor = nullptr;
    GameObject* message = nullptr;
    MUI_InputText* org = nullptr;
    EditorTranslatorWindow* window = nullptr;
};

TEST_F(EditorTranslatorTest, EachOfferedLanguageGetsAFieldWithItsStoredText) {
    Name().SetText("DE", "Nachtangriff");
    Open();
    ASSERT_EQ(window->lang2Input.size(), 3u);
    EXPECT_EQ(window->lang2Input[0].first, "EN");
    EXPECT_EQ(window->lang2Input[0].second.get(), org);
    EXPECT_EQ(org->GetText(), "New campaign");
    ASSERT_TRUE(Field("DE") && Field("FR"));
    EXPECT_EQ(Field("DE")->GetText(), "Nachtangriff");
    EXPECT_EQ(Field("FR")->GetText(), "") << "no text, no default";
}

TEST_F(EditorTranslatorTest, TypedTextIsTakenOverOnce2SecondsAfterTheLastChange) {
    Open();
    Field("DE")->SetText("Nacht");
    RunFrames(60);
    Field("DE")->SetText("Nachtangriff");  // still typing: the wait starts again
    // 160 frames after the first change, about 2.7 seconds, but only 100 after the second. Had the
    // wait not started again, the text would already be stored.
    RunFrames(100);
    EXPECT_EQ(Name().GetText("DE", false), "") << "1.7 s after the last change";
    RunFrames(30);
    EXPECT_EQ(Name().GetText("DE", false), "Nachtangriff");
    EXPECT_TRUE(editor->campaign->changed);
}

TEST_F(EditorTranslatorTest, SeparatorsBecomeBlanksAndBackTakesTextOverAtOnce) {
    Open();
    // The characters #, |, <, > and ; each become one blank, so the length stays the same; the
    // slash is kept. No frame runs before the click, so going back does not wait for the pause.
    org->SetText("Raid #1 | <b>Dawn</b>;");
    window->OnClickBack();
    EXPECT_EQ(Name().GetText("EN", false), "Raid  1    b Dawn /b  ");
    EXPECT_EQ(org->GetText(), Name().GetText("EN", false)) << "the field shows the blanks";
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(EditorTranslatorTest, AFlaggedNameIsPutBackAndKeepsTheWindowOpen) {
    Open();
    org->SetText("Dawn raid");
    Field("DE")->SetText("so ein BadWord");
    Field("FR")->SetText("Raid");
    // The fields are taken in list order, EN, DE, FR: EN is stored and stays stored, DE is refused
    // and shows its old, empty text again, and FR is not reached.
    window->OnClickBack();
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(Name().GetText("EN", false), "Dawn raid") << "fields before it are stored";
    EXPECT_EQ(Field("DE")->GetText(), "");
    EXPECT_FALSE(Name().HasLang("DE"));
    EXPECT_FALSE(Name().HasLang("FR")) << "the step stops at the flagged field";
    EXPECT_TRUE(editor->IsMessageBoxShown());
}

TEST_F(EditorTranslatorTest, ChangingTheEditorLanguageRebuildsTheLines) {
    Open();
    // Three languages are offered, so 7 is out of range; 1 is DE, which then moves to the front
    // while the number of fields stays 3.
    window->OnSelectedOrgLanguage(7);
    EXPECT_EQ(Name().editorLang, "EN") << "an index outside the list does nothing";
    window->OnSelectedOrgLanguage(1);
    EXPECT_EQ(Name().editorLang, "DE");
    EXPECT_EQ(window->lang2Input[0].first, "DE");
    EXPECT_EQ(window->lang2Input.size(), 3u);
    EXPECT_TRUE(editor->campaign->changed);
}

TEST_F(EditorTranslatorTest, WithoutAConfiguredServiceTheButtonEndsWithTheMessage) {
    Open();
    org->SetText("Dawn raid");
    // No address is configured, so the run ends in an error. The source text is stored by then
    // although the two-second pause has not passed.
    window->OnGoogleTranslate();
    RunFrames(3);
    EXPECT_FALSE(window->errorTranslate.empty());
    EXPECT_TRUE(editor->IsMessageBoxShown());
    EXPECT_EQ(Name().GetText("EN", false), "Dawn raid") << "the source is taken over first";
    EXPECT_FALSE(Name().HasLang("DE"));
}

// Adds a server whose certificate comes from a test CA that the HTTP client is told to trust. It
// answers with the text followed by the target code in brackets, so a stored name reveals which
// code was sent, and it fails for French to show what an error does to a run.
class EditorTranslatorServerTest : public EditorTranslatorTest {
protected:
    void SetUp() override {
        EditorTranslatorTest::SetUp();
        ca = std::make_unique<zeltest::TestCa>("editor test CA");
        server = std::make_unique<zeltest::TestHttpsServer>(*ca);
        // Runs on the server's threads, hence the lock around requests. Both spellings of the
        // French code are caught because GET sends codes as stored and POST in lower case. The
        // text is put into the JSON as it is, so a source with a quote mark or backslash would
        // spoil the reply.
        auto answer = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            requests.push_back(req);
            const std::string tl = req.get_param_value("tl");
            if (tl == "fr" || tl == "FR") {
                res.status = 500;
                res.set_content("down", "text/plain");
                return;
            }
            res.set_content("[[[\"" + req.get_param_value("q") + " (" + tl + ")\",\"x\"]]]", "application/json");
        };
        server->server().Get("/translate", answer);
        server->server().Post("/translate", answer);
        server->Start();
        Http::SetCaFile(ca->pemPath());
    }
    void TearDown() override {
        // Must come first: the handlers use mutex and requests, which are declared after the
        // server and would otherwise be destroyed before it.
        server.reset();
        EditorTranslatorTest::TearDown();
    }
    /// Frames until the run ends; the requests are answered on other threads, in real time.
    void RunUntilDone() {
        RunFrames(2);
        // Gives up after 20000 rounds of at least half a millisecond, some ten seconds, so a
        // hanging request fails the test instead of blocking it. The sleep is needed because
        // frames advance game time only, while the server needs real time.
        for (int i = 0; i < 20000 && window->translating; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_FALSE(window->translating);
    }
    std::unique_ptr<zeltest::TestCa> ca;
    std::unique_ptr<zeltest::TestHttpsServer> server;
    std::mutex mutex;
    std::vector<httplib::Request> requests;
};

TEST_F(EditorTranslatorServerTest, AGetSendsTheCodesAsStoredAndTheTextEscaped) {
    SetConfig({{"CustomEditorTranslateAddress", server->Url("/translate")}, {"CustomEditorTranslateUseragent", "null"}});
    Open();
    org->SetText("Dawn & dusk");
    window->OnGoogleTranslate();
    RunUntilDone();
    EXPECT_EQ(Name().GetText("DE", false), "Dawn & dusk (DE)");
    EXPECT_FALSE(Name().HasLang("FR")) << "the failed request changes nothing";
    EXPECT_TRUE(editor->IsMessageBoxShown()) << "the error is reported";
    std::lock_guard<std::mutex> lock(mutex);
    // DE and then FR; EN is the source and is not requested.
    ASSERT_EQ(requests.size(), 2u) << "the run stops at the error";
    const httplib::Request& r = requests[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.get_param_value("client"), "gtx");
    EXPECT_EQ(r.get_param_value("sl"), "EN");
    EXPECT_EQ(r.get_param_value("tl"), "DE");
    // Sent unescaped, the & would end the parameter and leave only the first word.
    EXPECT_EQ(r.get_param_value("q"), "Dawn & dusk");
    EXPECT_FALSE(r.has_header("user-agent")) << "\"null\" sends no header";
}

TEST_F(EditorTranslatorServerTest, APostSendsLowerCaseCodesAndTheConfiguredAgent) {
    // The POST entry switches the method and with it the spelling of the codes, which is why the
    // stored answer ends in (de) and not (DE).
    SetConfig({{"CustomEditorTranslateAddress", server->Url("/translate")}, {"CustomEditorTranslateUseragent", "ZelTest/1"},
               {"CustomEditorTranslatePOST", ""}});
    Open();
    org->SetText("Raid");
    window->OnGoogleTranslate();
    RunUntilDone();
    EXPECT_EQ(Name().GetText("DE", false), "Raid (de)");
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].get_param_value("sl"), "en");
    EXPECT_EQ(requests[0].get_header_value("user-agent"), "ZelTest/1");
}

TEST_F(EditorTranslatorServerTest, ATranslationPassesTheSameCheckAsTypedText) {
    SetConfig({{"CustomEditorTranslateAddress", server->Url("/translate")}});
    Open();
    org->SetText("badword");
    window->OnGoogleTranslate();
    RunUntilDone();
    std::lock_guard<std::mutex> lock(mutex);
    // The source is checked before the first request, so a flagged word ends the run with nothing
    // sent.
    EXPECT_TRUE(requests.empty()) << "a refused source is not sent";
}

TEST_F(EditorTranslatorServerTest, ALanguageCodeFromASharedTextIsEscaped) {
    SetConfig({{"CustomEditorTranslateAddress", server->Url("/translate")}});
    // Unescaped, this code would add a tl parameter of its own to the address. Escaped, it arrives
    // whole as sl, and tl is EN, the first offered language that differs from the source.
    Name().editorLang = "EN&tl=XX";
    Name().SetText("EN&tl=XX", "Raid");
    Open();
    window->OnGoogleTranslate();
    RunUntilDone();
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].get_param_value("sl"), "EN&tl=XX");
    EXPECT_EQ(requests[0].get_param_value("tl"), "EN");
}

}  // namespace
