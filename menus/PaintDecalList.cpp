/*
 * Turns a chosen paint slot into a set of choice buttons, and a pick into a change of the plane's
 * scheme. SetID passes a new slot to Setup, which sets colorID or decalID, takes cached buttons or
 * builds them from the template, and lays them out. PaintColor and SetDecal use those two ids to
 * find the entry to write, so they depend on the last Setup. Both first call
 * InitializePlaneColorSetup, which gives the plane a scheme of its own. Closing the list asks for
 * a new picture of the plane.
 */
#include "menus/PaintDecalList.h"

#include <charconv>

#include "career/AirplaneMaterialManager.h"
#include "career/ChangeMaterial.h"
#include "career/PlaneColorSetup.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/ColorsList.h"
#include "menus/PlanePicture.h"
#include "menus/VehicleDecals.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "ui/scroll/MUI_Scroll.h"

using namespace eng;

namespace {
[[maybe_unused]] const bool kPaintDecalListTestReset = TestReset::Register(50, [] { PaintDecalList::instance = nullptr; });

// Splits at commas and drops empty parts: "3,,7," gives "3" and "7". When no comma is left, end
// becomes the text's size and start moves past it, which ends the loop.
std::vector<std::string> SplitIds(const std::string& list) {
    std::vector<std::string> ids;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) ids.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

/// The id of one list entry; an entry that is no whole number is left out, logged.
bool ParseId(const std::string& text, int32_t& id) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    while (e > b && e[-1] == ' ') --e;
    // Parsing must stop exactly at the trimmed end: " 12 " gives 12, while "12a", blanks alone or
    // a number too large for 32 bits are refused.
    const auto [p, ec] = std::from_chars(b, e, id);
    if (ec == std::errc() && p == e) return true;
    Log::Error("PaintDecalList: \"" + text + "\" in an id list is no decal id; left out");
    return false;
}
}  // namespace

ZEL_REGISTER(PaintDecalList) {
    r.Field("helpText", &PaintDecalList::helpText);
    r.Field("button", &PaintDecalList::button);
    r.Field("distY", &PaintDecalList::distY);
    r.Field("decals", &PaintDecalList::decals);
    r.Message("PaintColor", &PaintDecalList::PaintColor);
    r.Message("SetDecal", &PaintDecalList::SetDecal);
    r.Message("Reset", &PaintDecalList::Reset);
}

void PaintDecalList::Awake() {
    instance = this;
    if (GameObject* t = button.get()) t->SetActive(false);
}

void PaintDecalList::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PaintDecalList::OnEnable() {
    currentId = -1;
    if (GameObject* h = helpText.get()) h->SetActive(true);
}

void PaintDecalList::OnDisable() {
    HideButtons();
    currentId = -1;
    if (PlayerPlane* p = PlayerPlanes::playerPlane.get()) {
        // Sync skips a picture that is not dirty, so the mark has to come first. With no body to
        // draw, a marked picture stays dirty until a later request.
        PlanePicture::SetDirty(p);
        PlanePicture::Sync(p, PlayerPlanes::planeBody.get());
    }
}

void PaintDecalList::SetID(int32_t slot) {
    PaintDecalList* list = instance;
    // A repeat of the current slot is ignored. Reset and OnDisable put currentId back to -1, which
    // lets the same slot be opened again.
    if (!list || slot == list->currentId) return;
    list->currentId = slot;
    list->Setup(slot);
}

int32_t PaintDecalList::GetCurrentID() { return instance ? instance->currentId : -1; }

void PaintDecalList::Reset() {
    HideButtons();
    currentId = -1;
    if (GameObject* h = helpText.get()) h->SetActive(true);
}

void PaintDecalList::HideButtons() {
    for (auto& b : buttons)
        if (GameObject* go = b.get()) go->SetActive(false);
}

