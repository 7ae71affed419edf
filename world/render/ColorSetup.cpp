/*
 * Has the world cameras draw into a texture, which a quad then shows through the material of the
 * chosen colour style. ChangeInt builds this whole chain or takes it down, and Update calls it
 * again whenever the screen size or the testing switch changes. The style, the materials and the
 * texture are static, so Set can be called before a component exists; the style is then applied
 * once one is enabled. Every frame the quad's gain is also lowered for a view toward the sun.
 */
#include "world/render/ColorSetup.h"

#include <algorithm>

#include "core/devtools/TestingHelper.h"
#include "editor/EditorCamera.h"
#include "engine/base/TestReset.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "ui/layout/MUI_Screen.h"
#include "world/sky/Weather.h"

using namespace eng;

ZEL_REGISTER(ColorSetup) {
    r.Field("quad", &ColorSetup::quad);
    r.Field("cam", &ColorSetup::cam);
    r.Field("cam2", &ColorSetup::cam2);
}

namespace {

constexpr float kGain = 3;

void ReleaseTexture() {
    // Released explicitly, because the style materials were given this texture too and may hold it
    // beyond the reset.
    if (ColorSetup::renderTexture) ColorSetup::renderTexture->Release();
    ColorSetup::renderTexture.reset();
}

}  // namespace

void ColorSetup::LoadMaterials() {
    if (materialsLoaded) return;
    // Set before loading, so a style that fails to load stays null and is not tried again.
    materialsLoaded = true;
    for (int i = 0; i < kStyles; ++i)
        materials[i] = Resources::Load<Material>("COLOR_STYLE/COLOR_STYLE_" + std::to_string(i));
}

void ColorSetup::Set(int32_t style) {
    LoadMaterials();
    // Stored even when there is no component yet; ChangeInt applies it later.
    colorStyle = style;
    ColorSetup* cs = instance.get();
    if (!cs) return;
    cs->TakeQuadRenderer();
    if (!cs->quadr) return;
    // A style without a material (or out of range) leaves the quad without one.
    cs->quadr->SetSharedMaterial(style >= 0 && style < kStyles ? materials[style] : nullptr);
}

// On by default: only a testing helper that is present and says so turns it off.
bool ColorSetup::IsEnabled() {
    TestingHelper* th = TestingHelper::instance.get();
    return !(th && th->dontUseColorSetup);
}

ColorSetup::SettingsKey ColorSetup::GetChangedSettingsChecksum() {
    return SettingsKey{IsEnabled(), MUI_Screen::width(), MUI_Screen::height()};
}

// Lowers the resolution on dense, larger screens only: 400 dpi gives 0.75, 600 dpi and above 0.5,
// 300 dpi and below 1. An unknown dpi, reported as 0 or less, keeps full resolution.
float ColorSetup::ResolutionFor(int screenHeight, float dpi) {
    if (screenHeight <= 768 || dpi <= 0) return 1;
    return std::clamp(300.0f / dpi, 0.5f, 1.0f);
}

std::string ColorSetup::GetResolutionText() {
    ColorSetup* cs = instance.get();
    if (!cs) return "";
    int w = MUI_Screen::width(), h = MUI_Screen::height();
    if (cs->resolution < 1) {
        // Cut to whole pixels as in ChangeInt, so the text matches the texture: 1920x1080 at 0.75
        // reads 1440x810.
        w = static_cast<int>(static_cast<float>(w) * cs->resolution);
        h = static_cast<int>(static_cast<float>(h) * cs->resolution);
    }
    return std::to_string(w) + "x" + std::to_string(h);
}

bool ColorSetup::Change() {
    if (ColorSetup* cs = instance.get()) cs->ChangeInt();
    return true;
}

