#include "editor/EditorTerrainWindow.h"

#include <iterator>

#include "core/localization/Trl.h"
#include "editor/CustomMissionData.h"
#include "editor/EditorUI.h"
#include "editor/MissionEditor.h"
#include "engine/math/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "ui/combo/MUI_ComboBox.h"
#include "ui/controls/MUI_Slider.h"
#include "world/terrain/TerrainHeight.h"

using namespace eng;

ZEL_REGISTER(EditorTerrainWindow) {
    r.Field("title", &EditorTerrainWindow::title);
    r.Field("comboLocations", &EditorTerrainWindow::comboLocations);
    r.Field("comboTerrainH", &EditorTerrainWindow::comboTerrainH);
    r.Field("comboCondition", &EditorTerrainWindow::comboCondition);
    r.Field("comboWeather", &EditorTerrainWindow::comboWeather);
    r.Field("sliderTerrainH_X", &EditorTerrainWindow::sliderTerrainH_X);
    r.Field("sliderTerrainH_Y", &EditorTerrainWindow::sliderTerrainH_Y);
    r.Field("sliderTerrainH_Z", &EditorTerrainWindow::sliderTerrainH_Z);
    r.Message("OnSelectedLocation", &EditorTerrainWindow::OnSelectedLocation);
    r.Message("OnSelectedTerrainH", &EditorTerrainWindow::OnSelectedTerrainH);
    r.Message("OnSelectedCondition", &EditorTerrainWindow::OnSelectedCondition);
    r.Message("OnSelectedWeather", &EditorTerrainWindow::OnSelectedWeather);
}

namespace {
const char* const kTerrainH[] = {"lakes", "plain", "plainLake1", "plainLake2", "hills", "hillsLake1",
                                 "hillsLake2", "hillsLakes", "mountains", "mountainsLake1", "mountainsLake2", "num"};
const char* const kBiomes[] = {"england", "europe", "tropical", "winter", "desert"};
const char* const kWeathers[] = {"morning", "morningCloudy", "noon", "noonCloudy", "sunSet", "sunSetCloudy", "num"};

int IndexOr(int index, int count, int fallback) { return index >= 0 && index < count ? index : fallback; }
int ValueIndex(int value, int count) { return value >= 0 && value < count ? value : 0; }
}  // namespace

int EditorTerrainWindow::IndexToTerrainH(int index) { return IndexOr(index, static_cast<int>(std::size(kTerrainH)), 11); }
int EditorTerrainWindow::IndexToCondition(int index) { return IndexOr(index, static_cast<int>(std::size(kBiomes)), 1); }
int EditorTerrainWindow::IndexToWeather(int index) { return IndexOr(index, static_cast<int>(std::size(kWeathers)), 6); }

Vector3 EditorTerrainWindow::SliderToHeights(const Vector3& v) {
    return {TerrainHeight::customXmin + v.x * (TerrainHeight::customXmax - TerrainHeight::customXmin),
            TerrainHeight::customYmin + v.y * (TerrainHeight::customYmax - TerrainHeight::customYmin),
            TerrainHeight::customZmin + v.z * (TerrainHeight::customZmax - TerrainHeight::customZmin)};
}

Vector3 EditorTerrainWindow::HeightsToSlider(const Vector3& h) {
    return {(h.x - TerrainHeight::customXmin) / (TerrainHeight::customXmax - TerrainHeight::customXmin),
            (h.y - TerrainHeight::customYmin) / (TerrainHeight::customYmax - TerrainHeight::customYmin),
            (h.z - TerrainHeight::customZmin) / (TerrainHeight::customZmax - TerrainHeight::customZmin)};
}

std::string EditorTerrainWindow::LocationText(int id) {
    std::string features;
    if (id >= 0 && id < static_cast<int>(MissionEditor::cachedLocations.size()))
        if (const Location* l = MissionEditor::cachedLocations[static_cast<size_t>(id)].get()) {
            const std::pair<bool, const char*> flags[] = {{l->road, "road"},   {l->bridge, "bridge"}, {l->boats, "boats"},
                                                          {l->ships, "ships"}, {l->tanks, "tanks"},   {l->town, "town"}};
            for (const auto& [on, name] : flags)
                if (on) features += (features.empty() ? "" : ", ") + Trl::Get(std::string("tEditorLocationAttrib_") + name);
        }
    return Trl::Get("tEditorLocationName_" + std::to_string(id)) + "  (" + features + ")";
}

void EditorTerrainWindow::Awake() {
    Handle<EditorTerrainWindow> self(this);
    for (MUI_Slider* s : {sliderTerrainH_X.get(), sliderTerrainH_Y.get(), sliderTerrainH_Z.get()}) {
        if (!s) continue;
        s->isCustom = true;
        s->SetValChangedCallback([self](MUI_Slider* slider, float v) {
            if (EditorTerrainWindow* w = self.get()) w->OnChangedTerrainHCustom(slider, v);
        });
    }
}

