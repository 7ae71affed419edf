/*
 * Runs the main menu: it swaps screens by showing and hiding objects, and leaves for other scenes
 * through routines that fade out first. Awake prepares the promotions, Start fills the texts and
 * language buttons, and Update watches for what arrives later, such as a cloud login, new language
 * info or the promotion catalogue. The loading flag is shared by the start, cloud and exit paths,
 * so the first to set it shuts out the others. The message window serves both the two-step
 * deletion of saves and callers of ShowMessageBox, whose callback takes precedence.
 */
#include "menus/MainMenu.h"

#include <algorithm>

#include "ads/GamesPromoConfig.h"
#include "ads/GamePromoScreen.h"
#include "ads/GamesPromoIcon.h"
#include "career/Player.h"
#include "core/config/GameConfig.h"
#include "core/config/MUI_data.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Translate.h"
#include "core/localization/Trl.h"
#include "core/motion/ChangeParentPosition.h"
#include "core/platform/Platform.h"
#include "core/startup/StartApplication.h"
#include "core/stores/SaveWrapper.h"
#include "core/web/OpenUrl.h"
#include "core/web/TextureWWWDownloader.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "menus/SelectNationMenu.h"
#include "missions/MissionGenerator.h"
#include "online/CloudSave_Controller.h"
#include "online/CloudSave_UserSession.h"
#include "ui/Fade.h"
#include "ui/SceneUi.h"
#include "ui/actions/MUI_click_Actions.h"
#include "ui/actions/MUI_click_CallFunction.h"
#include "ui/scroll/MUI_Scroll.h"
#include "ui/text/MUI_CreateTextShadow.h"

using eng::GameObject;
using eng::Vector2;

ZEL_REGISTER(MainMenu) {
    r.Field("mainScreen", &MainMenu::mainScreen);
    r.Field("selectModeScreen", &MainMenu::selectModeScreen);
    r.Field("selectModeAdvancedSavesCount", &MainMenu::selectModeAdvancedSavesCount);
    r.Field("selectModeBasicSavesCount", &MainMenu::selectModeBasicSavesCount);
    r.Field("settingsScreen", &MainMenu::settingsScreen);
    r.Field("gamePromoScreen", &MainMenu::gamePromoScreen);
    r.Field("testBuildText", &MainMenu::testBuildText);
    r.Field("versionTexts", &MainMenu::versionTexts);
    r.Field("versionInfo", &MainMenu::versionInfo);
    r.Field("specialVersionInfo", &MainMenu::specialVersionInfo);
    r.Field("newLanguageChangeScreen", &MainMenu::newLanguageChangeScreen);
    r.Field("newLanguageChangeText", &MainMenu::newLanguageChangeText);
    r.Field("langButtonArea", &MainMenu::langButtonArea);
    r.Field("langButtonTemplate", &MainMenu::langButtonTemplate);
    r.Field("langButtonBack", &MainMenu::langButtonBack);
    r.Field("creditsAnchor", &MainMenu::creditsAnchor);
    r.Field("creditsScroller", &MainMenu::creditsScroller);
    r.Field("creditsText", &MainMenu::creditsText);
    r.Field("creditsBkg", &MainMenu::creditsBkg);
    r.Field("messageBoxWindow", &MainMenu::messageBoxWindow);
    r.Field("messageBoxText", &MainMenu::messageBoxText);
    r.Field("cloudLoggedOn", &MainMenu::cloudLoggedOn);
    r.Field("cloudLoggedOff", &MainMenu::cloudLoggedOff);
    r.Field("buttonStart", &MainMenu::buttonStart);
    r.Field("buttonMultiplayer", &MainMenu::buttonMultiplayer);
    r.Field("buttonCommunityPromo", &MainMenu::buttonCommunityPromo);
    r.Field("buttonCommunityNormal", &MainMenu::buttonCommunityNormal);
    r.Field("newGamePromoItem", &MainMenu::newGamePromoItem);
    r.Message("OnStartGame", &MainMenu::OnStartGame);
    r.Message("OnStartGameMode", &MainMenu::OnStartGameMode);
    r.Message("OnStartGameModeConfirm", &MainMenu::OnStartGameModeConfirm);
    r.Message("OnStartCommunity", &MainMenu::OnStartCommunity);
    r.Message("OnCloud", &MainMenu::OnCloud);
    r.Message("OnExit", &MainMenu::OnExit);
    r.Message("SaveSettings", &MainMenu::SaveSettings);
    r.Message("SetLanguage", &MainMenu::SetLanguage);
    r.Message("OnApplyNewLanguageChange", &MainMenu::OnApplyNewLanguageChange);
    r.Message("UpdateCreditsText", &MainMenu::UpdateCreditsText);
    r.Message("OnDeleteSave", &MainMenu::OnDeleteSave);
    r.Message("OnMessageBoxYes", &MainMenu::OnMessageBoxYes);
    r.Message("OnMessageBoxNo", &MainMenu::OnMessageBoxNo);
    r.Message("OnNewGamePromoYes", &MainMenu::OnNewGamePromoYes);
    r.Message("OnNewGamePromoNo", &MainMenu::OnNewGamePromoNo);
    r.Message("OnShowMultiplayer", &MainMenu::OnShowMultiplayer);
}

