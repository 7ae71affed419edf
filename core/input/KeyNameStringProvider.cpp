/*
 * Turns a key such as "A/B" into a text id and looks it up through Trl. A second spelling, with
 * "pad/" after the first slash, is tried only when the plain one has no text.
 */
#include "core/input/KeyNameStringProvider.h"

#include <algorithm>

#include "core/localization/Trl.h"

namespace {
std::string Candidate(std::string k) {
    std::replace(k.begin(), k.end(), '/', '_');
    return "tKeyName_" + k;
}
}  // namespace

bool KeyNameStringProvider::TryGetLocalizedString(const std::string& key, std::string& out) {
    std::string candidate = Candidate(key);
    if (!Trl::Has(candidate)) {
        const size_t slash = key.find('/');
        if (slash != std::string::npos) {
            std::string padded = key;
            padded.insert(slash + 1, "pad/");
            candidate = Candidate(padded);
        }
    }
    // Tested again because the candidate may have changed above; on a miss, out is left empty.
    if (Trl::Has(candidate)) {
        out = Trl::Get(candidate);
        return true;
    }
    out.clear();
    return false;
}
