/*
 * Sorts lights by culling mask into 32 layers and gives each renderer the property block of its
 * own layer. LightProcess runs in a fixed order: TrackLight puts new or changed lights into
 * layers, LightData::Update fills in their positions, colours and attenuation, and last the blocks
 * go to the renderers. The shared trackedLights map keeps a light from being added to a layer
 * twice; a slot that finds its light gone resets or erases the entry, so the light can be added
 * again.
 */
#include "world/render/CustomLightning.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(CustomLightning) {
    r.Field("childRenderersOnly", &CustomLightning::childRenderersOnly);
    r.Field("exceptRenderers", &CustomLightning::exceptRenderers);
}

namespace {

const char* const kColorProps[4] = {"vkt_lightColor0", "vkt_lightColor1", "vkt_lightColor2", "vkt_lightColor3"};

float& At(Vector4& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w; }

bool Live(const Light* l) { return l && l->enabled() && l->gameObject()->activeInHierarchy(); }

}  // namespace

// Stores the light only; its position, colour and attenuation are filled in by Update. False means
// the block is full, and LightLayer::Add then opens another.
bool CustomLightning::LightData::Add(Light* l) {
    if (lightIndex >= 4) return false;
    lights[lightIndex] = Handle<Light>(l);
    added[lightIndex] = l;
    ++lightIndex;
    return true;
}

void CustomLightning::LightData::Update(CustomLightning& owner, int slot) {
    Light* l = lights[slot].get();
    // A destroyed light leaves a null handle, so its address in added serves only as the map key
    // and is not dereferenced. The entry goes before Remove overwrites added[slot]; if it stayed,
    // a new light at the same address could pass for a known one.
    if (!Live(l)) {
        // Tracked afresh when it comes back; a destroyed one is forgotten.
        if (l) owner.trackedLights[l] = 0;
        else owner.trackedLights.erase(added[slot]);
        Remove(slot);
        return;
    }
    // The light has left this layer but may still serve others, so its trackedLights entry stays.
    if ((static_cast<uint32_t>(l->cullingMask) & layerMask) == 0) {
        Remove(slot);
        return;
    }
    const Vector3 p = l->transform()->position();
    At(posX, slot) = p.x;
    At(posY, slot) = p.y;
    At(posZ, slot) = p.z;
    color[slot] = l->color * l->intensity;
    // Falls with the square of the range: range 8 gives 32 / 64 = 0.5, range 4 gives 2.
    At(atten, slot) = 32.0f / (l->range * l->range);
}

void CustomLightning::LightData::Update(CustomLightning& owner) {
    for (int i = 0; i < lightIndex; ++i) Update(owner, i);
    for (int i = 0; i < 4; ++i) propertyBlock.SetColor(kColorProps[i], color[i]);
    propertyBlock.SetVector("vkt_lightPosX0", posX);
    propertyBlock.SetVector("vkt_lightPosY0", posY);
    propertyBlock.SetVector("vkt_lightPosZ0", posZ);
    propertyBlock.SetVector("vkt_lightAtten0", atten);
}

void CustomLightning::LightData::Remove(Light* l) {
    for (int i = 0; i < lightIndex; ++i)
        if (lights[i].get() == l) {
            Remove(i);
            return;
        }
}

void CustomLightning::LightData::Remove(int slot) {
    // Lowered first, so that i + 1 reaches the last used slot and no further. With four lights,
    // removing slot 1 moves 2 and 3 down and blanks slot 3.
    --lightIndex;
    for (int i = slot; i < lightIndex; ++i) {
        lights[i] = lights[i + 1];
        added[i] = added[i + 1];
        color[i] = color[i + 1];
        At(posX, i) = At(posX, i + 1);
        At(posY, i) = At(posY, i + 1);
        At(posZ, i) = At(posZ, i + 1);
        At(atten, i) = At(atten, i + 1);
    }
    lights[lightIndex] = {};
    added[lightIndex] = nullptr;
    color[lightIndex] = Color(0, 0, 0, 1);
    At(atten, lightIndex) = 0;
}

void CustomLightning::LightData::Clear() {
    lightIndex = 0;
    for (int i = 0; i < 4; ++i) {
        lights[i] = {};
        added[i] = nullptr;
        color[i] = Color(0, 0, 0, 1);
        propertyBlock.SetColor(kColorProps[i], color[i]);
    }
}

void CustomLightning::LightLayer::Add(Light* l) {
    if (data[nextIndex].Add(l)) return;
    LightData d;
    d.layer = layer;
    d.layerMask = 1u << layer;
    d.Add(l);
    data.push_back(std::move(d));
    ++nextIndex;
}

void CustomLightning::LightLayer::Clear() {
    nextIndex = 0;
    for (LightData& d : data) d.Clear();
}

// Forgetting the lights makes the next LightProcess offer them to their layers afresh. Each layer
// starts with one block, since Add and GetProperty reach into data without checking for an empty
// list.
void CustomLightning::OnEnable() {
    trackedLights.clear();
    lightLayers.assign(32, {});
    for (int k = 0; k < 32; ++k) {
        lightLayers[k].layer = k;
        lightLayers[k].data.resize(1);
        lightLayers[k].data[0].layer = k;
        lightLayers[k].data[0].layerMask = 1u << k;
    }
}

void CustomLightning::OnDisable() {
    for (LightLayer& l : lightLayers) l.Clear();
}

void CustomLightning::TrackLight(Light* l) {
    if (!Live(l)) return;
    uint32_t m = static_cast<uint32_t>(l->cullingMask);
    if (m == 0) return;
    auto it = trackedLights.find(l);
    if (it != trackedLights.end()) {
        // With 0b0011 handled and 0b0110 now, only layer 2 takes the light. A light marked 0 gains
        // every layer of its mask.
        const uint32_t m0 = it->second;
        if (m == m0) return;
        it->second = m;
        // Only layers the light has gained take it; layers it left drop it at their next refresh.
        m &= ~m0;
        if (m == 0) return;
    } else {
        trackedLights.emplace(l, m);
    }
    for (int k = 0; k < 32; ++k)
        if (m & (1u << k)) lightLayers[k].Add(l);
}

void CustomLightning::LightProcess() {
    // Empty until the first OnEnable; the code below indexes all 32 layers.
    if (lightLayers.empty()) return;
    const std::vector<Light*> lights =
        childRenderersOnly ? gameObject()->GetComponentsInChildren<Light>() : Light::All();
    for (Light* l : lights) TrackLight(l);
    for (LightLayer& layer : lightLayers)
        for (LightData& d : layer.data) d.Update(*this);
    const std::vector<Renderer*> renderers =
        childRenderersOnly ? gameObject()->GetComponentsInChildren<Renderer>() : Renderer::All();
    for (Renderer* r : renderers) {
        bool except = false;
        for (const auto& e : exceptRenderers) except |= e.get() == r;
        if (except) continue;
        const int layer = r->gameObject()->layer();
        if (layer >= 0 && layer < 32) r->SetPropertyBlock(lightLayers[layer].GetProperty());
    }
}

void CustomLightning::Update() {
    if (!childRenderersOnly) LightProcess();
}

void CustomLightning::LateUpdate() {
    if (childRenderersOnly) LightProcess();
}
