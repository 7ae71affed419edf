// Random ship names from the word lists of "Localization/ShipNames": a name pattern (a sequence of
// list numbers) is chosen and one word drawn from each of its lists.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class NamesList {
public:
    std::vector<std::string> names;
    /// Fills `names` from one section: the lines from the second to the third-last.
    void Init(std::string_view section);
    /// One of the words at random; empty when there is none.
    std::string Get() const;
};

class NameStructure {
public:
    /// Word-list numbers in the order the words appear in the name.
    std::vector<int> index;
    /// Cuts at "+" and reads each piece as a number; false (and empty) when a piece is not one.
    bool Init(std::string_view pattern);
};

class NameGenerator : public eng::Component {
    ZEL_COMPONENT(NameGenerator, eng::Component)
public:
    static constexpr size_t kMaxPatterns = 512;
    static inline std::vector<NamesList> names;
    static inline std::vector<NameStructure> data;
    static inline bool initialized = false;

    /// A random ship name; empty when nothing usable is loaded.
    static std::string Get();
    static void Init();
    static void SetNamesFromText(std::string_view text);
    static void ResetForTests();
};