namespace {

using sceneui::SetText;
using sceneui::Show;

eng::KeyValueStore& Plain() { return eng::PlainStore::Instance(); }

/// The remote config's store link of the new-game promotion for this build; empty when none fits.
std::string NewGamePromoLinkKey() {
    // The first match wins. The macOS test leaves out Steam builds, so a Steam build on a Mac goes
    // on to the Steam key below.
    if (Platform::google()) return "NewGamePromo_GoogleLink";
    if (Platform::amazon()) return "NewGamePromo_AmazonAppstoreLink";
    if (Platform::iOS()) return "NewGamePromo_IOSLink";
    if (Platform::macOsStandalone() && !Platform::steam()) return "NewGamePromo_OSXLink";
    if (Platform::winStore()) return "NewGamePromo_WinStoreLink";
    if (Platform::steam()) return "NewGamePromo_SteamLink";
    return "";
}

// A store link longer than this is not a link.
constexpr size_t kMaxLinkLength = 2048;

}  // namespace

// The row index is the number of languages, and row n holds n + 1 entries: one for each language
// button and the last for the back button. Row 4, for example, has four buttons in two columns and
// the back button centred below them. A new row must keep this count, which FillLanguagesScreen
// checks.
const std::array<std::vector<Vector2>, MainMenu::maxLanguages + 1>& MainMenu::LangPositions() {
    static const std::array<std::vector<Vector2>, maxLanguages + 1> table = [] {
        const std::vector<Vector2> g6{{-2.1f, 2}, {0, 2}, {2.1f, 2}, {-2.1f, 0.75f}, {0, 0.75f}, {2.1f, 0.75f}};
        const std::vector<Vector2> g9{{-2.1f, 2.5f}, {0, 2.5f},   {2.1f, 2.5f}, {-2.1f, 1.25f}, {0, 1.25f},
                                      {2.1f, 1.25f}, {-2.1f, 0}, {0, 0},       {2.1f, 0}};
        auto join = [](std::vector<Vector2> a, std::initializer_list<Vector2> b) {
            a.insert(a.end(), b);
            return a;
        };
        const std::vector<Vector2> row15 =
            join(g9, {{-2.1f, -1.25f}, {0, -1.25f}, {2.1f, -1.25f}, {-2.1f, -2.5f}, {0, -2.5f}, {2.1f, -2.5f}});
        std::array<std::vector<Vector2>, maxLanguages + 1> t;
        t[0] = {{0, 2}};
        t[1] = {{0, 2}, {0, 0.65f}};
        t[2] = {{0, 2}, {0, 0.75f}, {0, -0.6f}};
        t[3] = {{0, 2}, {0, 0.75f}, {0, -0.5f}, {0, -1.85f}};
        t[4] = {{-1.1f, 2}, {1.1f, 2}, {-1.1f, 0.75f}, {1.1f, 0.75f}, {0, -0.6f}};
        t[5] = {{-1.1f, 2}, {1.1f, 2}, {-1.1f, 0.75f}, {1.1f, 0.75f}, {0, -0.5f}, {0, -1.85f}};
        t[6] = {{-1.1f, 2}, {1.1f, 2}, {-1.1f, 0.75f}, {1.1f, 0.75f}, {-1.1f, -0.5f}, {1.1f, -0.5f}, {0, -1.85f}};
        t[7] = join(g6, {{0, -0.5f}, {0, -1.85f}});
        t[8] = join(g6, {{-1.1f, -0.5f}, {1.1f, -0.5f}, {0, -1.85f}});
        t[9] = join(g6, {{-2.1f, -0.5f}, {0, -0.5f}, {2.1f, -0.5f}, {0, -1.85f}});
        t[10] = join(g9, {{0, -1.25f}, {0, -2.6f}});
        t[11] = join(g9, {{-1.1f, -1.25f}, {1.1f, -1.25f}, {0, -2.6f}});
        t[12] = join(g9, {{-2.1f, -1.25f}, {0, -1.25f}, {2.1f, -1.25f}, {0, -2.6f}});
        t[13] = join(g9, {{-2.1f, -1.25f}, {0, -1.25f}, {2.1f, -1.25f}, {0, -2.5f}, {0, -3.85f}});
        t[14] = join(g9, {{-2.1f, -1.25f}, {0, -1.25f}, {2.1f, -1.25f}, {-1.1f, -2.5f}, {1.1f, -2.5f}, {0, -3.85f}});
        t[15] = join(row15, {{0, -3.85f}});
        t[16] = join(row15, {{-2.1f, -3.75f}, {2.1f, -3.75f}});
        t[17] = join(row15, {{-2.1f, -3.75f}, {0, -3.75f}, {2.1f, -3.75f}});
        return t;
    }();
    return table;
}

