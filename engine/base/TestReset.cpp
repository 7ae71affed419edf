/*
 * Keeps the reset functions sorted by order as they register, so All can simply run them front to
 * back.
 */
#include "engine/base/TestReset.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

struct Entry {
    int order;
    void (*reset)();
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool TestReset::Register(int order, void (*reset)()) {
    auto& list = Entries();
    // A new entry goes after those of equal order, so among equals the first registered runs
    // first.
    const auto pos =
        std::upper_bound(list.begin(), list.end(), order, [](int o, const Entry& e) { return o < e.order; });
    list.insert(pos, Entry{order, reset});
    return true;
}

void TestReset::All() {
    for (const Entry& e : Entries()) e.reset();
}

}  // namespace eng
