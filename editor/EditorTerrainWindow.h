// The editor's terrain window: the current mission's location, height preset or three custom heights
// on sliders, condition (biome) and weather. Each change rebuilds the preview; weather only the sky.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "world/terrain/eTerrainH.h"

namespace eng {
class TextMesh;
}
class MUI_ComboBox;
class MUI_Slider;

class EditorTerrainWindow : public eng::Component {
    ZEL_COMPONENT(EditorTerrainWindow, eng::Component)
public:
    eng::Handle<eng::TextMesh> title;
    eng::Handle<MUI_ComboBox> comboLocations, comboTerrainH, comboCondition, comboWeather;
    eng::Handle<MUI_Slider> sliderTerrainH_X, sliderTerrainH_Y, sliderTerrainH_Z;

    void OnSelectedLocation(int index);
    void OnSelectedTerrainH(int index);
    void OnSelectedCondition(int index);
    void OnSelectedWeather(int index);
    void OnChangedTerrainHCustom(MUI_Slider* slider, float value);

    /// Slider values 0..1 and heights, by the custom ranges.
    static eng::Vector3 SliderToHeights(const eng::Vector3& v);
    static eng::Vector3 HeightsToSlider(const eng::Vector3& h);
    /// Combo index to value: unfound indices give height 11, condition 1, weather 6.
    static int IndexToTerrainH(int index);
    static int IndexToCondition(int index);
    static int IndexToWeather(int index);
    /// "Name  (road, town)".
    static std::string LocationText(int id);

    void Awake() override;
    void OnEnable() override;

private:
    void FillCombos();
    void SelectValues();
    void UpdateSliders();
};