Vector2 MainMenu::LangPosition(Vector2 centre, Vector2 halfSize, Vector2 entry) {
    // Table entries are in thirds of the half size, measured from the centre. With centre.x 1 and
    // halfSize.x 6, an entry of -2.1 gives 1 + 6 * -2.1 / 3 = -3.2. Entries beyond 3 or -3, such
    // as -3.85, land outside the area.
    return Vector2(centre.x + halfSize.x * entry.x / 3, centre.y + halfSize.y * entry.y / 3);
}

// ---- creation and frames ----

void MainMenu::Awake() {
    StartApplication::InitializeInEditorOtherScene();
    MissionGenerator::ClearMissionData();
    Player::SetIsInMainMenu();
    // The first menu alive keeps the instance; OnDestroy clears it only for that same menu.
    if (!instance) instance = eng::Handle<MainMenu>(this);
    // No newsletter service on this build.
    GamesPromoConfig::Init(&Trl::GetCurrentLanguageCode, nullptr,
                           [](const std::string& key) { return GameConfig::GetConfigValue(key); },
                           [](const std::string& prefix) { return GameConfig::GetConfigKeysAndValuesStartingWith(prefix); });
    // Must be set before the indicators are drawn, since they show this stored state and not the
    // session itself.
    lastCloudLogged = CloudSave_UserSession::IsLoggedIn();
    ShowCloudIndicators();
    if (buttonCommunityPromo && buttonCommunityNormal) {
        const bool promo = GameConfig::HaveConfigValue("ShowCommunityPromoButton");
        Show(buttonCommunityPromo, promo);
        Show(buttonCommunityNormal, !promo);
    }
    Show(buttonMultiplayer, false);
    // The button starts hidden. Update then retries PlaceMultiplayerButton until it reports that
    // it is done.
    checkMultiplayer = buttonMultiplayer && GameConfig::GetConfigValueAsBool("ShowMultiplayerButton");
    if (newGamePromoItem) {
        const std::string key = NewGamePromoLinkKey();
        std::string link = key.empty() ? "" : GameConfig::GetConfigValue(key);
        // An overlong value counts as no link, so the offer stays hidden.
        if (link.size() > kMaxLinkLength) link.clear();
        newGamePromoLink = link;
        // The link answered last is stored, so the offer stays away for that link and comes back
        // when the configured link changes.
        const bool offer = !link.empty() && link != Plain().GetString("NewGamePromoClick");
        Show(newGamePromoItem, offer);
        if (GameObject* main = mainScreen.get())
            if (auto* icon = main->GetComponentInChildren<GamesPromoIcon>(true)) promoIcon = icon->gameObject();
        // While the offer is up, the promotion icon and the block around the first version text
        // are hidden; OnNewGamePromoNo brings both back.
        if (offer) Show(promoIcon, false);
        if (offer && !versionTexts.empty() && versionTexts[0])
            if (eng::Transform* p = versionTexts[0]->transform()->parent()) p->gameObject()->SetActive(false);
    }
}

