// The answer of a queued cast: whether it hit, the hit record, and the token the caller queued it with.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/physics/RaycastHit.h"

class HitCallback {
public:
    using Fn = std::function<void(bool isHit, const eng::RaycastHit& hit)>;
    /// For pooled callers: the token given at queueing comes back, so an answer meant for an earlier
    /// use of the caller can be told apart and dropped.
    using TokenFn = std::function<void(bool isHit, const eng::RaycastHit& hit, uint32_t token)>;

    HitCallback() = default;
    HitCallback(Fn fn);
    HitCallback(TokenFn fn);

    explicit operator bool() const { return fn_ != nullptr; }
    void Invoke(bool isHit, const eng::RaycastHit& hit, uint32_t token) const;

private:
    // Shared, so that queueing a cast copies a pointer and never allocates.
    std::shared_ptr<const TokenFn> fn_;
};