void PaintDecalList::Setup(int32_t slot) {
    if (GameObject* h = helpText.get()) h->SetActive(false);
    MUI_Scroll* scroll = gameObject()->GetComponentInParent<MUI_Scroll>();
    if (scroll) scroll->ResetScroll();

    // Slots 0-5 set colorID, 6 and 7 become decalID -1 and -2, and 8-13 become decal slots 0-5.
    decalID = 0;
    colorID = -1;
    if (slot < kColorSlots) colorID = slot;
    else if (slot == kTextureA || slot == kTextureB) decalID = 5 - slot;
    else decalID = slot - kFirstDecalSlot;

    // Must run while buttons still holds the previous slot's set; once it is reassigned below, the
    // old buttons would stay on screen.
    HideButtons();
    GameObject* tmpl = button.get();
    if (tmpl) tmpl->SetActive(true);
    if (colorID >= 0) {
        colors = slot < 2 ? ColorsList::GetListA() : ColorsList::GetListB();
        buttons = ColorButtons();
    } else {
        // Adding 2 turns decalID into an index of decals: -2 gives 0, -1 gives 1 and decal slot 5
        // gives 7.
        const int list = decalID + 2;
        const char* prefix = decalID == -1 ? "PlaneMapA_" : decalID == -2 ? "PlaneMapB_" : "PlaneDecal_";
        if (list < 0 || list >= static_cast<int>(decals.size()) || decalID >= kDecalSlots) {
            Log::Error("PaintDecalList: slot " + std::to_string(slot) + " has no id list");
            buttons.clear();
        } else {
            buttons = DecalButtons(static_cast<size_t>(list), prefix);
        }
    }
    Layout();
    if (tmpl) tmpl->SetActive(false);

    if (ControllerSelectionWindow* w = gameObject()->GetComponentInParent<ControllerSelectionWindow>()) {
        if (!buttons.empty()) {
            if (!w->enabled()) w->SetEnabled(true);
            // Selection starts in the middle of the set, at index 2 of 5 buttons.
            w->SelectObject(buttons[buttons.size() / 2].get());
        } else {
            w->OnChangedContents();
        }
    }
    if (scroll) scroll->AutoCalculateSize();
}

GameObject* PaintDecalList::CopyTemplate() {
    GameObject* tmpl = button.get();
    if (!tmpl) return nullptr;
    Transform* t = tmpl->transform();
    GameObject* copy = GameObject::Instantiate(tmpl, t->position(), t->rotation(), transform());
    if (copy) copy->transform()->SetLocalScale(t->localScale());
    return copy;
}

const std::vector<Handle<GameObject>>& PaintDecalList::ColorButtons() {
    // The palette is built once; only its buttons are shown again.
    if (!cacheButtonsColors.empty() || colors.empty()) return cacheButtonsColors;
    std::vector<Handle<GameObject>> made(colors.size());
    // Copies are made from the last entry to the first, but each is stored at its own index, so
    // the order shown still follows colors. If a copy fails, the remaining handles stay empty and
    // Layout skips them.
    for (size_t i = colors.size(); i-- > 0;) {
        GameObject* b = CopyTemplate();
        if (!b) break;
        b->SendMessage("SetPaintColor", colors[i]);
        made[i] = Handle<GameObject>(b);
    }
    cacheButtonsColors = std::move(made);
    return cacheButtonsColors;
}

const std::vector<Handle<GameObject>>& PaintDecalList::DecalButtons(size_t list, const std::string& prefix) {
    // The prefix belongs in the key because the buttons are told it: equal lists for textures A
    // and B get separate buttons, while decal slots with equal lists share one set.
    const std::string key = prefix + decals[list];
    if (auto it = cacheButtonsDecals.find(key); it != cacheButtonsDecals.end()) return it->second;
    std::vector<int32_t> ids;
    for (const std::string& s : SplitIds(decals[list])) {
        int32_t id = 0;
        if (ParseId(s, id)) ids.push_back(id);
    }
    std::vector<Handle<GameObject>> made(ids.size());
    const bool texture = prefix != "PlaneDecal_";
    for (size_t i = ids.size(); i-- > 0;) {
        GameObject* b = CopyTemplate();
        if (!b) break;
        b->SendMessage("SetTextureName", prefix);
        // Texture ids go to the button negated, so 12 is sent as -12, and decal ids go unchanged.
        // SetDecal of this class wants the plain id for texture B, where it refuses negative
        // values.
        b->SendMessage("SetDecal", texture ? -ids[i] : ids[i]);
        made[i] = Handle<GameObject>(b);
    }
    return cacheButtonsDecals[key] = std::move(made);
}