void MainMenu::Start() {
    FillLanguagesScreen();
    if (eng::TextMesh* t = specialVersionInfo.get())
        t->SetText(Platform::testVersionWithoutSaves() ? "INTERNAL TESTING VERSION" : "");
    Show(testBuildText, false);
    ShowVersion();
    if (Plain().HasKey("OpenSettingsOnStart") && Plain().GetInt("OpenSettingsOnStart", 0) > 0) {
        // Deleted and flushed before it is acted on, so the request holds for one start only.
        Plain().DeleteKey("OpenSettingsOnStart");
        Plain().Flush();
        Show(mainScreen, false);
        Show(settingsScreen, true);
    }
}

void MainMenu::Update() {
    const bool logged = CloudSave_UserSession::IsLoggedIn();
    if (logged != lastCloudLogged) {
        lastCloudLogged = logged;
        ShowCloudIndicators();
    }
    // False means try again next frame, true ends the checks.
    if (checkMultiplayer && PlaceMultiplayerButton()) checkMultiplayer = false;
    // Once the promotion page's close button is no longer active, it gets back the target it had
    // before OnShowMultiplayer redirected it. Clearing the handle marks the redirection as over.
    if (MUI_click_ShowHideObjects* sh = gamePromoCloseButtonSH.get(); sh && !sh->gameObject()->activeInHierarchy()) {
        sh->SetObjectToShow(gamePromoCloseButtonPrev.get());
        gamePromoCloseButtonSH = {};
    }
    GameObject* main = mainScreen.get();
    // Hiding the main screen also makes this condition fail on the next frame, so the notice isn't
    // opened again while it is up.
    if (main && main->activeInHierarchy() && GameConfig::HaveNewLanguageInfo()) {
        SetText(newLanguageChangeText.get(), GameConfig::GetNewLanguageInfoMessage());
        main->SetActive(false);
        Show(newLanguageChangeScreen, true);
    }
}

void MainMenu::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void MainMenu::ShowCloudIndicators() {
    Show(cloudLoggedOn, lastCloudLogged);
    Show(cloudLoggedOff, !lastCloudLogged);
}

void MainMenu::ShowVersion() {
    const std::string version = GameConfig::GetApplicationVersion();
    // The notes are looked up by version: version 1.2 reads the key tVersionInfo1.2. Without such
    // a key the parents of the version texts are hidden and the info text falls back to the bare
    // version.
    const std::string notesKey = "tVersionInfo" + version;
    const bool haveNotes = Trl::Has(notesKey);
    for (const auto& h : versionTexts) {
        eng::TextMesh* t = h.get();
        if (!t) continue;
        t->SetText(Trl::Get("tVerPrefix") + " " + version);
        if (!haveNotes)
            if (eng::Transform* p = t->transform()->parent()) p->gameObject()->SetActive(false);
    }
    eng::TextMesh* info = versionInfo.get();
    if (!info) return;
    std::string notes = haveNotes ? Trl::Get(notesKey) : "Ver. " + version;
    // Line ends are unified first, because the loop below splits at \n alone and would leave a \r
    // on each line.
    for (size_t at; (at = notes.find("\r\n")) != std::string::npos;) notes.replace(at, 2, "\n");
    std::string out;
    size_t from = 0;
    while (from <= notes.size()) {
        // Without a further line end, find returns npos and min turns it into the text's length.
        // The next start is then one past the length, which ends the loop.
        const size_t end = std::min(notes.find('\n', from), notes.size());
        std::string line = notes.substr(from, end - from);
        from = end + 1;
        // Removes a leading tag and returns whether the line stays; a line without the tag stays.
        // The tags are tested in the fixed order net, kbd, android, so <net><kbd>text loses both,
        // while <kbd><net>text would still show <net>.
        auto strip = [&](const std::string& prefix, bool keep) {
            if (line.rfind(prefix, 0) != 0) return true;
            line.erase(0, prefix.size());
            return keep;
        };
        if (!strip("<net>", true) || !strip("<kbd>", Platform::keyboardAvailable()) ||
            !strip("<android>", Platform::android()))
            continue;
        // No line break is added while the output is empty, so empty lines at the top disappear.
        out += (out.empty() ? "" : "\n") + line;
    }
    info->SetText(out);
}

