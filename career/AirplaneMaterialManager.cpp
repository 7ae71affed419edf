/*
 * Turns a paint scheme into a material whose "_ColorTex" is a render texture. A request by scheme
 * id tries cacheMaterials first and then reads the scheme; built-in and custom schemes both end in
 * GenerateIntS, which draws the mask through masksMaterial into a temporary and copies that into
 * the target. Results with an id go into cacheMaterials, newly made custom ones into
 * trackedCustom, and Dispose takes a material out of both. Painting needs the instance that Awake
 * sets: without it Generate and GenerateS log an error and leave the caller's material as it was.
 */
#include "career/AirplaneMaterialManager.h"

#include <algorithm>

#include "career/ChangeMaterial.h"
#include "career/PlaneColorSetup.h"
#include "career/PlaneColorSetupGO.h"
#include "career/PlayerPlane.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "menus/ColorsList.h"

using namespace eng;

ZEL_REGISTER(AirplaneMaterialManager) {
    r.Field("baseMaterial", &AirplaneMaterialManager::baseMaterial);
    r.Field("masksMaterial", &AirplaneMaterialManager::masksMaterial);
    r.Field("decalMaterial", &AirplaneMaterialManager::decalMaterial);
}

namespace {
constexpr const char* kNoInstance = "No instance of AirplaneMaterialManager";
// Sizes beyond these come only from damaged schemes; the GPU would refuse them anyway.
constexpr int kMinSize = 16;
constexpr int kMaxSize = 4096;

// Gives null for a texture of another type too, so Dispose releases render textures only. The
// material owns the result, which is borrowed for as long as the slot holds it.
RenderTexture* ColorTex(const Material* m) {
    return m ? dynamic_cast<RenderTexture*>(m->GetTexture("_ColorTex").get()) : nullptr;
}

// Without a GL context nothing is ever created on the GPU; a texture that exists then counts as made.
bool IsMade(const RenderTexture* rt) { return rt && (rt->IsCreated() || !RenderSystem::hasGL()); }

std::shared_ptr<RenderTexture> NewTarget(int size, int32_t id) {
    auto rt = Object::New<RenderTexture>(size, size, 0, TextureFormat::RGBA32);
    rt->useMipMap = true;
    // Mips are made by hand after the last blit, so code that paints a target must call
    // GenerateMips itself, or the smaller levels keep the old picture.
    rt->autoGenerateMips = false;
    rt->SetFilterMode(FilterMode::Trilinear);
    rt->SetWrapMode(TextureWrapMode::Repeat);
    rt->SetName("vkt.rt.planePic" + std::to_string(id));
    rt->Create();
    return rt;
}
}  // namespace

AirplaneMaterialManager* AirplaneMaterialManager::CreateInstance() {
    if (instance) return instance;
    auto* go = GameObject::Create("AirplaneMaterialManager");
    go->AddComponent<AirplaneMaterialManager>();
    // Awake of the new component sets the pointer, so this counts on AddComponent having run it.
    return instance;
}