void PaintDecalList::Layout() {
    const int n = static_cast<int>(buttons.size());
    const GameObject* tmpl = button.get();
    const Vector3 at = tmpl ? tmpl->transform()->localPosition() : Vector3::zero;
    for (int j = 0; j < n; ++j) {
        GameObject* b = buttons[static_cast<size_t>(j)].get();
        if (!b) continue;
        // Buttons fill columns of two: j / 2 is the column and j % 2 the row. The columns start n
        // / 4 steps left of the template, so with n = 4 and distY = 1 the x offsets are -1, -1, 0,
        // 0 and the y offsets 0, 1, 0, 1.
        const Vector3 offset(distY * static_cast<float>(j / 2) - distY * static_cast<float>(n) * 0.25f,
                             distY * static_cast<float>(j % 2), 0);
        b->transform()->SetLocalPosition(at + offset);
        b->SetActive(true);
        b->SendMessage("Locked", false);
    }
}

PlaneColorSetup* PaintDecalList::InitializePlaneColorSetup() {
    PlayerPlane* plane = PlayerPlanes::playerPlane.get();
    if (!plane) return nullptr;
    std::shared_ptr<PlaneColorSetup> shown;
    // A plane without its own scheme starts from a copy of the one it shows, so the first pick
    // changes one entry and keeps the rest. Copying keeps later edits out of the source scheme.
    if (!plane->colorSetup) {
        plane->colorSetup = std::make_shared<PlaneColorSetup>();
        shown = AirplaneMaterialManager::GetColorSetup(plane);
        if (shown) plane->colorSetup->CopyFrom(*shown);
        plane->colorID = -1;
    }
    // A scheme from a short saved text still gets every slot the shop writes and the pickers read.
    PlaneColorSetup& own = *plane->colorSetup;
    if (own.colors.size() < kColorSlots) {
        if (!shown) shown = AirplaneMaterialManager::GetColorSetup(plane);
        // With 4 saved colours, entries 4 and 5 are taken from the shown scheme, or are white
        // where it has none. Colours already present are not touched.
        for (size_t i = own.colors.size(); i < kColorSlots; ++i)
            own.colors.push_back(shown && i < shown->colors.size() ? shown->colors[i] : Color(1, 1, 1, 1));
    }
    if (own.decals.size() < kDecalSlots) own.decals.resize(kDecalSlots);
    return &own;
}

void PaintDecalList::RepaintHangarModel(PlaneColorSetup& scheme) {
    GameObject* model = PlayerPlanes::currentPlane.get();
    if (ChangeMaterial* cm = model ? model->GetComponent<ChangeMaterial>() : nullptr) cm->SetColorSetup(scheme, 0);
}

void PaintDecalList::PaintColor(Color c) {
    PlaneColorSetup* scheme = InitializePlaneColorSetup();
    // colorID is -1 while a texture or decal slot is open, so a colour arriving then is not
    // written.
    if (!scheme || colorID < 0 || colorID >= static_cast<int32_t>(scheme->colors.size())) return;
    scheme->colors[static_cast<size_t>(colorID)] = c;
    RepaintHangarModel(*scheme);
}

void PaintDecalList::SetDecal(int32_t id) {
    PlaneColorSetup* scheme = InitializePlaneColorSetup();
    if (!scheme) return;
    if (decalID == -1 || decalID == -2) {
        // A mask the save cannot hold would make the whole scheme unreadable next time.
        if (decalID == -2 && (id < 0 || id > PlaneColorSetup::kMaxMask)) {
            Log::Error("PaintDecalList: mask " + std::to_string(id) + " is outside 0-63; not chosen");
            return;
        }
        (decalID == -1 ? scheme->texAid : scheme->texBid) = id;
        RepaintHangarModel(*scheme);
        return;
    }
    if (decalID < 0 || decalID >= static_cast<int32_t>(scheme->decals.size())) return;
    // A decal change is passed on through VehicleDecals, without the model repaint that colours
    // and the two textures get.
    scheme->decals[static_cast<size_t>(decalID)].id = id;
    VehicleDecals::Update();
}
