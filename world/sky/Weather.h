// The weather of a flight or editor scene: publishes its sky, fog, sun and water colours and fog
// distances as global shader values, colours the sun light and the ambient light, places the sun
// picture towards the sun and counts the close clouds.
#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
class Material;
}

class Weather : public eng::Component {
    ZEL_COMPONENT(Weather, eng::Component)
public:
    eng::Color colorLight{1, 1, 1, 1};
    eng::Color colorAmbient{0.2f, 0.2f, 0.2f, 1};
    eng::Color colorSky{0.5f, 0.7f, 1, 1};
    eng::Color colorSkySun{0.8f, 0.85f, 1, 1};
    /// Its alpha is drawn anew when the weather starts.
    eng::Color colorClouds{1, 1, 1, 1};
    eng::Color colorHorizon{0.7f, 0.75f, 0.8f, 1};
    eng::Color colorHorizonSun{0.9f, 0.9f, 0.85f, 1};
    eng::Color colorWater{0.1f, 0.25f, 0.35f, 1};
    float fogStart = 1000;
    float fogEnd = 8000;
    /// Carries the directional sun light; its orientation is the sun's.
    eng::Handle<eng::GameObject> sunLight;
    int32_t closeCloudsNum = 0;
    /// Negative: no distant clouds.
    int32_t distantCloudsNum = 10;
    /// Applies the desert look on the next frame.
    bool updateNow = false;

    /// One pixel step of a tree's shadow trail in the shadow map: (1, 0), (0, -1) or (-1, 0).
    static inline eng::Vector2 lightmapSunDir{1, 0};
    static inline eng::Handle<Weather> instance;
    /// The sun picture's object; its forward axis points the way the sunlight travels.
    static inline eng::Handle<eng::Transform> sun;
    /// Close clouds of the current weather, once it has made them.
    static inline int32_t clouds = 0;
    static inline eng::Color sunColor{1, 1, 1, 1};
    /// The quality switch asks for the fog colours to be published again.
    static inline bool changeQuality = false;

    /// Desert haze and near fog; the live weather makes no close clouds.
    static void SetDesert();
    /// The 30/70 mix of horizon and sun-side horizon that low quality shows on both fog colours.
    eng::Color LowQualityFog() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine Begin();
    void Publish();
};

/// Places the weather that fits the mission: night, else the biome's template for the weather index.
class WeatherLoader : public eng::Component {
    ZEL_COMPONENT(WeatherLoader, eng::Component)
public:
    /// The template path for the mission's current night flag, biome and weather.
    static std::string TemplatePath();
    void ReloadWeather();
    void Awake() override { ReloadWeather(); }
};

/// Marks the sun picture's object.
class SunFlare : public eng::Component {
    ZEL_COMPONENT(SunFlare, eng::Component)
public:
    static inline eng::Handle<eng::Transform> t;
    void Awake() override;
};

/// Shows the sun or the moon on the sun picture, following the night flag.
class SunMoonTexture : public eng::Component {
    ZEL_COMPONENT(SunMoonTexture, eng::Component)
public:
    std::shared_ptr<eng::Material> moonMaterial;
    std::shared_ptr<eng::Material> sunMaterial;
    bool night = false;
    void Start() override;
    void Update() override;

private:
    void Apply();
};

/// Keeps the sky dome and sun picture centred on the viewer.
class MoveSky : public eng::Component {
    ZEL_COMPONENT(MoveSky, eng::Component)
public:
    void LateUpdate() override;
};

/// A fixed ambient colour while enabled.
class SetAmbientLight : public eng::Component {
    ZEL_COMPONENT(SetAmbientLight, eng::Component)
public:
    eng::Color color{1, 1, 1, 1};
    void OnEnable() override;
};
