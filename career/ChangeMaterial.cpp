/*
 * Resolves a scheme id, has AirplaneMaterialManager paint a material for it and puts that material
 * on the model's paint slots. Awake must run first: it records the slots and the base texture from
 * the model's own materials, which painting then replaces. Start paints the default scheme unless
 * one of the setters has already run, which the initialized flag tells. The custom flag marks a
 * material that must not be reused for a built-in scheme.
 */
#include "career/ChangeMaterial.h"

#include <algorithm>

#include "career/AirplaneMaterialManager.h"
#include "career/PlaneColorSetup.h"
#include "career/PlayerPlane.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "missions/MissionGenerator.h"

using namespace eng;

ZEL_REGISTER(ChangeMaterial) {
    r.Field("nation", &ChangeMaterial::nation);
    r.Field("renderers", &ChangeMaterial::renderers);
    r.Field("id", &ChangeMaterial::id);
}

// Rows us, en, rus, ger, jap; us and en share their schemes.
const std::array<int32_t, ChangeMaterial::kNationRows * ChangeMaterial::kBiomes> ChangeMaterial::col = {
    0,   10,  20,  30,  40,   //
    0,   10,  20,  30,  40,   //
    200, 210, 220, 230, 240,  //
    100, 110, 120, 130, 140,  //
    300, 310, 320, 330, 340,
};

// Both inputs are brought into range before the lookup, so bad data costs a log line and a default
// colour, not a read past the table.
int32_t ChangeMaterial::GetNationAreaColor(int32_t nation, int32_t biome) {
    if (biome < 0 || biome >= kBiomes) {
        Log::Error("Paint: biome " + std::to_string(biome) + " is unknown; england is used");
        biome = 0;
    }
    // eNation num (no nation chosen) takes the us row.
    if (nation == kNationRows) nation = 0;
    if (nation < 0 || nation > kNationRows) {
        // Logged once per run, whatever the later nation values are.
        static bool logged = false;
        if (!logged) Log::Error("Paint: nation " + std::to_string(nation) + " is unknown; the us colours are used");
        logged = true;
        nation = 0;
    }
    // Rows are laid end to end: nation 2 with biome 3 is index 2 * 5 + 3 = 13, scheme 230.
    return col[static_cast<size_t>(nation * kBiomes + biome)];
}

int32_t ChangeMaterial::GetNationColor(int32_t nation) {
    return GetNationAreaColor(nation, static_cast<int32_t>(MissionGenerator::areaBiome));
}

void ChangeMaterial::Awake() {
    // The slots must be known before the search below, which takes the first colour texture found
    // and stops there.
    FindSlots();
    for (const Slots& s : slots_) {
        for (const auto& m : s.renderer->sharedMaterials()) {
            if (m && m->GetTexture("_ColorTex")) {
                baseTex = m->GetTexture("_ColorTex");
                return;
            }
        }
    }
}

void ChangeMaterial::Start() {
    // Without the paint service (a scene started on its own) the model keeps the colours it was built with.
    if (initialized || !AirplaneMaterialManager::instance) return;
    initialized = true;
    custom = false;
    AirplaneMaterialManager::Generate(GetValidId(), material, baseTex, 0);
    PutOnRenderers(material);
}

// Listed renderers win, and without any the model's children are searched. A slot counts as paint
// when its material's name begins with "paint". If at least one renderer has such a slot, those
// without one get an empty list and are left alone.
void ChangeMaterial::FindSlots() {
    slots_.clear();
    std::vector<Renderer*> list;
    for (const auto& h : renderers)
        if (h) list.push_back(h.get());
    if (list.empty()) list = gameObject()->GetComponentsInChildren<Renderer>(true);
    bool anyNamed = false;
    for (Renderer* r : list) {
        Slots s{Handle<Renderer>(r), {}};
        const auto& mats = r->sharedMaterials();
        for (size_t i = 0; i < mats.size(); ++i)
            if (mats[i] && mats[i]->name().rfind("paint", 0) == 0) s.paint.push_back(static_cast<int>(i));
        anyNamed |= !s.paint.empty();
        slots_.push_back(std::move(s));
    }
    // A model that names no paint slots is painted whole.
    if (!anyNamed)
        for (Slots& s : slots_)
            for (size_t i = 0; i < s.renderer->sharedMaterials().size(); ++i) s.paint.push_back(static_cast<int>(i));
}

void ChangeMaterial::PutOnRenderers(const std::shared_ptr<Material>& m) {
    if (!m) return;
    for (const Slots& s : slots_) {
        Renderer* r = s.renderer.get();
        if (!r || s.paint.empty()) continue;
        // The list is copied, changed and set back as a whole, so materials outside the paint
        // slots are kept.
        auto mats = r->sharedMaterials();
        // The slot numbers date from Awake; a renderer whose list has become shorter since then is
        // not written past its end.
        for (int i : s.paint)
            if (i < static_cast<int>(mats.size())) mats[static_cast<size_t>(i)] = m;
        r->SetSharedMaterials(std::move(mats));
    }
}

// Looks the plane up through the aircraft body until one is found, then keeps it. The result is
// null for a model without a body or whose body has no owned plane.
PlayerPlane* ChangeMaterial::OwnedPlane() {
    if (!pp)
        if (PlaneBody* body = GetComponent<PlaneBody>()) pp = body->playerPlane;
    return pp.get();
}

void ChangeMaterial::SetColorID(int32_t newID, int32_t decalResolution) {
    initialized = true;
    id = newID;
    // The custom material belongs to the owned plane; a built-in scheme is never painted into it.
    if (custom) material = nullptr;
    custom = false;
    AirplaneMaterialManager::Generate(GetValidId(), material, baseTex, decalResolution);
    PutOnRenderers(material);
}

// Paints into the caller's material and leaves this model's own material and custom flag as they
// were.
void ChangeMaterial::SetColorID(int32_t newID, int32_t decalResolution, std::shared_ptr<Material>& target) {
    initialized = true;
    id = newID;
    AirplaneMaterialManager::Generate(GetValidId(), target, baseTex, decalResolution);
    PutOnRenderers(target);
}

void ChangeMaterial::SetColorSetup(PlaneColorSetup& setup, int32_t decalResolution) {
    initialized = true;
    custom = true;
    AirplaneMaterialManager::GenerateS(setup, material, baseTex, decalResolution);
    PutOnRenderers(material);
    // The owned plane shares this same material object, which is why SetColorID lets go of it
    // before painting a built-in scheme.
    if (PlayerPlane* owned = OwnedPlane()) owned->decalMaterial = material;
}

void ChangeMaterial::SetColorSetup(const std::shared_ptr<Material>& m) {
    // Set before the null check, so Start leaves the model alone even when no material was given.
    initialized = true;
    custom = true;
    if (!m) return;
    material = m;
    PutOnRenderers(m);
}

void ChangeMaterial::LoadDefaultTexture() {
    if (custom) material = nullptr;
    custom = false;
    // The initialized flag is left as it is, so a Start still to come puts the scheme on the
    // model.
    AirplaneMaterialManager::Generate(GetValidId(), material, baseTex, 0);
}

void ChangeMaterial::CreateDefaultTexture(std::shared_ptr<Material>& target, int32_t size) {
    AirplaneMaterialManager::Generate(GetValidId(), target, baseTex, size);
}
