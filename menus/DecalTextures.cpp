/*
 * Fills a table of 2048 slots on demand: a lookup sizes the table when needed, rejects ids outside
 * it and loads a picture into its slot.
 */
#include "menus/DecalTextures.h"

#include <string>

#include "engine/base/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"

namespace {
[[maybe_unused]] const bool kDecalTexturesTestReset =
    eng::TestReset::Register(50, [] { DecalTextures::textures.clear(); });
}

void DecalTextures::Init() {
    // Only an empty table is sized, so pictures already loaded survive repeated calls.
    if (textures.empty()) textures.resize(kCount);
}

std::shared_ptr<eng::Texture2D> DecalTextures::Get(int32_t id) {
    Init();
    if (id < 0 || id >= kCount) return nullptr;
    auto& entry = textures[static_cast<size_t>(id)];
    if (!entry) entry = eng::Resources::TryLoad<eng::Texture2D>("PLANE_TEXTURES/PlaneDecal_" + std::to_string(id));
    return entry;
}