// ---- start ----

bool MainMenu::BlockedByCloudLogin() const {
    const CloudSave_Controller* c = CloudSave_Controller::instance.get();
    // Without a controller nothing is blocked.
    return c && c->IsLoggingIn();
}

void MainMenu::OnStartGame() {
    if (BlockedByCloudLogin() || loading) return;
    // A remembered mode skips the mode screen unless the setting asks for it. The stored number
    // counts as advanced when it is above 0, as in OnStartGameMode.
    if (!MUI_data::Get(eCheck::showSelectMode) && Plain().HasKey("LastSelectedMode")) {
        Player::SetAdvancedMode(Plain().GetInt("LastSelectedMode", 0) > 0);
        AfterModeChosen();
        return;
    }
    Show(mainScreen, false);
    const std::pair<eng::TextMesh*, bool> counts[] = {{selectModeAdvancedSavesCount.get(), true},
                                                       {selectModeBasicSavesCount.get(), false}};
    for (const auto& [t, advanced] : counts) {
        if (!t) continue;
        const int n = Player::GetNationSavesCount(advanced);
        t->SetText(std::to_string(n));
        // A count of 0 hides the text instead of showing a zero.
        t->gameObject()->SetActive(n > 0);
    }
    Show(selectModeScreen, true);
}

void MainMenu::OnStartGameMode(int advanced) {
    if (BlockedByCloudLogin() || loading) return;
    Plain().SetInt("LastSelectedMode", advanced);
    // Flushed at once, so the choice is kept for the next start even if the game ends during
    // loading.
    Plain().Flush();
    Player::SetAdvancedMode(advanced > 0);
    AfterModeChosen();
}

void MainMenu::OnStartGameModeConfirm() { StartRoutine(OnStartGameYielded()); }

void MainMenu::AfterModeChosen() {
    // With a nation screen in the scene, the career's nation is chosen there and its start loads on.
    if (SelectNationMenu* nations = SelectNationMenu::instance.get()) {
        Show(mainScreen, false);
        Show(selectModeScreen, false);
        nations->Open();
        return;
    }
    StartRoutine(OnStartGameYielded());
}

eng::Routine MainMenu::OnStartGameYielded() {
    // The button handlers test the flag too, but the confirm message starts this routine directly,
    // and two routines could be started before a scene loads.
    if (loading) co_return;
    loading = true;
    Fade::Out(1);
    co_await eng::WaitForSeconds(1);
    // The nation is set before the mission count is read, so the choice of scene follows that
    // call. With no finished missions the intro loads, otherwise the base.
    Player::SetNation(eNation::us);
    const char* next = Player::finishedMissions <= 0 ? "Intro" : "base";
    eng::Log::Info(std::string("MainMenu: career of nation 0 opened, loading ") + next);
    eng::SceneManager::LoadScene(next);
}

// ---- community, cloud, exit ----

void MainMenu::OnStartCommunity() {
    if (loading || BlockedByCloudLogin()) return;
    eng::SceneManager::LoadScene("communityMenu");
}

void MainMenu::OnCloud() { StartRoutine(OnCloudYielded()); }

eng::Routine MainMenu::OnCloudYielded() {
    if (Platform::testVersionWithoutSaves() || BlockedByCloudLogin() || loading) co_return;
    loading = true;
    Fade::Out(0.35f);
    // Slightly shorter than the fade: the scene change is requested 0.05 seconds before the fade's
    // end.
    co_await eng::WaitForSeconds(0.3f);
    eng::SceneManager::LoadScene("CloudSave");
}

void MainMenu::OnExit() {
    if (!loading) StartRoutine(OnExitYielded());
}

eng::Routine MainMenu::OnExitYielded() {
    if (loading) co_return;
    loading = true;
    // Settings and both stores are written before the wait, so nothing is left to save when the
    // quit is requested.
    MUI_data::Save();
    Fade::Out(1);
    eng::SecureStore::Instance().Flush();
    Plain().Flush();
    co_await eng::WaitForSeconds(0.99f);
    eng::Log::Info("MainMenu: quit");
    eng::Device::RequestQuit();
}

void MainMenu::SaveSettings() { MUI_data::Save(); }

// ---- languages ----

