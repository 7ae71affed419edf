// The decal pictures by id, loaded the first time each is asked for and kept for the run.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Texture2D;
}

class DecalTextures {
public:
    static constexpr int32_t kCount = 2048;
    static inline std::vector<std::shared_ptr<eng::Texture2D>> textures;

    static void Init();
    /// None for an id outside 0-2047 or without a picture (tried again on the next call).
    static std::shared_ptr<eng::Texture2D> Get(int32_t id);
};
