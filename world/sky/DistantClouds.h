// The far cloud layers: up to 16 upright cloud quads on a 4000 m ring, each in its own compass
// direction, and a fixed cirrus object given a random turn.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace eng {
class Mesh;
}

class DistantClouds : public eng::Component {
    ZEL_COMPONENT(DistantClouds, eng::Component)
public:
    static constexpr int kMaxQuads = 16;
    std::shared_ptr<eng::Mesh> mesh;

    static inline eng::Handle<DistantClouds> instance;
    /// A permutation of 0..15: compass directions in steps of 22.5 degrees.
    static constexpr std::array<int, 16> rnd{12, 0, 6, 8, 11, 4, 7, 2, 15, 13, 1, 9, 5, 3, 14, 10};

    static void Create(int32_t count);
    void GenerateMesh(int32_t count);

    void Awake() override;
    void OnDestroy() override;
};

class Cirrus : public eng::Component {
    ZEL_COMPONENT(Cirrus, eng::Component)
public:
    void Awake() override;
};
