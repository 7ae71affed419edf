/*
 * Runs the community screens: a paged list of shared campaigns with filters, favourites and
 * ratings, the kill leaderboard, and the form for changing the player name. In the list, a change
 * of filter goes through RequestCampaigns, the reply is appended to `campaigns` in OnList, and
 * FillItems rebuilds the visible rows from that store and itemsStartIndex. Picking a row downloads
 * the campaign, hands it to MissionGenerator and swaps this window for the briefing. A finished
 * mission comes back through OnFinishedCustomMission, whose flag and kill count are used when the
 * list window next starts. Requests are held by handle, given the window as owner and cancelled
 * when it is disabled, because their callbacks capture `this`. Awake restores the saved filters,
 * Start makes the first request and OnDestroy writes the filters back.
 */
#include "online/WindowCommunity.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "career/Player.h"
#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/PlatformServices.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "online/CloudSave_UserSession.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/Fade.h"
#include "ui/combo/MUI_ComboBox.h"
#include "ui/text/MUI_InputText.h"

ZEL_REGISTER(CommunityItemLine) {
    r.Field("infoLine1", &CommunityItemLine::infoLine1);
    r.Field("infoLine2", &CommunityItemLine::infoLine2);
    r.Field("infoLine2r", &CommunityItemLine::infoLine2r);
    r.Field("favoriteIcon", &CommunityItemLine::favoriteIcon);
    r.Field("nationFlag", &CommunityItemLine::nationFlag);
    r.Field("progressBar", &CommunityItemLine::progressBar);
    r.Field("progressText", &CommunityItemLine::progressText);
    r.Field("rateButton", &CommunityItemLine::rateButton);
}

ZEL_REGISTER(WindowCommunity) {
    r.Field("buttonEditor", &WindowCommunity::buttonEditor);
    r.Field("comboNation", &WindowCommunity::comboNation);
    r.Field("comboShowFilter", &WindowCommunity::comboShowFilter);
    r.Field("comboSortBy", &WindowCommunity::comboSortBy);
    r.Field("checkboxOnlyFavorites", &WindowCommunity::checkboxOnlyFavorites);
    r.Field("checkboxOnlyInProgress", &WindowCommunity::checkboxOnlyInProgress);
    r.Field("labelAuthorName", &WindowCommunity::labelAuthorName);
    r.Field("inputAuthorName", &WindowCommunity::inputAuthorName);
    r.Field("itemTemplate", &WindowCommunity::itemTemplate);
    r.Field("itemTemplateNext", &WindowCommunity::itemTemplateNext);
    r.Field("itemsRows", &WindowCommunity::itemsRows);
    r.Field("favoriteIconOn", &WindowCommunity::favoriteIconOn);
    r.Field("favoriteIconOff", &WindowCommunity::favoriteIconOff);
    r.Field("finishedCampaignTextColor", &WindowCommunity::finishedCampaignTextColor);
    r.Field("requestStatus", &WindowCommunity::requestStatus);
    r.Field("requestStatusProgress", &WindowCommunity::requestStatusProgress);
    r.Field("textPageNumber", &WindowCommunity::textPageNumber);
    r.Field("prevPageButton", &WindowCommunity::prevPageButton);
    r.Field("nextPageButton", &WindowCommunity::nextPageButton);
    r.Field("materialNextPrevPageDisabled", &WindowCommunity::materialNextPrevPageDisabled);
    r.Field("briefingWindow", &WindowCommunity::briefingWindow);
    r.Field("rateWindow", &WindowCommunity::rateWindow);
    r.Field("rateRatingStars", &WindowCommunity::rateRatingStars);
    r.Field("ratingMaterialStarOn", &WindowCommunity::ratingMaterialStarOn);
    r.Field("ratingMaterialStarOff", &WindowCommunity::ratingMaterialStarOff);
    r.Field("nationFlagMaterials", &WindowCommunity::nationFlagMaterials);
    r.Field("comboRateDifficulty", &WindowCommunity::comboRateDifficulty);
    r.Field("messageWindow", &WindowCommunity::messageWindow);
    r.Field("messageText", &WindowCommunity::messageText);
    // Messages are bound by their string, so renaming a handler must leave the string alone or the
    // senders no longer reach it.
    r.Message("OnSelectedNation", &WindowCommunity::OnSelectedNation);
    r.Message("OnSelectedShowFilter", &WindowCommunity::OnSelectedShowFilter);
    r.Message("OnSelectedSortBy", &WindowCommunity::OnSelectedSortBy);
    r.Message("OnSwitchShowOnlyFavorites", &WindowCommunity::OnSwitchShowOnlyFavorites);
    r.Message("OnSwitchShowOnlyInProgress", &WindowCommunity::OnSwitchShowOnlyInProgress);
    r.Message("OnClearAuthorName", &WindowCommunity::OnClearAuthorName);
    r.Message("OnPrevPage", &WindowCommunity::OnPrevPage);
    r.Message("OnNextPage", &WindowCommunity::OnNextPage);
    r.Message("OnSelectedCampaign", &WindowCommunity::OnSelectedCampaign);
    r.Message("OnSetCampaignFavorite", &WindowCommunity::OnSetCampaignFavorite);
    r.Message("OnRateCampaign", &WindowCommunity::OnRateCampaign);
    r.Message("OnSelectedRateDifficulty", &WindowCommunity::OnSelectedRateDifficulty);
    r.Message("OnSelectedRateRating", &WindowCommunity::OnSelectedRateRating);
    r.Message("OnSendRating", &WindowCommunity::OnSendRating);
    r.Message("OnBack", &WindowCommunity::OnBack);
    r.Message("OnCloseMessage", &WindowCommunity::OnCloseMessage);
    r.Message("OnStartCustomMission", &WindowCommunity::OnStartCustomMission);
    r.Message("OnResetCurrentCampaignProgress", &WindowCommunity::OnResetCurrentCampaignProgress);
}

ZEL_REGISTER(WindowCommunityLeaderboardLine) {
    r.Field("pos", &WindowCommunityLeaderboardLine::pos);
    r.Field("player", &WindowCommunityLeaderboardLine::player);
    r.Field("points", &WindowCommunityLeaderboardLine::points);
    r.Field("games", &WindowCommunityLeaderboardLine::games);
}

ZEL_REGISTER(WindowCommunityLeaderboard) {
    r.Field("labels", &WindowCommunityLeaderboard::labels);
    r.Field("lineTemplate", &WindowCommunityLeaderboard::lineTemplate);
    r.Field("lineTemplateNext", &WindowCommunityLeaderboard::lineTemplateNext);
    r.Field("ourScoreColor", &WindowCommunityLeaderboard::ourScoreColor);
    r.Field("playerInfo", &WindowCommunityLeaderboard::playerInfo);
    r.Field("requestInfo", &WindowCommunityLeaderboard::requestInfo);
}