bool ColorSetup::ChangeInt() {
    LoadMaterials();
    // Stored first, so that Update sees no difference next frame and doesn't rebuild the texture
    // again.
    currentSettingsChecksum = GetChangedSettingsChecksum();
    // At least 1, as a window without height would otherwise divide by zero in the quad's scale.
    const int w = std::max(1, MUI_Screen::width()), h = std::max(1, MUI_Screen::height());
    resolution = ResolutionFor(h, Screen::dpi());
    Camera* world = cam.get();
    Camera* second = cam2.get();
    if (!IsEnabled()) {
        resolution = 1;
        for (Camera* c : {world, second}) {
            if (!c) continue;
            // Without a target the cameras draw straight to the screen. They let go of the texture
            // before it is released below.
            c->targetTexture = nullptr;
            c->clearFlags = CameraClearFlags::Depth;
        }
        if (quad) quad->SetActive(false);
        ReleaseTexture();
        return true;
    }
    ReleaseTexture();
    renderTexture = Object::New<RenderTexture>(std::max(1, static_cast<int>(resolution * static_cast<float>(w))),
                                               std::max(1, static_cast<int>(resolution * static_cast<float>(h))), 24);
    renderTexture->SetName("ColorSetup");
    renderTexture->SetFilterMode(FilterMode::Bilinear);
    renderTexture->SetWrapMode(TextureWrapMode::Clamp);
    // Each style gets the new texture, not just the current one, so that Set can switch styles
    // without a rebuild.
    for (const auto& m : materials)
        if (m) m->SetTexture("_MainTex", renderTexture);
    for (Camera* c : {world, second}) {
        if (!c) continue;
        c->targetTexture = renderTexture;
        c->clearFlags = CameraClearFlags::SolidColor;
    }
    if (quad) {
        quad->SetActive(true);
        Set(colorStyle);
        if (quadr)
            if (Material* m = quadr->sharedMaterial()) m->SetFloat("_gain", kGain);
        Transform* t = quad->transform();
        // The quad is 10 units high and as wide as the screen's shape asks: 1920x1080 gives 17.78
        // by 10. The full screen size is used here, not the reduced one.
        t->SetLocalScale(Vector3(static_cast<float>(w) * 10 / static_cast<float>(h), 10, t->localScale().z));
    }
    return true;
}

// Called again from Set, so a quad assigned after Awake is still picked up.
void ColorSetup::TakeQuadRenderer() {
    if (!quadr && quad) quadr = Handle<Renderer>(quad->GetComponent<Renderer>());
}

void ColorSetup::Awake() {
    instance = Handle<ColorSetup>(this);
    TakeQuadRenderer();
}

void ColorSetup::OnEnable() {
    resolution = -1;
    if (quad) quad->SetActive(IsEnabled());
    ChangeInt();
}

void ColorSetup::Update() {
    if (GetChangedSettingsChecksum() != currentSettingsChecksum) ChangeInt();
    const Transform* viewer = PlaneCamera::t ? PlaneCamera::t.get()
                              : EditorCamera::instance ? EditorCamera::instance->transform()
                                                       : nullptr;
    const Transform* sun = Weather::sun.get();
    if (!viewer || !sun || !quadr) return;
    Material* m = quadr->sharedMaterial();
    if (!m) return;
    // Negative only when the view goes against the light. Straight into the sun gives -1 and a
    // gain of 3 - 0.6 = 2.4; 60 degrees off gives -0.5 and 2.85; with the sun behind, the gain
    // stays 3.
    const float x = std::min(Vector3::Dot(sun->forward(), viewer->forward()), 0.0f);
    m->SetFloat("_gain", kGain - 0.6f * x * x);
}

void ColorSetup::OnDestroy() {
    // A newer component may have taken over the static handle, and it must keep it.
    if (instance.get() == this) instance = {};
}

// Puts the statics back to their starting values, so that one test's style, texture or instance
// doesn't reach the next.
[[maybe_unused]] static const bool kColorSetupTestReset = TestReset::Register(5, [] {
    ReleaseTexture();
    ColorSetup::materials = {};
    ColorSetup::materialsLoaded = false;
    ColorSetup::colorStyle = 0;
    ColorSetup::instance = {};
});