void EditorTerrainWindow::OnEnable() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetMission()) return;
    EditorUI::SetText(title, Trl::GetFormat("tEditorMenuLocationTitleFormat", ed->GetMission()->missionName.GetEditorText()));
    FillCombos();
    SelectValues();
    UpdateSliders();
}

void EditorTerrainWindow::FillCombos() {
    MUI_ComboBox* loc = comboLocations.get();
    if (!loc || loc->GetItemsCount() > 0) return;
    for (int id = MissionGenerator::locationFirstIdx; id <= MissionGenerator::maxLocationAll; ++id) loc->AddItem(LocationText(id));
    if (MUI_ComboBox* c = comboTerrainH.get())
        for (const char* n : kTerrainH) c->AddItem(Trl::Get(std::string("tEditorTerrainHeight_") + n));
    if (MUI_ComboBox* c = comboCondition.get())
        for (const char* n : kBiomes) c->AddItem(Trl::Get(std::string("tEditorCondition_") + n));
    if (MUI_ComboBox* c = comboWeather.get())
        for (const char* n : kWeathers) c->AddItem(Trl::Get(std::string("tEditorWeather_") + n));
}

void EditorTerrainWindow::SelectValues() {
    MissionEditor* ed = MissionEditor::instance.get();
    const CustomMissionData* m = ed ? ed->GetMission() : nullptr;
    if (!m) return;
    auto select = [](const Handle<MUI_ComboBox>& h, int index) {
        if (MUI_ComboBox* c = h.get(); c && c->GetItemsCount() > 0) c->SetSelected(ValueIndex(index, c->GetItemsCount()));
    };
    select(comboLocations, m->locationID - 1);
    select(comboTerrainH, static_cast<int>(m->terrainHeightType));
    select(comboCondition, static_cast<int>(m->biome));
    select(comboWeather, m->weatherType);
}

void EditorTerrainWindow::UpdateSliders() {
    MissionEditor* ed = MissionEditor::instance.get();
    const CustomMissionData* m = ed ? ed->GetMission() : nullptr;
    if (!m) return;
    const bool custom = m->terrainHeightType == eTerrainH::num;
    Vector3 heights = m->customTerrainHeight;
    if (!custom) {
        Random::SeededScope seeded(m->terrainHeightRSeed);
        heights = TerrainHeight::Draw(m->terrainHeightType);
    }
    const Vector3 v = HeightsToSlider(heights);
    const std::pair<MUI_Slider*, float> sliders[] = {{sliderTerrainH_X.get(), v.x}, {sliderTerrainH_Y.get(), v.y}, {sliderTerrainH_Z.get(), v.z}};
    for (const auto& [s, value] : sliders) {
        if (!s) continue;
        s->gameObject()->SetActive(custom);
        s->SetCustomVal(value);
    }
}

void EditorTerrainWindow::OnSelectedLocation(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetMission()) return;
    const int id = index + 1;
    if (ed->RemoveTasksNotMatchingLocation(id, false) == 0) {
        ed->SetLocationID(id);
        return;
    }
    Handle<EditorTerrainWindow> self(this);
    ed->MessageBox(Trl::Get("tEditorSetLocationTasksRemovedMessage"), MissionEditor::MessageBoxButtons::YesNo,
                   [self, id](MissionEditor::MessageBoxResult r) {
                       EditorTerrainWindow* w = self.get();
                       MissionEditor* e = MissionEditor::instance.get();
                       if (!w || !e) return;
                       if (r == MissionEditor::MessageBoxResult::Yes) e->SetLocationID(id);
                       else w->SelectValues();
                   });
}

void EditorTerrainWindow::OnSelectedTerrainH(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->SetTerrainHeightType(static_cast<eTerrainH>(IndexToTerrainH(index)));
    UpdateSliders();
}

void EditorTerrainWindow::OnSelectedCondition(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->SetTerrainCondition(static_cast<eBiome>(IndexToCondition(index)));
}

void EditorTerrainWindow::OnSelectedWeather(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->SetWeatherType(IndexToWeather(index));
}

void EditorTerrainWindow::OnChangedTerrainHCustom(MUI_Slider*, float) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed) return;
    auto val = [](const Handle<MUI_Slider>& s) { return s ? s->GetCustomVal() : 0.0f; };
    const Vector3 h = SliderToHeights({val(sliderTerrainH_X), val(sliderTerrainH_Y), val(sliderTerrainH_Z)});
    ed->SetTerrainHeightCustom(h.x, h.y, h.z);
}