void AirplaneMaterialManager::Awake() {
    // A second manager removes its own object and touches nothing else. OnDestroy compares the
    // pointer for the same reason: the duplicate's end must not unset the first one.
    if (instance && instance != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    // GenerateIntS dereferences both materials without a null check, so each falls back from the
    // scene's field to the resource and then to a newly created material.
    if (!baseMaterial) baseMaterial = Resources::Load<Material>("PLANE_TEXTURES/PlanePaint");
    if (!masksMaterial) masksMaterial = Resources::Load<Material>("PLANE_TEXTURES/PlaneMasks");
    if (!baseMaterial) baseMaterial = Material::Create("PlanePaint");
    if (!masksMaterial) masksMaterial = Material::Create("PlaneMask");
}

void AirplaneMaterialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AirplaneMaterialManager::Update() {
    for (size_t i = 0; i < disposeAfterDestroyed.size(); ++i) {
        const auto& objects = disposeAfterDestroyed[i].second;
        // An empty list counts as gone, so a material registered without objects is released as
        // soon as its turn comes.
        const bool gone = std::none_of(objects.begin(), objects.end(), [](const Handle<GameObject>& h) { return static_cast<bool>(h); });
        if (!gone) continue;
        // Moved out first, because the erase destroys the pair and leaves the objects reference
        // dangling.
        std::shared_ptr<Material> m = std::move(disposeAfterDestroyed[i].first);
        disposeAfterDestroyed.erase(disposeAfterDestroyed.begin() + static_cast<std::ptrdiff_t>(i));
        Dispose(m);
        return;  // one a frame
    }
}

// ---- schemes ----

std::shared_ptr<PlaneColorSetup> AirplaneMaterialManager::GetColorSetupByID(int32_t id) {
    // A failed load leaves cachedSetup null, so the same id is tried again on the next call.
    if (cachedSetup && id == cachedSetupId) return cachedSetup;
    auto load = [](int32_t n) -> std::shared_ptr<PlaneColorSetup> {
        const std::string path = "COLOR_PLANE/PColor_" + std::to_string(n);
        if (n < 0 || !Resources::Exists(path)) return nullptr;
        auto go = Template::ReadAs<PlaneColorSetupGO>(path);
        return go ? std::make_shared<PlaneColorSetup>(go->cSetup) : nullptr;
    };
    auto s = load(id);
    if (!s) {
        Log::Info("Paint scheme " + std::to_string(id) + " is missing; scheme 0 is used");
        s = load(0);
    }
    if (!s) Log::Error("Paint scheme 0 is missing");
    // Stored under the id that was asked for, even when scheme 0 stands in: if scheme 9 is
    // missing, repeated requests for 9 return scheme 0 without another load or log line until a
    // different id is requested.
    cachedSetup = s;
    cachedSetupId = id;
    return s;
}

std::shared_ptr<PlaneColorSetup> AirplaneMaterialManager::GetDefaultColorSetup() {
    return GetColorSetupByID(ChangeMaterial::GetNationAreaColor(0, 0));
}

std::shared_ptr<PlaneColorSetup> AirplaneMaterialManager::GetColorSetup(const PlayerPlane* plane) {
    if (!plane) return GetDefaultColorSetup();
    // The plane's own colour wins, then the ChangeMaterial of its template, then the default. With
    // colorID -1 and a template id of 7 the result is scheme 7; if that id is negative too, the
    // template's nation decides.
    if (plane->colorID >= 0) return GetColorSetupByID(plane->colorID);
    if (auto t = plane->GetTemplate(); t && t->Has<ChangeMaterial>()) {
        auto cm = t->Read<ChangeMaterial>();
        return GetColorSetup(cm.get());
    }
    return GetDefaultColorSetup();
}

std::shared_ptr<PlaneColorSetup> AirplaneMaterialManager::GetColorSetup(const ChangeMaterial* cm) {
    if (!cm) return GetDefaultColorSetup();
    if (cm->id >= 0) return GetColorSetupByID(cm->id);
    return GetColorSetupByID(ChangeMaterial::GetNationAreaColor(cm->nation, 0));
}

std::shared_ptr<Texture2D> AirplaneMaterialManager::GetMask(int32_t texBid) {
    AirplaneMaterialManager* m = instance;
    if (!m) return nullptr;
    if (texBid <= 0 || texBid >= kMaskSlots) {
        if (texBid != 0) Log::Error("Paint mask " + std::to_string(texBid) + " is outside 0-63; no mask is used");
        if (!m->plainMask_) {
            // Upper surfaces take colour 0, lower ones colour 1 (the right half).
            m->plainMask_ = Object::New<Texture2D>(2, 1, TextureFormat::RGBA32, false);
            m->plainMask_->SetPixel(0, 0, Color(0, 0, 0, 1));
            m->plainMask_->SetPixel(1, 0, Color(1, 0, 0, 1));
            // Point filtering keeps a hard edge between the two texels; blending would put values
            // between the two colour numbers along the seam.
            m->plainMask_->SetFilterMode(FilterMode::Point);
            m->plainMask_->Apply(false);
        }
        return m->plainMask_;
    }
    auto& slot = m->maskB[static_cast<size_t>(texBid)];
    if (!slot) {
        slot = Resources::TryLoad<Texture2D>("PLANE_TEXTURES/PlaneMapB_" + std::to_string(texBid));
        if (!slot) {
            Log::Error("Paint mask PLANE_TEXTURES/PlaneMapB_" + std::to_string(texBid) + " is missing; no mask is used");
            // The slot stays empty, so the next call tries the load again. The recursion ends at
            // once, since id 0 takes the branch above.
            return GetMask(0);
        }
    }
    return slot;
}

// ---- painting ----

std::shared_ptr<Material> AirplaneMaterialManager::CachedMaterial(int32_t schemeId) {
    if (!instance) return nullptr;
    auto it = instance->cacheMaterials.find(schemeId);
    return it == instance->cacheMaterials.end() ? nullptr : it->second;
}

bool AirplaneMaterialManager::IsCached(const Material* material) {
    if (!instance || !material) return false;
    for (const auto& [id, m] : instance->cacheMaterials)
        if (m.get() == material) return true;
    return false;
}

void AirplaneMaterialManager::Generate(int32_t schemeId, std::shared_ptr<Material>& material,
                                       std::shared_ptr<Texture> baseTex, int32_t size) {
    if (!instance) {
        Log::Error(kNoInstance);
        return;
    }
    // Negative ids must stop here, because -1 tells GenerateIntS that a scheme is custom.
    if (schemeId < 0) return;
    if (auto cached = CachedMaterial(schemeId)) {
        const RenderTexture* rt = ColorTex(cached.get());
        // Targets are square, so the width is enough. A cached 512 texture serves requests for 256
        // or 0, while 1024 paints anew and replaces the cache entry. A texture that is no longer
        // created on the GPU is painted again as well.
        if (IsMade(rt) && rt->width() >= size) {
            material = cached;
            return;
        }
    }
    auto scheme = GetColorSetupByID(schemeId);
    if (!scheme) return;
    // The one-scheme cache is shared: the size written into the scheme must not outlive this call.
    PlaneColorSetup copy = *scheme;
    GenerateIntS(copy, schemeId, material, std::move(baseTex), size);
}

void AirplaneMaterialManager::GenerateS(PlaneColorSetup& scheme, std::shared_ptr<Material>& material,
                                        std::shared_ptr<Texture> baseTex, int32_t size) {
    if (!instance) {
        Log::Error(kNoInstance);
        return;
    }
    // No copy is made here, so the caller's scheme is changed: texAid becomes 1, and a texSize of
    // 0 is filled in when size is 0 as well.
    GenerateIntS(scheme, -1, material, std::move(baseTex), size);
}

std::shared_ptr<Material> AirplaneMaterialManager::GenerateIntS(PlaneColorSetup& scheme, int32_t id,
                                                                std::shared_ptr<Material>& material,
                                                                std::shared_ptr<Texture> baseTex, int32_t size) {
    AirplaneMaterialManager& self = *instance;
    // A shared material is never painted over with another scheme.
    if (material && IsCached(material.get())) material = nullptr;
    scheme.texAid = 1;
    auto mask = GetMask(scheme.texBid);

    int32_t value = size;
    if (value == 0) {
        if (scheme.texSize == 0) scheme.texSize = ColorsList::res;
        value = scheme.texSize;
    }
    // An explicit size wins, so 1024 gives 1024. With size 0 a custom scheme uses its texSize, or
    // ColorsList::res if that is 0, while a built-in scheme gets 512 whatever its texSize says.
    int32_t finalSize = size != 0 || id == -1 ? value : kDefaultSize;
    if (finalSize < kMinSize || finalSize > kMaxSize) {
        Log::Error("Paint texture size " + std::to_string(finalSize) + " is outside 16-4096; 512 is used");
        finalSize = kDefaultSize;
    }

    std::shared_ptr<RenderTexture> target;
    if (!material) {
        material = Material::Copy(*self.baseMaterial);
        material->SetName(self.baseMaterial->name() + std::to_string(Time::unscaledTime()) + "_id[" + std::to_string(id) + "]");
        target = NewTarget(finalSize, id);
        material->SetTexture("_ColorTex", target);
        ++materialsMade;
        // Only a newly made material is tracked, so painting the same custom one again doesn't
        // list it twice.
        if (id == -1) self.trackedCustom.push_back(material);
    } else {
        material->SetName(material->name() + "_" + std::to_string(id));
        target = std::dynamic_pointer_cast<RenderTexture>(material->GetTexture("_ColorTex"));
        // A texture of another size cannot take the copy: the material gets one of the final size.
        if (!target || target->width() != finalSize || target->height() != finalSize) {
            if (target) target->Release();
            // The old target has just been released and can't serve as the source any more.
            if (baseTex == target) baseTex = nullptr;
            target = NewTarget(finalSize, id);
            material->SetTexture("_ColorTex", target);
        }
        if (!baseTex) baseTex = target;
    }

    std::vector<Color> colours(scheme.colors.begin(), scheme.colors.end());
    // The shader gets six colours in each case: a shorter list repeats its last colour, an empty
    // one becomes white and a longer one is cut. Two colours A and B become A, B, B, B, B, B.
    colours.resize(6, colours.empty() ? Color(1, 1, 1, 1) : colours.back());
    self.masksMaterial->SetTexture("_BaseTex", baseTex);
    self.masksMaterial->SetColorArray("_Colors", colours);
    // The masked pass may read the target itself as "_BaseTex", when a material is repainted
    // without a base, so it draws into a temporary and only the second blit writes the target.
    auto temp = RenderTexture::GetTemporary(finalSize, finalSize, 0);
    Graphics::Blit(mask.get(), temp.get(), self.masksMaterial.get());
    Graphics::Blit(temp.get(), target.get());
    target->GenerateMips();
    RenderTexture::ReleaseTemporary(temp);
    // masksMaterial is shared by all paint calls; clearing the slot keeps it from holding the base
    // texture until the next one.
    self.masksMaterial->SetTexture("_BaseTex", nullptr);

    if (id == -1) return material;
    auto& slot = self.cacheMaterials[id];
    if (slot && slot != material) {
        auto old = slot;
        // The entry is replaced before Dispose runs, because Dispose erases the entries that still
        // hold the old material, and that would leave slot dangling for the assignment below. The
        // copy in old keeps the material alive meanwhile.
        slot = material;
        Dispose(old);
    }
    slot = material;
    return material;
}

// ---- releasing ----

void AirplaneMaterialManager::Dispose(const std::shared_ptr<Material>& material) {
    if (!material) return;
    if (RenderTexture* rt = ColorTex(material.get())) rt->Release();
    // The material object lives on for its other holders, but without a colour texture.
    material->SetTexture("_ColorTex", nullptr);
    if (AirplaneMaterialManager* self = instance) {
        auto& t = self->trackedCustom;
        t.erase(std::remove(t.begin(), t.end(), material), t.end());
        // The whole map is walked, since the material doesn't say which id it was cached under.
        for (auto it = self->cacheMaterials.begin(); it != self->cacheMaterials.end();) {
            if (it->second == material) it = self->cacheMaterials.erase(it);
            else ++it;
        }
    }
}

void AirplaneMaterialManager::Dispose(PlayerPlane& plane) {
    if (!plane.decalMaterial) return;
    // The plane lets go of the material before the release, so it never points at one whose
    // texture is gone.
    auto m = std::move(plane.decalMaterial);
    plane.decalMaterial = nullptr;
    Dispose(m);
}

void AirplaneMaterialManager::DisposeRef(std::shared_ptr<Material>& material) {
    if (!material) return;
    // The local keeps the material alive through Dispose, even if the caller's reference was the
    // last one.
    auto m = std::move(material);
    material = nullptr;
    Dispose(m);
}

void AirplaneMaterialManager::ReleaseAll() {
    AirplaneMaterialManager* self = instance;
    if (!self) return;
    // Dispose erases from trackedCustom, so the loop walks a list that has been moved out of it,
    // newest material first.
    auto list = std::move(self->trackedCustom);
    self->trackedCustom.clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) Dispose(*it);
}

void AirplaneMaterialManager::DisposeAfterObjectsDestroyed(const std::shared_ptr<Material>& material,
                                                           std::vector<Handle<GameObject>> objects) {
    if (!instance) {
        Log::Error(kNoInstance);
        return;
    }
    // The entry shares ownership, so the material lives at least until Update finds its objects
    // gone and disposes of it.
    instance->disposeAfterDestroyed.emplace_back(material, std::move(objects));
}