void MainMenu::SetLanguage(std::string code) {
    // The language changes before the texts are translated, and each shadow is told only after its
    // text has been updated.
    Trl::SetLanguage(code);
    const std::vector<Translate*> texts = GameObject::FindObjectsOfType<Translate>(true);
    eng::Log::Info("Set Language " + code + "  tran len: " + std::to_string(texts.size()));
    for (Translate* t : texts) {
        // The shadow component is optional, and a text without one just gets translated.
        t->TranslateText();
        if (MUI_CreateTextShadow* s = t->GetComponent<MUI_CreateTextShadow>()) s->TextChanged();
    }
    if (GameConfig* config = GameConfig::instance.get()) config->CheckUpdateChangedLanguage(code);
    ControllerInput::OnChangedLanguage();
}

void MainMenu::OnApplyNewLanguageChange() {
    if (GameConfig* config = GameConfig::instance.get()) config->OnApplyNewLanguageChange();
}

void MainMenu::FillLanguagesScreen() {
    GameObject* area = langButtonArea.get();
    GameObject* templ = langButtonTemplate.get();
    Vector2 centre, half;
    // The area serves only as a ruler: its renderer's bounds give the centre and half size for the
    // layout, after which it is destroyed.
    if (area) {
        if (eng::Renderer* r = area->GetComponent<eng::Renderer>()) {
            const eng::Bounds b = r->bounds();
            centre = Vector2(b.center.x, b.center.y);
            half = Vector2(b.extents.x, b.extents.y);
        }
        eng::Object::Destroy(area);
    }
    std::vector<LocalizationInfo> langs = GameConfig::GetLocalizationsInfo();
    // The table ends at row maxLanguages, so a longer list has to be cut before its size is used
    // as an index. Languages past the limit get no button.
    if (static_cast<int>(langs.size()) > maxLanguages) {
        eng::Log::Error("MainMenu - not enough langPositions");
        langs.resize(maxLanguages);
    }
    const std::vector<Vector2>& row = LangPositions()[langs.size()];
    if (row.size() != langs.size() + 1)
        eng::Log::Error("MainMenu - langPositions - invalid number of items on index=" + std::to_string(langs.size()));
    // Moves x and y and keeps the object's depth. An entry past the row's end leaves the object
    // where it is.
    auto place = [&](GameObject* go, size_t entry) {
        if (entry >= row.size()) return;
        const Vector2 p = LangPosition(centre, half, row[entry]);
        eng::Transform* t = go->transform();
        t->SetPosition(eng::Vector3(p.x, p.y, t->position().z));
    };
    if (templ) {
        for (size_t i = 0; i < langs.size(); ++i) {
            eng::Transform* tt = templ->transform();
            GameObject* copy = GameObject::Instantiate(templ, tt->position(), tt->rotation(), tt->parent());
            // The copy's click action gets the language code as its parameter, while the visible
            // name goes to the first child and to that child's own first child.
            if (auto* action = copy->GetComponent<MUI_click_CallFunction_String>())
                action->SetParam(langs[i].languageCode);
            copy->SetName(langs[i].languageCode);
            place(copy, i);
            if (copy->transform()->childCount() > 0) {
                GameObject* first = copy->transform()->GetChild(0)->gameObject();
                SetText(first->GetComponent<eng::TextMesh>(), langs[i].name);
                if (first->transform()->childCount() > 0)
                    SetText(first->transform()->GetChild(0)->gameObject()->GetComponent<eng::TextMesh>(), langs[i].name);
            }
        }
    }
    // The entry after the last language belongs to the back button: with 5 languages it is index
    // 5.
    if (GameObject* b = langButtonBack.get()) place(b, langs.size());
    // Destroyed last, since each copy is made from it and takes its position and parent.
    if (templ) eng::Object::Destroy(templ);
}

// ---- credits ----

