// For statics that count across aircraft but must start again with every mission: remembers which
// mission was seen last and tells when another one has started since.
#pragma once
#include <cstdint>

class MissionSeen {
public:
    /// True when the running mission differs from the one seen at the last call.
    bool Changed();
    void Reset() { seenId_ = 0; }

private:
    uint64_t seenId_ = 0;
};
