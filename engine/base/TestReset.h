// The one registry of process-wide state that tests put back between cases: each class with such
// state registers its reset once, at static initialisation; the test fixtures run them all.
#pragma once

namespace eng {

class TestReset {
public:
    /// Adds a reset; lower `order` runs first (stores before the services that read them). Returns
    /// true, for use as a static initialiser.
    static bool Register(int order, void (*reset)());
    /// Runs every registered reset.
    static void All();
};

}  // namespace eng