void MainMenu::UpdateCreditsText() {
    eng::TextMesh* text = creditsText.get();
    GameObject* bkg = creditsBkg.get();
    if (!text || !bkg) return;
    // The layout is done once; later openings only scroll back to the top. Background size and
    // position are computed from their values before the first layout, so running it again would
    // start from the wrong base.
    if (creditsUpdated) {
        if (MUI_Scroll* s = creditsScroller.get()) s->ResetScroll();
        return;
    }
    creditsUpdated = true;
    // Sent before anything is measured, because the anchor's scale is used in the sum below.
    if (GameObject* a = creditsAnchor.get()) a->SendMessage("UpdateScale");
    eng::Transform* bt = bkg->transform();
    const float s0 = bt->localScale().y;
    const float y0 = bt->localPosition().y;
    // The height of the text still in place is the reference the background was sized for, so it
    // must be read before SetText.
    const float h0 = text->bounds().extents.y;
    // A downloaded text is laid out as it comes, up to a size no screen needs.
    constexpr size_t kMaxCredits = 64 * 1024;
    std::string credits = Trl::Get("tCredits");
    if (Trl::Has("tCredits2")) credits += "\n\n\n" + Trl::Get("tCredits2");
    if (credits.size() > kMaxCredits) credits.resize(kMaxCredits);
    SetText(text, credits);
    const float h1 = text->bounds().extents.y;
    const float a = creditsAnchor ? creditsAnchor->transform()->localScale().y : 1;
    // Extents are half heights, hence the factor 2, and dividing by the anchor's scale turns the
    // growth into local units. With h0 1, h1 4, s0 2 and an anchor scale of 2, the text grows by 6
    // and the background by 3, to 5. A shorter text leaves the size alone, and a zero anchor scale
    // counts as 1.
    const float s1 = s0 + std::max(2 * h1 - 2 * h0, 0.0f) / (a != 0 ? a : 1);
    eng::Vector3 scale = bt->localScale();
    scale.y = s1;
    bt->SetLocalScale(scale);
    bkg->SendMessage("Calculate");
    eng::Vector3 p = bt->localPosition();
    // Scaling works around the centre, so half the growth is taken off to hold the top edge. For a
    // background one unit high, growing from 2 to 5 at y0 0 moves it to -1.5, and the top stays at
    // 1.
    p.y = y0 - (s1 - s0) / 2;
    bt->SetLocalPosition(p);
    // Comes last, when the text and background have their final size.
    if (MUI_Scroll* s = creditsScroller.get()) s->AutoCalculateSize();
}

// ---- delete all and the message window ----

void MainMenu::OnDeleteSave() { StartRoutine(ShowDeleteMessage(1)); }

void MainMenu::ShowMessage(const std::string& key) {
    SetText(messageBoxText.get(), Trl::Get(key));
    Show(messageBoxWindow, true);
}

eng::Routine MainMenu::ShowDeleteMessage(int step) {
    Show(mainScreen, false);
    // The first question appears at once. The second follows after a second with the window
    // closed, so the player sees that a new question has come. deleteSaveStep records which
    // question is being answered.
    if (step == 1) {
        ShowMessage("tDeleteAllNationsSaveWarningInfo1");
        deleteSaveStep = 1;
        co_return;
    }
    Show(messageBoxWindow, false);
    co_await eng::WaitForSeconds(1);
    ShowMessage("tDeleteAllNationsSaveWarningInfo2");
    deleteSaveStep = 2;
}

void MainMenu::OnMessageBoxYes() {
    if (messageBoxCallback) {
        // Moved out and cleared, and the window closed, before the call: the callback may then
        // open another message box without having it wiped or hidden afterwards.
        auto cb = std::move(messageBoxCallback);
        messageBoxCallback = nullptr;
        Show(messageBoxWindow, false);
        cb(true);
        return;
    }
    // The first yes only leads to the second question.
    if (deleteSaveStep == 1) {
        StartRoutine(ShowDeleteMessage(2));
        return;
    }
    if (deleteSaveStep == 2) {
        // Reset before the deletion, so a further yes does nothing until OnDeleteSave starts over.
        deleteSaveStep = 0;
        Player::DeleteAllSaves(true);
        eng::Log::Info("MainMenu: every save deleted");
        Show(messageBoxWindow, false);
        Show(mainScreen, true);
    }
}

void MainMenu::OnMessageBoxNo() {
    if (messageBoxCallback) {
        // The same order as in OnMessageBoxYes, with false as the answer.
        auto cb = std::move(messageBoxCallback);
        messageBoxCallback = nullptr;
        Show(messageBoxWindow, false);
        cb(false);
        return;
    }
    // A no to either question drops the whole deletion, and the next attempt begins at the first
    // question.
    deleteSaveStep = 0;
    Show(messageBoxWindow, false);
    Show(mainScreen, true);
}

