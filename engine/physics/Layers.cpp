/*
 * Maps layer names to indices and to bit masks by scanning one compile-time table whose position
 * is the layer index. Slots without a name stay empty strings.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace eng {

namespace {
constexpr std::array<std::string_view, Layers::Count> kNames = [] {
    std::array<std::string_view, Layers::Count> n{};
    n[Layers::Default] = "Default";
    n[Layers::TransparentFX] = "TransparentFX";
    n[Layers::IgnoreRaycast] = "Ignore Raycast";
    n[Layers::Water] = "Water";
    n[Layers::UI] = "UI";
    n[Layers::Hull] = "Hull";
    n[Layers::HullIgnore] = "HullIgnore";
    n[Layers::Ground] = "Ground";
    n[Layers::Building] = "Building";
    n[Layers::MUI] = "MUI";
    n[Layers::Sky] = "Sky";
    n[Layers::Hangar] = "Hangar";
    return n;
}();
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings too, so without this test an empty name would match the
    // first of them, index 3.
    if (name.empty()) return -1;
    for (int i = 0; i < Layers::Count; ++i)
        if (kNames[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Layers::Count) return {};
    return std::string(kNames[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Layer i is bit i: "Water" (4) and "UI" (5) give 16 | 32 = 48.
    unsigned mask = 0;
    for (auto n : names)
        if (int i = NameToLayer(n); i >= 0) mask |= 1u << i;
    return static_cast<int>(mask);
}

}  // namespace eng
