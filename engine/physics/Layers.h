// The fixed table of named layers (0-31), shared by physics masks and camera culling masks.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

/// Layer indices of the game. Scene data and code use the names; these are the fixed numbers.
namespace Layers {
constexpr int Default = 0;
constexpr int TransparentFX = 1;
constexpr int IgnoreRaycast = 2;
constexpr int Water = 4;
constexpr int UI = 5;
/// Hulls and wrecks.
constexpr int Hull = 8;
/// Objects that crash rays and wreck contacts ignore (in no cast mask of the game).
constexpr int HullIgnore = 9;
constexpr int Ground = 10;
constexpr int Building = 11;
/// Colliders of the menu UI kit, hit by its tap rays.
constexpr int MUI = 12;
constexpr int Sky = 13;
constexpr int Hangar = 14;
constexpr int Count = 32;
}  // namespace Layers

/// A bit mask of layers, with the name lookups of the layer table.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }

    /// The index of a named layer, or -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Every layer (the default of casts).
    static constexpr int Everything = -1;
    /// Every layer but "Ignore Raycast" (what casts without a mask use).
    static constexpr int DefaultRaycastLayers = ~(1 << Layers::IgnoreRaycast);
};

}  // namespace eng
