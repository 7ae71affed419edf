// The named graphics quality levels of the settings window, each mapped onto the game's own switches:
// "Low" turns on the low-quality switch (the fog-off option), "Medium" keeps it off with the
// simpler shaders, "High" uses the full shaders.
#pragma once
#include <string>
#include <vector>

class QualityLevels {
public:
    static const std::vector<std::string>& Names();
    static int Count() { return static_cast<int>(Names().size()); }
    /// The level last applied; the highest until one is.
    static int Current();
    /// Applies a level (outside the list: level 0).
    static void Apply(int level);
    /// Applies the stored level, if any.
    static void ApplyStored();

    /// Forgets the level applied (tests).
    static void ResetForTests() { current_ = -1; }

private:
    static inline int current_ = -1;
};