ZEL_REGISTER(WindowCommunitySettings) {
    r.Field("inputPlayerName", &WindowCommunitySettings::inputPlayerName);
    r.Field("messageWindow", &WindowCommunitySettings::messageWindow);
    r.Field("messageText", &WindowCommunitySettings::messageText);
    r.Message("OnChangePlayerName", &WindowCommunitySettings::OnChangePlayerName);
    r.Message("OnCloseMessage", &WindowCommunitySettings::OnCloseMessage);
}

namespace {
// The position is the nation number, as in selectNation and the flag table. The combo has the "all
// nations" entry in front of these, so its rows lie one higher.
const char* const kNationKeys[] = {"tEditorNation_US", "tEditorNation_EN", "tEditorNation_Russia", "tEditorNation_Germany",
                                   "tEditorNation_JAP"};
// Indexed by difficulty level and also used as the ending of translation keys, so these words must
// not be translated or respelled. The rating combo starts from entry 1, since a vote cannot be
// "All".
const char* const kDifficultyNames[] = {"All", "Easy", "Medium", "Hard"};
// Indexed by the sort value, not by combo row. The combo shows four of these, in the order
// sortByOptions gives.
const char* const kSortByNames[] = {"CompletedMissions", "Rating", "New", "Random", "CompletedCampaigns"};
const char* const kLastStarted = "CommunityLastStartedCampaignGuid";
const char* const kNamelessInfo = "CommunityUndefinedPlayerNameInfo";
// Seconds of game time between two steps of the loading dots.
constexpr float kDotStep = 0.6f;

// Sets the text first and then sends "TextChanged", so a component that reacts to the message
// already finds the new text. A missing label is skipped, so callers need no check of their own.
void Show(eng::TextMesh* t, const std::string& text) {
    if (!t) return;
    t->SetText(text);
    t->gameObject()->SendMessage("TextChanged");
}

void SetActive(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Turns each line break into a space, keeping a combo entry on one line. A "\r\n" pair becomes two
// spaces.
std::string NoBreaks(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// Does nothing when either side is missing, so an unassigned material leaves the renderer with the
// one it has.
void SetMaterial(eng::Renderer* r, const std::shared_ptr<eng::Material>& m) {
    if (r && m) r->SetSharedMaterial(m);
}

// A number stored as text: 0 when absent or not a number.
int64_t StoredId(const std::string& key) {
    const std::string text = SaveWrapper::GetString(key, "");
    // Twenty characters are enough for the longest 64-bit value with its sign; longer text is
    // refused before parsing.
    if (text.empty() || text.size() > 20) return 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The whole text has to be a number: "12a" stops at the "a" and gives 0, not 12.
    return end && *end == 0 ? v : 0;
}

// For list rows the value sent is the index into `campaigns`, not the place on the page.
// OnSelectedCampaign, OnSetCampaignFavorite and OnRateCampaign check and use their argument in
// that same numbering.
void SendParam(eng::GameObject* g, int index) {
    if (g) g->SendMessage("MUI_SetParam", index);
}
}  // namespace

// ---- list window ----

std::string WindowCommunity::DifficultyName(int d) { return kDifficultyNames[d >= 0 && d <= 3 ? d : 0]; }

std::string WindowCommunity::RatingText(float average) {
    // An average of exactly 0 stands for "no rating available", so it is never shown as 0.0.
    if (average == 0) return Trl::Get("tCommunityCampaignInfoRating_NotAvailable");
    // Tenths rounded half to even, as the player sees them everywhere: 4.25 shows 4.2.
    const float tenths = std::nearbyint(average * 10.0f);
    // The value is already rounded to whole tenths here, so printing only places the decimal
    // point. 3.75 becomes 37.5, goes to the even 38 and shows as 3.8.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(tenths) / 10.0);
    return buf;
}

// Restores the saved filters before Start fills the combos and sends the first request from them.
// A key that was never saved leaves the field at its default, and stored numbers are brought into
// range because they later serve as combo rows and table indexes.
void WindowCommunity::Awake() {
    instance = this;
    Player::SetCommunityMode(true);
    MissionGenerator::ResetCustomMissionType();
    if (SaveWrapper::HasKey("CommunitySelectedNation")) selectNation = SaveWrapper::GetInt("CommunitySelectedNation");
    // -1 means all nations. A stored value outside the known nations falls back to it.
    if (selectNation < -1 || selectNation >= kNations) selectNation = -1;
    if (SaveWrapper::HasKey("CommunitySelectedDifficulty"))
        selectDifficulty = DifficultyOfIndex(SaveWrapper::GetInt("CommunitySelectedDifficulty"));
    if (SaveWrapper::HasKey("CommunitySelectedSortBy")) selectSortBy = SortByOfIndex(SaveWrapper::GetInt("CommunitySelectedSortBy"));
    if (SaveWrapper::HasKey("CommunityShowOnlyFavorites"))
        showOnlyFavorites = SaveWrapper::GetInt("CommunityShowOnlyFavorites") > 0;
    if (SaveWrapper::HasKey("CommunityShowOnlyInProgress"))
        showOnlyInProgress = SaveWrapper::GetInt("CommunityShowOnlyInProgress") > 0;
    if (checkboxOnlyFavorites) checkboxOnlyFavorites->SetChecked(showOnlyFavorites);
    if (checkboxOnlyInProgress) checkboxOnlyInProgress->SetChecked(showOnlyInProgress);
    // Start's request copies this text to lastAuthorName, so Update does not take the restored
    // name for fresh typing and search a second time.
    if (inputAuthorName) inputAuthorName->SetText(SaveWrapper::GetString("CommunitySelectedAuthor", ""));
}

// Rebuilds the three combos from the current selection. The old items are cleared first, so a
// repeated call adds no duplicates.
void WindowCommunity::FillCombos() {
    if (MUI_ComboBox* c = comboNation.get()) {
        c->ClearItems();
        c->SetSelectedTextFormat(Trl::Get("tCommunitySelectNationFormat"));
        c->AddItem(NoBreaks(Trl::Get("tCommunitySelectNation_All")));
        for (const char* k : kNationKeys) c->AddItem(NoBreaks(Trl::Get(k)));
        // Row 0 is "all", so the selection moves up by one: -1 selects row 0 and nation 2 selects
        // row 3.
        c->SetSelected(selectNation + 1);
    }
    if (MUI_ComboBox* c = comboShowFilter.get()) {
        c->ClearItems();
        c->SetSelectedTextFormat(Trl::Get("tCommunitySelectDifficultyFormat"));
        for (const char* n : kDifficultyNames) c->AddItem(Trl::Get(std::string("tCommunitySelectDifficulty_") + n));
        c->SetSelected(selectDifficulty);
    }
    if (MUI_ComboBox* c = comboSortBy.get()) {
        c->ClearItems();
        c->SetSelectedTextFormat(Trl::Get("tCommunitySelectSortByFormat"));
        // The rows follow sortByOptions, so the row of the current order has to be searched for.
        // An order that is not among the four shows the first row.
        int selected = 0;
        for (int i = 0; i < 4; ++i) {
            c->AddItem(Trl::Get(std::string("tCommunitySelectSortBy_") + kSortByNames[sortByOptions[i]]));
            if (sortByOptions[i] == selectSortBy) selected = i;
        }
        c->SetSelected(selected);
    }
}

// The templates are hidden and the button material is remembered before RequestCampaigns, because
// that call reaches FillItems, which clones the template and repaints the buttons.
void WindowCommunity::Start() {
    SetActive(itemTemplate.get(), false);
    SetActive(itemTemplateNext.get(), false);
    // The enabled look is read from the previous-page button while it still has its own material.
    // FillItems replaces it with the disabled one on the first page, and uses the remembered one
    // for both buttons.
    if (eng::GameObject* p = prevPageButton.get())
        if (auto* r = p->GetComponent<eng::Renderer>(); r && !r->sharedMaterials().empty())
            materialNextPrevPageEnabled = r->sharedMaterials().front();
    FillCombos();
    lastCheckTranslateTexts = MUI_data::Get(eCheck::translateCommunityTexts);
    // Reports the kills of the mission just finished. The flag stays set, since Update still needs
    // it for the message about a missing player name.
    if (finishedCustomMission) {
        ServerWWW* score = ServerWWW::SendCustomMissionScore(finishedCustomMissionKillsCount, nullptr, nullptr);
        if (score) score->SetOwner(this);
    }
    // OnEnable does nothing until this is set, so the first load comes from here alone.
    started_ = true;
    RequestCampaigns(true);
}

// Handles the return to a window that was switched off, for instance for the briefing. The pages
// already loaded are kept unless something asked for a reload through requestCampaignsAfterEnable.
void WindowCommunity::OnEnable() {
    if (!started_) return;
    SetActive(rateWindow.get(), false);
    SetStatus("");
    if (requestCampaignsAfterEnable) {
        requestCampaignsAfterEnable = false;
        RequestCampaigns(true);
    }
}

// Cancels both requests and empties their handles. Update and OnNextPage read an empty
// requestCampaigns as "no list is loading", so the handle must not outlive the request's use.
void WindowCommunity::CancelRequests() {
    if (ServerWWW* r = requestCampaigns.get()) r->CancelRequest();
    if (ServerWWW* r = requestLevelSave.get()) r->CancelRequest();
    requestCampaigns = {};
    requestLevelSave = {};
}

void WindowCommunity::OnDisable() {
    MUI_data::Save();
    CancelRequests();
}

// Counterpart of Awake: it stores the same six keys Awake reads. The finished-mission flag and
// count are cleared as well, so that a later window does not report the same mission again.
void WindowCommunity::OnDestroy() {
    CancelRequests();
    finishedCustomMission = false;
    finishedCustomMissionKillsCount = 0;
    SaveWrapper::SetInt("CommunitySelectedNation", selectNation);
    SaveWrapper::SetInt("CommunitySelectedDifficulty", selectDifficulty);
    SaveWrapper::SetInt("CommunitySelectedSortBy", selectSortBy);
    SaveWrapper::SetInt("CommunityShowOnlyFavorites", showOnlyFavorites ? 1 : 0);
    SaveWrapper::SetInt("CommunityShowOnlyInProgress", showOnlyInProgress ? 1 : 0);
    SaveWrapper::SetString("CommunitySelectedAuthor", lastAuthorName);
    SaveWrapper::Save();
    // Cleared only while it still points here, because another window's Awake may already have put
    // itself in its place.
    if (instance.get() == this) instance = {};
}

// An empty text hides the label. StatusText relies on this and reads a hidden label as an empty
// status.
void WindowCommunity::SetStatus(const std::string& text) {
    eng::TextMesh* t = requestStatus.get();
    if (!t) return;
    t->gameObject()->SetActive(!text.empty());
    Show(t, text);
}

std::string WindowCommunity::StatusText() const {
    return requestStatus && requestStatus->gameObject()->activeSelf() ? requestStatus->text() : std::string();
}

std::string WindowCommunity::PageText() const { return textPageNumber ? textPageNumber->text() : std::string(); }

void WindowCommunity::ShowMessage(const std::string& text) {
    SetActive(messageWindow.get(), true);
    Show(messageText.get(), text);
}

void WindowCommunity::OnCloseMessage() { SetActive(messageWindow.get(), false); }

// Starts a list request for the current filters. With `reset` the loaded pages are dropped and
// counting starts at the first; without it the reply is appended, and the caller must already have
// moved itemsStartIndex to the end of what is loaded. Any request under way is cancelled first, so
// two replies cannot both add to `campaigns`.
void WindowCommunity::RequestCampaigns(bool reset) {
    CancelRequests();
    haveMoreCampaigns = false;
    if (reset) {
        campaigns.clear();
        itemsStartIndex = 0;
        campaignsTotalCount = -1;
    }
    // Empties the page at once: after a reset there are no campaigns, and for a further page the
    // start index lies behind the last loaded one.
    FillItems();
    // Takes the typed author as the one searched for and clears the timer. A search still waiting
    // in Update is thereby dropped, as this request already covers it.
    lastAuthorName = inputAuthorName ? inputAuthorName->GetText() : std::string();
    lastChangeAuthorNameTime = 0;
    // An id filter without ids is answered here. Sent on, its empty list would look just like a
    // request with no id filter at all.
    if ((showOnlyFavorites && Player::GetCustomCampaignFavorites().empty()) ||
        (showOnlyInProgress && Player::GetCustomCampaignProgressGuids().empty())) {
        SetStatus(Trl::Get("tCommunityStatusEmptyList"));
        return;
    }
    // The campaign last started, stored by OnStartCustomMission. It is kept as text, and 0 stands
    // for none.
    const int64_t top = StoredId(kLastStarted);
    SetStatus(Trl::Get("tCommunityStatusLoadingData"));
    // FillItems has just written "1" as the page number; it is blanked until the reply brings the
    // real pages.
    if (reset) Show(textPageNumber.get(), "");
    std::vector<int64_t> ids;
    // If both filters were somehow set, the campaigns in progress win. With neither set the list
    // stays empty and nothing is filtered by id.
    if (showOnlyInProgress) ids = Player::GetCustomCampaignProgressGuids();
    else if (showOnlyFavorites) ids = Player::GetCustomCampaignFavorites();
    // One record more than fits on a page is asked for, to learn whether another page exists. With
    // 10 rows, 11 are requested; OnList shows 10 and takes the eleventh as proof of a next page.
    ServerWWW* req = ServerWWW::GetLevelsList(
        selectNation, selectDifficulty, selectSortBy, lastAuthorName, ids, top, itemsStartIndex, itemsRows + 1,
        [this](std::vector<ServerCustomCampaignItem> list, int total) { OnList(std::move(list), total); },
        [this](ServerWWWErrorCode code) { OnListError(code); });
    // The owner ties the callbacks to this window's life, since both captured `this`.
    if (req) req->SetOwner(this);
    requestCampaigns = req;
}

// Appends one page of records behind those already loaded. The request handle is emptied first, so
// the loading dots stop and the next page can be asked for.
void WindowCommunity::OnList(std::vector<ServerCustomCampaignItem> list, int total) {
    requestCampaigns = {};
    SetStatus("");
    // An empty reply means "nothing found" only on the first page; on a later one it just ends the
    // list.
    if (list.empty() && itemsStartIndex == 0) SetStatus(Trl::Get("tCommunityStatusEmptyList"));
    haveMoreCampaigns = static_cast<int>(list.size()) > itemsRows;
    // The extra record is left out here and is fetched again as the first of the next page. The
    // lower bound of 0 keeps a negative row count from turning into a huge unsigned number.
    const size_t take = std::min(list.size(), static_cast<size_t>(std::max(itemsRows, 0)));
    for (size_t i = 0; i < take; ++i) campaigns.push_back(std::move(list[i]));
    // -1 says that the reply gave no total, so the one known from an earlier page stays.
    if (total >= 0) campaignsTotalCount = total;
    FillItems();
}

// An unknown author gets a message of its own; other failures show the name of the code below the
// general text. Pages loaded before stay in `campaigns`, so OnPrevPage can still go back to them.
void WindowCommunity::OnListError(ServerWWWErrorCode code) {
    requestCampaigns = {};
    if (code == ServerWWWErrorCode::ErrorAuthorNotFound) SetStatus(Trl::Get("tCommunityStatusErrorAuthorNotFound"));
    else SetStatus(Trl::Get("tCommunityStatusErrorLoading") + "\n(" + ServerWWWErrorCodeName(code) + ")");
}

// Destroys the rows of the page and builds them anew from `campaigns`, then updates the page
// buttons and the page number. It asks the server for nothing, so it can be called after any local
// change to favourites, progress, ratings or language.
void WindowCommunity::FillItems() {
    for (auto& h : currItems)
        if (eng::GameObject* g = h.get()) eng::Object::Destroy(g);
    currItems.clear();
    eng::GameObject* tmpl = itemTemplate.get();
    // The last page may be short: starting at 10 with 10 rows and 14 campaigns, the loop runs from
    // 10 to 13. A start behind the end gives no rows.
    const int end = std::min<int>(itemsStartIndex + itemsRows, static_cast<int>(campaigns.size()));
    if (tmpl) {
        eng::Transform* tt = tmpl->transform();
        const eng::Vector3 first = tt->position();
        // The two templates mark the places of the first and second row, and their distance is the
        // step for the rest. Without the second one, rows go down by one unit.
        const eng::Vector3 step = itemTemplateNext ? itemTemplateNext->transform()->position() - first : eng::Vector3(0, -1, 0);
        // The template is switched on only while it is being copied, so that the copies are
        // active, and is hidden again after the loop.
        tmpl->SetActive(true);
        for (int i = itemsStartIndex; i < end; ++i) {
            const ServerCustomCampaignItem& c = campaigns[i];
            eng::GameObject* row = eng::GameObject::Instantiate(tmpl, first + step * static_cast<float>(i - itemsStartIndex),
                                                                tt->rotation(), tt->parent());
            row->SetName("Item" + std::to_string(i - itemsStartIndex));
            // Remembered before the component check below, so a row without CommunityItemLine is
            // still destroyed next time, and currItems[k] always belongs to
            // campaigns[itemsStartIndex + k].
            currItems.emplace_back(row);
            SendParam(row, i);
            CommunityItemLine* line = row->GetComponent<CommunityItemLine>();
            if (!line) continue;
            if (eng::TextMesh* t = line->infoLine1.get()) {
                t->SetText(c.trlTitle.GetLocalizedText());
                if (Player::IsFinishedCustomCampaign(c.guid)) t->SetColor(finishedCampaignTextColor);
                t->gameObject()->SendMessage("TextChanged");
            }
            // An author without a name is shown by account number, such as [1234].
            const std::string author = c.player_name.empty() ? "[" + std::to_string(c.account_id) + "]" : c.player_name;
            const std::string first2 = Trl::Get("tCommunityCampaignInfoAuthor") + " " + author + "   " +
                                       Trl::Get("tCommunityCampaignInfoMissionsCount") + " " + std::to_string(c.missions) + "   ";
            const std::string second2 = Trl::Get("tCommunityCampaignInfoDifficulty") + " " +
                                        Trl::Get("tCommunityCampaignInfoDifficulty_" + DifficultyName(c.difficulty_lvl)) + "   " +
                                        Trl::Get("tCommunityCampaignInfoRating") + " " + RatingText(c.rating_avrg);
            if (eng::TextMesh* t = line->infoLine2.get()) {
                // The whole line is set while "TextChanged" goes out, so any scale a handler
                // chooses fits both halves together. The label is then cut to the left half
                // without a second message, and the right half copies its scale, which keeps the
                // two the same size.
                t->SetText(first2 + second2);
                t->gameObject()->SendMessage("TextChanged");
                t->SetText(first2);
                if (eng::TextMesh* r = line->infoLine2r.get()) {
                    r->SetText(second2);
                    r->transform()->SetLocalScale(t->transform()->localScale());
                }
            }
            if (eng::Renderer* star = line->favoriteIcon.get()) {
                SetMaterial(star, Player::HaveCustomCampaignFavorite(c.guid) ? favoriteIconOn : favoriteIconOff);
                SendParam(star->gameObject(), i);
            }
            // A nation outside the flag table shows no flag.
            if (eng::Renderer* flag = line->nationFlag.get()) {
                const bool known = c.nation >= 0 && c.nation < static_cast<int>(nationFlagMaterials.size());
                flag->gameObject()->SetActive(known);
                if (known) SetMaterial(flag, nationFlagMaterials[c.nation]);
            }
            // Number of missions completed; for a campaign begun but not finished it is also the
            // index of the next one.
            int32_t done = 0;
            const bool has = Player::GetCustomCampaignProgress(c.guid, done);
            // The bar is for campaigns partly done: 2 of 5 fills it to 0.4 and reads "2/5". With 5
            // of 5, or a campaign of a single mission, there is no bar. The test for more than one
            // mission also keeps the division below away from zero.
            const bool bar = has && c.missions > 1 && done < c.missions;
            if (eng::Renderer* p = line->progressBar.get()) {
                p->gameObject()->SetActive(bar);
                if (bar) p->material()->SetFloat("_progress", static_cast<float>(done) / static_cast<float>(c.missions));
            }
            if (eng::TextMesh* t = line->progressText.get()) {
                t->gameObject()->SetActive(bar);
                if (bar) t->SetText(std::to_string(done) + "/" + std::to_string(c.missions));
            }
            if (eng::GameObject* rate = line->rateButton.get()) {
                // Rating is offered once the campaign is played through and has no rating from
                // this player, which a negative value tells. OnFinishedCustomMission keeps the
                // progress of an unrated campaign at the full count for this purpose.
                const bool offer = !bar && has && Player::GetCustomCampaignRatedRating(c.guid) < 0;
                rate->SetActive(offer);
                if (offer) SendParam(rate, i);
            }
        }
        tmpl->SetActive(false);
    }
    prevButtonEnabled = itemsStartIndex > 0;
    // A next page exists if it is already loaded, or if the last reply held the extra record.
    nextButtonEnabled = static_cast<int>(campaigns.size()) > itemsStartIndex + itemsRows || haveMoreCampaigns;
    for (auto [button, on] : {std::pair{prevPageButton.get(), prevButtonEnabled}, std::pair{nextPageButton.get(), nextButtonEnabled}}) {
        if (!button) continue;
        if (auto* r = button->GetComponent<eng::Renderer>())
            SetMaterial(r, on ? materialNextPrevPageEnabled : materialNextPrevPageDisabled);
        button->SendMessage("SetEnabled", on);
    }
    // Pages count from 1 and the total is rounded up: start 20 with 10 rows is page 3, and 41
    // campaigns make (41 + 9) / 10 = 5 pages, shown as "3/5". With no total known, only the page
    // stands there. The check on itemsRows guards both divisions.
    if (itemsRows > 0) {
        std::string page = std::to_string(itemsStartIndex / itemsRows + 1);
        if (campaignsTotalCount > 0) page += "/" + std::to_string((campaignsTotalCount + itemsRows - 1) / itemsRows);
        Show(textPageNumber.get(), page);
    }
}

// The combo row is turned back into a nation number first. Choosing the value already in force
// sends no request and keeps the current page.
void WindowCommunity::OnSelectedNation(int index) {
    const int v = NationOfIndex(index);
    if (v == selectNation) return;
    selectNation = v;
    RequestCampaigns(true);
}

void WindowCommunity::OnSelectedShowFilter(int index) {
    const int v = DifficultyOfIndex(index);
    if (v == selectDifficulty) return;
    selectDifficulty = v;
    RequestCampaigns(true);
}

void WindowCommunity::OnSelectedSortBy(int index) {
    const int v = SortByOfIndex(index);
    if (v == selectSortBy) return;
    selectSortBy = v;
    RequestCampaigns(true);
}

// Shared by the two id filters: `mine` is the flag of the box that was switched, `other` the flag
// that has to give way, with its box following. Switching a filter off leaves nation and
// difficulty at "all"; the earlier choice is not brought back.
void WindowCommunity::SwitchIdFilter(bool& mine, bool on, bool& other, CloudSave_Checkbox* otherBox) {
    mine = on;
    if (on) {
        // An id filter lists across nations and difficulties, and only one of the two applies.
        if (comboNation) comboNation->SetSelected(0);
        selectNation = -1;
        if (comboShowFilter) comboShowFilter->SetSelected(0);
        selectDifficulty = 0;
        other = false;
        if (otherBox) otherBox->SetChecked(false);
    }
    RequestCampaigns(true);
}

void WindowCommunity::OnSwitchShowOnlyFavorites(bool on) {
    SwitchIdFilter(showOnlyFavorites, on, showOnlyInProgress, checkboxOnlyInProgress.get());
}

void WindowCommunity::OnSwitchShowOnlyInProgress(bool on) {
    SwitchIdFilter(showOnlyInProgress, on, showOnlyFavorites, checkboxOnlyFavorites.get());
}

// The field is emptied before the request, which reads its author from there. Update then finds no
// difference and starts no delayed search.
void WindowCommunity::OnClearAuthorName() {
    if (!inputAuthorName || inputAuthorName->GetText().empty()) return;
    inputAuthorName->SetText("");
    RequestCampaigns(true);
}

// Earlier pages are still in `campaigns`, so going back needs no request.
void WindowCommunity::OnPrevPage() {
    if (itemsStartIndex <= 0) return;
    itemsStartIndex = std::max(0, itemsStartIndex - itemsRows);
    FillItems();
}

// Moves within the loaded campaigns where it can, and asks the server only at their end.
void WindowCommunity::OnNextPage() {
    if (static_cast<int>(campaigns.size()) > itemsStartIndex + itemsRows) {
        itemsStartIndex += itemsRows;
        FillItems();
        return;
    }
    // While a page is loading further clicks are ignored; otherwise the start index would run
    // ahead of the loaded records and skip a page.
    if (!haveMoreCampaigns || requestCampaigns) return;
    itemsStartIndex += itemsRows;
    // Under the random order the eleventh page starts over with a fresh draw.
    const bool restart = selectSortBy == static_cast<int>(CustomCampaignData::eSortBy::Random) && itemsRows > 0 &&
                         itemsStartIndex / itemsRows == 10;
    // With 10 rows, leaving page ten makes the start index 100, and 100 / 10 is 10: the list is
    // cleared and begins again at 0.
    RequestCampaigns(restart);
}

void WindowCommunity::OnSelectedCampaign(int index) {
    if (index < 0 || index >= static_cast<int>(campaigns.size())) return;
    // A second click replaces the first, so only the campaign clicked last can open the briefing.
    if (ServerWWW* r = requestLevelSave.get()) r->CancelRequest();
    const int64_t guid = campaigns[index].guid;
    ServerWWW* req = ServerWWW::GetLevelSave(
        guid, [this](std::optional<ServerCustomCampaignItem> item) { OnLevelSave(std::move(item)); },
        [](ServerWWWErrorCode code) { eng::Log::Info(std::string("CallbackGetLevelSaveError ") + ServerWWWErrorCodeName(code)); });
    if (req) req->SetOwner(this);
    requestLevelSave = req;
}

// Turns the downloaded text into a playable campaign and opens the briefing at the mission the
// player has reached. A reply without a save, one that does not load or one without missions
// leaves the list window as it is.
void WindowCommunity::OnLevelSave(std::optional<ServerCustomCampaignItem> item) {
    // Emptied before the window is switched off below, because OnDisable cancels whatever handle
    // is still held, and this request is in the middle of its callback.
    requestLevelSave = {};
    if (!item || item->save.empty()) return;
    auto campaign = std::make_shared<CustomCampaignData>();
    if (!campaign->LoadFromString(item->save) || campaign->missions.empty()) {
        eng::Log::Info("WindowCommunity: the downloaded campaign holds no mission");
        return;
    }
    // Progress, ratings and play counts are stored under this id, so the loaded campaign has to
    // carry the one the server replied with.
    campaign->guid = item->guid;
    startCampaign = *item;
    int32_t done = 0;
    const bool has = Player::GetCustomCampaignProgress(item->guid, done);
    // The count of completed missions is the index of the next: 2 of 5 done opens missions[2], the
    // third. No progress, or 5 of 5, starts from the first again.
    const size_t at = has && done >= 0 && done < static_cast<int32_t>(campaign->missions.size()) ? static_cast<size_t>(done) : 0;
    // The mission is set up before the briefing window is switched on, the same order
    // OnResetCurrentCampaignProgress keeps.
    MissionGenerator::InitCustomMissionType(campaign, campaign->missions[at], false, false);
    gameObject()->SetActive(false);
    SetActive(briefingWindow.get(), true);
}

void WindowCommunity::OnStartCustomMission() {
    const auto& campaign = MissionGenerator::customCampaign;
    if (!campaign) return;
    // Remembered at the start of play and passed along as the top campaign with the next list
    // request.
    SaveWrapper::SetString(kLastStarted, std::to_string(campaign->guid));
    SaveWrapper::Save();
    // Starting the first mission begins the campaign anew and drops the old progress. For a
    // finished but unrated campaign this also takes away the rate button until it is completed
    // again.
    if (campaign->GetMissionIndex(MissionGenerator::customMission.get()) == 0) Player::RemoveCustomCampaignProgress(campaign->guid);
}

void WindowCommunity::OnResetCurrentCampaignProgress() {
    // Taken by value, so this function keeps hold of the campaign while InitCustomMissionType sets
    // the generator up again.
    const auto campaign = MissionGenerator::customCampaign;
    if (!campaign || campaign->missions.empty()) return;
    // The briefing is switched off and on around the change, so it opens afresh on the first
    // mission.
    SetActive(briefingWindow.get(), false);
    Player::RemoveCustomCampaignProgress(campaign->guid);
    MissionGenerator::InitCustomMissionType(campaign, campaign->missions[0], false, false);
    SetActive(briefingWindow.get(), true);
    // The list window is off during the briefing, so it is only told to reload once it is enabled
    // again; its rows would otherwise still show the old progress.
    requestCampaignsAfterEnable = true;
}

// Records a completed mission: local progress first, then the play count on the server. The flag
// and the kills are kept for the list window, whose Start sends the score, and they are set even
// when there is no campaign.
void WindowCommunity::OnFinishedCustomMission(const std::shared_ptr<CustomCampaignData>& campaign,
                                              const CustomMissionData* mission) {
    finishedCustomMission = true;
    finishedCustomMissionKillsCount = Mission::GetKillsCount();
    if (!campaign) return;
    bool last = false;
    const auto& list = campaign->missions;
    for (size_t k = 0; k < list.size(); ++k) {
        // Missions are compared by address, so `mission` must be the object held in this
        // campaign's list, not a copy. If it is not found, progress stays as it was and the game
        // is still counted.
        if (list[k].get() != mission) continue;
        if (k + 1 < list.size()) {
            // Stores the index of the next mission: finishing the second of three (k = 1) stores
            // 2.
            Player::SetCustomCampaignProgress(campaign->guid, static_cast<int32_t>(k + 1));
        } else {
            last = true;
            Player::AddFinishedCustomCampaign(campaign->guid);
            // A campaign already rated needs no progress any more. An unrated one keeps the full
            // count, 3 of 3 for example, which is what makes FillItems offer the rate button.
            if (Player::GetCustomCampaignRatedRating(campaign->guid) >= 0) Player::RemoveCustomCampaignProgress(campaign->guid);
            else Player::SetCustomCampaignProgress(campaign->guid, static_cast<int32_t>(list.size()));
        }
        break;
    }
    // The four -1 values send no rating. Each finished mission raises the first counter, and the
    // last mission of a campaign raises the second as well. No owner or callback is set, so the
    // request does not depend on a window.
    ServerWWW::SetLevelParams(campaign->guid, -1, -1, -1, -1, true, last, nullptr, nullptr);
}

// Switches the favourite and repaints only the star of that row. The list is not requested again,
// so with the favourites filter on, a removed campaign stays visible until the next load.
void WindowCommunity::OnSetCampaignFavorite(int index) {
    if (index < 0 || index >= static_cast<int>(campaigns.size())) return;
    const int64_t guid = campaigns[index].guid;
    const bool was = Player::HaveCustomCampaignFavorite(guid);
    if (was) Player::RemoveCustomCampaignFavorite(guid);
    else Player::AddCustomCampaignFavorite(guid);
    // From list index to place on the page: index 13 with the page starting at 10 is row 3.
    const int row = index - itemsStartIndex;
    if (row >= 0 && row < static_cast<int>(currItems.size()))
        if (eng::GameObject* g = currItems[row].get())
            if (auto* line = g->GetComponent<CommunityItemLine>()) SetMaterial(line->favoriteIcon.get(), was ? favoriteIconOff : favoriteIconOn);
}

void WindowCommunity::OnRateCampaign(int index) {
    if (index < 0 || index >= static_cast<int>(campaigns.size())) return;
    const ServerCustomCampaignItem& c = campaigns[index];
    SetActive(rateWindow.get(), true);
    // The entries are added once per window; later openings only change the selection.
    if (MUI_ComboBox* combo = comboRateDifficulty.get(); combo && !rateComboFilled_) {
        combo->ClearItems();
        for (int d = 1; d <= 3; ++d) combo->AddItem(Trl::Get(std::string("tCommunityRateCompleted_Difficulty_") + kDifficultyNames[d]));
        rateComboFilled_ = true;
    }
    selectedRateCampaignGuid = c.guid;
    const int prevDifficulty = Player::GetCustomCampaignRatedDifficulty(c.guid);
    // Proposes the player's earlier vote, or else the author's own difficulty. The clamp turns
    // "All" (0) into Easy, since a vote must be from 1 to 3.
    selectedRateDifficulty = std::clamp(prevDifficulty >= 1 ? prevDifficulty : c.author_difficulty, 1, 3);
    const int prevRating = Player::GetCustomCampaignRatedRating(c.guid);
    // Goes through the click handler so that the stars are painted too. Three stars are proposed
    // when there is no earlier rating.
    OnSelectedRateRating(prevRating >= 0 ? prevRating : 3);
    // The rows start at Easy, so difficulty 2 is row 1.
    if (MUI_ComboBox* combo = comboRateDifficulty.get()) combo->SetSelected(selectedRateDifficulty - 1);
}

// Keeps the rating within the limits of CustomCampaignData and lights that many stars: a rating of
// 3 lights stars 0, 1 and 2.
void WindowCommunity::OnSelectedRateRating(int rating) {
    selectedRateRating = std::clamp(rating, CustomCampaignData::minRating, CustomCampaignData::maxRating);
    for (size_t i = 0; i < rateRatingStars.size(); ++i)
        SetMaterial(rateRatingStars[i].get(), static_cast<int>(i) < selectedRateRating ? ratingMaterialStarOn : ratingMaterialStarOff);
}

// Sends the chosen rating and closes the rating window without waiting for the reply. With nothing
// valid chosen it only closes.
void WindowCommunity::OnSendRating() {
    if (selectedRateCampaignGuid == 0 || selectedRateDifficulty < 1 || selectedRateRating < 1) {
        SetActive(rateWindow.get(), false);
        return;
    }
    // Copied for the callback, because the player may have opened the rating of another campaign
    // by the time the reply comes.
    const int64_t guid = selectedRateCampaignGuid;
    const int difficulty = selectedRateDifficulty, rating = selectedRateRating;
    // The earlier vote goes along with the new one, with -1 where there was none.
    const int prevD = Player::GetCustomCampaignRatedDifficulty(guid), prevR = Player::GetCustomCampaignRatedRating(guid);
    ServerWWW* req = ServerWWW::SetLevelParams(
        guid, difficulty, prevD >= 1 ? prevD : -1, rating, prevR >= 0 ? prevR : -1, false, false,
        [this, guid, difficulty, rating](bool accepted) {
            // The rating is stored locally only once the server accepted it. After a refusal the
            // progress remains and the rate button is still offered.
            if (!accepted) return;
            Player::SetCustomCampaignRatedDifficulty(guid, difficulty);
            Player::SetCustomCampaignRatedRating(guid, rating);
            // With the progress gone the campaign no longer counts as waiting for a rating, and
            // FillItems below removes its button.
            Player::RemoveCustomCampaignProgress(guid);
            selectedRateCampaignGuid = 0;
            selectedRateDifficulty = selectedRateRating = 0;
            FillItems();
        },
        nullptr);
    if (req) req->SetOwner(this);
    SetActive(rateWindow.get(), false);
}

void WindowCommunity::OnBack() {
    startCampaign.reset();
    // Undoes what Awake switched on before the menu is loaded.
    Player::SetCommunityMode(false);
    eng::SceneManager::LoadScene("menu");
}

// Polls for four independent things: the loading dots, a pause in typing the author's name, a
// change of the translation setting, and the message due after a finished mission.
void WindowCommunity::Update() {
    const float now = eng::Time::time();
    if (eng::TextMesh* dots = requestStatusProgress.get()) {
        if (requestCampaigns) {
            if (!dots->gameObject()->activeSelf()) {
                dots->gameObject()->SetActive(true);
                dots->SetText(".");
                lastStatusProgressTime = now;
            } else if (now - lastStatusProgressTime >= kDotStep) {
                lastStatusProgressTime = now;
                // Runs through ".", "..", "..." and starts over.
                dots->SetText(dots->text().size() >= 3 ? "." : dots->text() + ".");
            }
        } else if (dots->gameObject()->activeSelf()) {
            dots->gameObject()->SetActive(false);
        }
    }
    if (inputAuthorName) {
        const std::string& typed = inputAuthorName->GetText();
        if (typed != lastAuthorName) {
            lastAuthorName = typed;
            // 0 means that no search is waiting, so a change made at time 0 is noted as a tiny
            // positive time instead.
            lastChangeAuthorNameTime = now > 0 ? now : 1e-6f;
        }
        // Each change of the text restarts the wait, so the search goes out once typing has
        // stopped for authorSearchDelay. RequestCampaigns sets the time back to 0, which makes it
        // fire only once.
        if (lastChangeAuthorNameTime > 0 && now - lastChangeAuthorNameTime > authorSearchDelay) RequestCampaigns(true);
    }
    const bool translate = MUI_data::Get(eCheck::translateCommunityTexts);
    // While a list is loading the change is left for later. The remembered setting is updated only
    // inside, so it is noticed again after the reply, and the titles are then redrawn without a
    // request.
    if (translate != lastCheckTranslateTexts && !requestCampaigns) {
        lastCheckTranslateTexts = translate;
        FillItems();
    }
    // Waits for the fade-in to end, then clears the flag so the check is made once for each
    // finished mission.
    if (finishedCustomMission && !Fade::IsFadingIn()) {
        finishedCustomMission = false;
        if (CloudSave_UserSession::IsLoggedIn() && CloudSave_UserSession::logged_player_name.empty()) {
            auto& store = eng::PlainStore::Instance();
            const int shown = store.GetInt(kNamelessInfo, 0);
            // Values 0, 1 and 2 pass, so a logged-in player without a name sees this message three
            // times at most. The count is written out at once to last beyond this session.
            if (shown <= 2) {
                ShowMessage(Trl::Get("tCommunityUndefinedPlayerNameMessage"));
                store.SetInt(kNamelessInfo, shown + 1);
                store.Flush();
            }
        }
    }
}

// ---- leaderboard ----

void WindowCommunityLeaderboard::Awake() {
    SetActive(lineTemplate.get(), false);
    SetActive(lineTemplateNext.get(), false);
}

void WindowCommunityLeaderboard::Clear() {
    for (auto& h : lines)
        if (eng::GameObject* g = h.get()) eng::Object::Destroy(g);
    lines.clear();
}

// Asks for the scores anew each time the board opens. Headings and player line stay hidden until
// OnScores has something to show, and the status label takes their place.
void WindowCommunityLeaderboard::OnEnable() {
    SetActive(labels.get(), false);
    if (playerInfo) playerInfo->gameObject()->SetActive(false);
    if (requestInfo) {
        requestInfo->gameObject()->SetActive(true);
        Show(requestInfo.get(), Trl::Get("tCommunityLeaderboardGettingStatus"));
    }
    if (ServerWWW* r = request.get()) r->CancelRequest();
    ServerWWW* req = ServerWWW::GetCustomMissionsLeaderboard(
        true, [this](std::vector<LeaderboardScore> rows) { OnScores(std::move(rows)); },
        [this](ServerWWWErrorCode code) { OnFailed(code); });
    if (req) req->SetOwner(this);
    request = req;
}

void WindowCommunityLeaderboard::OnDisable() {
    if (ServerWWW* r = request.get()) r->CancelRequest();
    request = {};
}

// Replaces the rows with the received scores and looks for the player's own among them. The old
// rows are removed only here, once the new ones have arrived.
void WindowCommunityLeaderboard::OnScores(std::vector<LeaderboardScore> rows) {
    request = {};
    SetActive(labels.get(), true);
    if (requestInfo) requestInfo->gameObject()->SetActive(false);
    Clear();
    int ownPosition = -1;
    if (eng::GameObject* tmpl = lineTemplate.get()) {
        eng::Transform* tt = tmpl->transform();
        const eng::Vector3 first = tt->position();
        // The same row spacing as in the campaign list, with half a unit down when the second
        // template is missing.
        const eng::Vector3 step = lineTemplateNext ? lineTemplateNext->transform()->position() - first : eng::Vector3(0, -0.5f, 0);
        tmpl->SetActive(true);
        for (size_t i = 0; i < rows.size(); ++i) {
            const LeaderboardScore& s = rows[i];
            eng::GameObject* row = eng::GameObject::Instantiate(tmpl, first + step * static_cast<float>(i), tt->rotation(), tt->parent());
            row->SetName("Line" + std::to_string(i));
            lines.emplace_back(row);
            auto* line = row->GetComponent<WindowCommunityLeaderboardLine>();
            if (!line) continue;
            // Position 0 means that the player has no rank; place, points and games then show a
            // dash instead of zeros.
            const bool ranked = s.position != 0;
            Show(line->player.get(), s.playerName);
            Show(line->pos.get(), ranked ? std::to_string(s.position) + "." : "\u2013");
            Show(line->points.get(), ranked ? std::to_string(s.points) : "\u2013");
            Show(line->games.get(), ranked ? std::to_string(s.gamesCnt) : "\u2013");
            // An account id of 0 is never taken for the player's own, even if the session's id is
            // 0 too.
            if (s.account_id != 0 && s.account_id == CloudSave_UserSession::logged_account_id) {
                for (eng::TextMesh* t : {line->pos.get(), line->player.get(), line->points.get(), line->games.get()})
                    if (t) t->SetColor(ourScoreColor);
                ownPosition = s.position;
            }
        }
        tmpl->SetActive(false);
    }
    if (eng::TextMesh* p = playerInfo.get()) {
        p->gameObject()->SetActive(true);
        std::string name = CloudSave_UserSession::logged_player_name;
        if (name.empty()) name = Trl::Get("tCommunityLeaderboardPlayerInfoEmptyName");
        std::string line;
        // Three cases: not logged in; logged in but absent from the rows or unranked (-1 or 0),
        // which reads as no points; and a real position.
        if (!CloudSave_UserSession::IsLoggedIn()) line = Trl::Get("tCommunityLeaderboardPlayerInfoNotLogged");
        else if (ownPosition <= 0) line = Trl::GetFormat("tCommunityLeaderboardPlayerInfoNoPoints", name);
        else line = Trl::GetFormat("tCommunityLeaderboardPlayerInfoPosition", name, std::to_string(ownPosition));
        Show(p, line);
    }
}

// Only the status label changes. The headings and the player line were hidden in OnEnable and stay
// so.
void WindowCommunityLeaderboard::OnFailed(ServerWWWErrorCode) {
    request = {};
    if (requestInfo) {
        requestInfo->gameObject()->SetActive(true);
        Show(requestInfo.get(), Trl::Get("tCommunityLeaderboardFailedStatus"));
    }
}

// ---- player name ----

std::string WindowCommunitySettings::InvalidCharacters(const std::string& name) {
    // The signs allowed besides Latin letters and digits. The first one is the space, so names of
    // several words pass.
    static const std::u32string signs = U" !@#$%^&*|_-<>,.\"'?`~/\\=";
    std::string out;
    // Goes by code point, not byte, so an accented letter is returned whole for the message: "Zoë"
    // gives "ë". A character that occurs twice is listed twice, and an empty result means that the
    // name passes.
    for (char32_t c : eng::Utf8::Decode(name)) {
        const bool ok = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
                        signs.find(c) != std::u32string::npos;
        if (!ok) out += eng::Utf8::Encode(std::u32string(1, c));
    }
    return out;
}

void WindowCommunitySettings::OnEnable() {
    if (inputPlayerName) inputPlayerName->SetText(CloudSave_UserSession::logged_player_name);
}

void WindowCommunitySettings::OnDisable() {
    MUI_data::Save();
    // A reply that comes after closing must not bring up a message, so the request is cancelled
    // and the handle freed for the next opening.
    if (ServerWWW* r = requestPlayerName.get()) r->CancelRequest();
    requestPlayerName = {};
}

void WindowCommunitySettings::ShowMessage(const std::string& text) {
    SetActive(messageWindow.get(), true);
    Show(messageText.get(), text);
}

// Gives the text only while the message window is open; a closed window reads as empty even though
// its label keeps the last text.
std::string WindowCommunitySettings::MessageShown() const {
    return messageWindow && messageWindow->activeSelf() && messageText ? messageText->text() : std::string();
}

void WindowCommunitySettings::OnCloseMessage() { SetActive(messageWindow.get(), false); }

// Trims and checks the typed name locally, and sends it only if every check passes. The first
// failed check decides the message. While a request is under way further clicks are ignored.
void WindowCommunitySettings::OnChangePlayerName() {
    if (requestPlayerName) return;
    std::string name = inputPlayerName ? inputPlayerName->GetText() : std::string();
    const char* blanks = " \t\r\n";
    const size_t a = name.find_first_not_of(blanks);
    // For " Anna " the first non-blank is at 1 and the last at 4, so 4 characters are kept. A name
    // of blanks alone becomes empty and goes on to the length check.
    name = a == std::string::npos ? std::string() : name.substr(a, name.find_last_not_of(blanks) - a + 1);
    if (inputPlayerName) inputPlayerName->SetText(name);
    // The name already in use needs no request. An empty one is let through so that the player is
    // told it is too short.
    if (!name.empty() && name == CloudSave_UserSession::logged_player_name) return;
    if (const std::string bad = InvalidCharacters(name); !bad.empty()) {
        ShowMessage(Trl::Get("tCommunityInvalidCharacterInPlayerNameMessage") + " " + bad);
        return;
    }
    const int length = static_cast<int>(eng::Utf8::Decode(name).size());
    if (length < kMinName) {
        // The limit in this message, and the one in the next, is written out as text, so both have
        // to be changed together with kMinName and kMaxName.
        ShowMessage(Trl::GetFormat("tCommunityTooShortPlayerNameMessageFormat", std::string("4")));
        return;
    }
    if (length > kMaxName) {
        ShowMessage(Trl::GetFormat("tCommunityTooLongPlayerNameMessageFormat", std::string("15")));
        return;
    }
    const eng::BadWordFilter& filter = eng::PlatformServices::BadWords();
    if (filter.HasBadWord(name) || filter.HasPunctuation(name)) {
        ShowMessage(Trl::Get("tCommunityInaapropriatePlayerNameMessage"));
        return;
    }
    ServerWWW* req = ServerWWW::ChangePlayerName(
        name,
        [this](bool changed) {
            // Emptied first, because a handle still set would block the next attempt. A reply of
            // false means that someone else has the name.
            requestPlayerName = {};
            ShowMessage(Trl::Get(changed ? "tCommunityPlayerNameChangedOk" : "tCommunityPlayerNameAlreadyUsed"));
        },
        [this](ServerWWWErrorCode code) {
            requestPlayerName = {};
            eng::Log::Info(std::string("WindowCommunitySettings: ") + ServerWWWErrorCodeName(code));
            // Being logged out is something the player can change, so it gets its own message;
            // other failures show the name of the code.
            if (code == ServerWWWErrorCode::CloudSaveNotLoggedIn)
                ShowMessage(Trl::Get("tCommunityPlayerNameChangedFailedNotLoggedIn"));
            else
                ShowMessage(Trl::Get("tCommunityPlayerNameChangedFailed") + " (" + ServerWWWErrorCodeName(code) + ")");
        });
    if (req) req->SetOwner(this);
    requestPlayerName = req;
}
