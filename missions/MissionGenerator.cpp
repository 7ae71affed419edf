#include "missions/MissionGenerator.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "missions/Location.h"

ZEL_REGISTER(MissionGenerator) {}

void MissionGenerator::Awake() {
    if (!instance) instance = eng::Handle<MissionGenerator>(this);
}

void MissionGenerator::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void MissionGenerator::InitFirstMission() {
    // The campaign, biome and squadrons of the first mission are chosen by the generator proper.
    eng::Log::Info("InitFirstMission");
}

std::shared_ptr<eng::Template> MissionGenerator::GetForestPrefab() {
    const int b = static_cast<int>(areaBiome);
    if (!forestPrefab && b >= 0 && b < static_cast<int>(forestP.size()))
        forestPrefab = eng::Template::Load("MISSIONS/" + forestP[b]);
    return forestPrefab;
}

std::vector<std::shared_ptr<eng::Material>> MissionGenerator::GetMissionMaterials() {
    const int b = static_cast<int>(areaBiome);
    if (b < 0 || b >= static_cast<int>(missionMat.size())) return {};
    eng::Transform* parent = Location::instance ? Location::instance->transform() : nullptr;
    eng::GameObject* carrier = eng::Template::Instantiate("MISSIONS/" + missionMat[b], parent);
    auto* r = carrier ? carrier->GetComponent<eng::Renderer>() : nullptr;
    if (!r) return {};
    return r->sharedMaterials();
}

std::shared_ptr<eng::Material> MissionGenerator::GetRoadMaterial() {
    const auto mats = GetMissionMaterials();
    const size_t i = train ? 3 : 4;
    return i < mats.size() ? mats[i] : nullptr;
}

std::shared_ptr<eng::Template> MissionGenerator::GetBridgePrefab() {
    return eng::Template::Load(train ? "BRIDGES/Bridge_steel_train" : "BRIDGES/Bridge_stone_road");
}
