// The guided tutorial's progress.
#pragma once
#include <cstdint>

class Tutorial {
public:
    static inline int32_t step = 0;
    /// Enemy aircraft destroyed during the tutorial.
    static inline int32_t destroyedEnemyPlanesCount = 0;
    static bool IsFinished() { return step >= 100; }
};