bool MainMenu::ShowMessageBox(const std::string& text, std::function<void(bool)> callback) {
    MainMenu* m = instance.get();
    // Without a menu nothing is shown and the callback is not called, so the caller must handle
    // false itself.
    if (!m) return false;
    Show(m->messageBoxWindow, true);
    SetText(m->messageBoxText.get(), text);
    m->messageBoxCallback = std::move(callback);
    return true;
}

// ---- promotions ----

void MainMenu::OnNewGamePromoNo() {
    // Stored for either answer, since OnNewGamePromoYes passes through here as well. Awake
    // compares this value with the configured link.
    Plain().SetString("NewGamePromoClick", newGamePromoLink);
    Plain().Flush();
    if (!newGamePromoItem) return;
    Show(newGamePromoItem, false);
    Show(promoIcon, true);
    if (!versionTexts.empty() && versionTexts[0])
        if (eng::Transform* p = versionTexts[0]->transform()->parent()) p->gameObject()->SetActive(true);
}

void MainMenu::OnNewGamePromoYes() {
    // Records the answer and restores the menu before the link is opened.
    OnNewGamePromoNo();
    OpenUrl::Open(newGamePromoLink);
}

bool MainMenu::PlaceMultiplayerButton() {
    GameObject* main = mainScreen.get();
    // The buttons are placed only while the main screen is visible; until then the caller keeps
    // asking.
    if (!main || !main->activeInHierarchy() || Platform::nintendoSwitch()) return false;
    // The buttons are measured only after their own placing (a marker below each) has moved them.
    for (const auto* b : {&buttonStart, &buttonCommunityNormal})
        if (GameObject* go = b->get(); go && go->GetComponentInChildren<ChangeParentPosition>()) return false;
    const auto& games = GamesPromoConfig::GetGames();
    // No catalogue yet, or an empty one, means another try on the next frame.
    if (!games || games->empty()) return false;
    for (const auto& g : *games) {
        if (g.ID != "ZelvanithOnline" || g.installLink.empty()) continue;
        GameObject* button = buttonMultiplayer.get();
        if (!button) break;
        if (GameObject* start = buttonStart.get()) {
            eng::Transform* st = start->transform();
            // The new button takes the start button's place, and the start button moves up by its
            // distance to the community button. With start at y 1 and community at y 0, start goes
            // to 2 and the new button to 1. Without a community button, start stays where it is.
            button->transform()->SetPosition(st->position());
            if (GameObject* community = buttonCommunityNormal.get()) {
                eng::Vector3 p = st->position();
                p.y += p.y - community->transform()->position().y;
                st->SetPosition(p);
            }
        }
        button->SetActive(true);
        multiplayerPromoConfig = g;
        // The pictures are requested now, ahead of the page being opened; the results aren't used
        // here.
        TextureWWWDownloader::GetTexture(g.iconFile);
        if (!g.screensFiles.empty()) TextureWWWDownloader::GetTexture(g.screensFiles[0]);
        // A catalogue that names the game twice still gets one button.
        break;
    }
    // Also reached when a filled catalogue has no usable entry for the game, which ends the search
    // with the button still hidden.
    return true;
}

void MainMenu::OnShowMultiplayer() {
    GameObject* page = gamePromoScreen.get();
    if (!page || !multiplayerPromoConfig) return;
    // The page is filled before it is made active.
    if (auto* screen = page->GetComponentInChildren<GamePromoScreen>(true)) screen->Init(*multiplayerPromoConfig);
    Show(mainScreen, false);
    page->SetActive(true);
    // Closing the page leads back to the main menu, whatever its close button showed before.
    if (auto* sh = page->GetComponentInChildren<MUI_click_ShowHideObjects>(true); sh && !sh->objectToShow.empty()) {
        // The old target is saved only when no redirection is pending. On a second opening before
        // Update has restored it, objectToShow[0] would already be the main screen and the real
        // target would be lost.
        if (!gamePromoCloseButtonSH) gamePromoCloseButtonPrev = sh->objectToShow[0];
        gamePromoCloseButtonSH = eng::Handle<MUI_click_ShowHideObjects>(sh);
        sh->SetObjectToShow(mainScreen.get());
    }
}
