/*
 * Brings both callback forms down to one shared token-taking function, so Invoke has a single
 * path. An empty function leaves the callback empty, and Invoke then does nothing.
 */
#include "core/casts/HitCallback.h"

HitCallback::HitCallback(Fn fn) {
    if (fn)
        fn_ = std::make_shared<const TokenFn>(
            [f = std::move(fn)](bool isHit, const eng::RaycastHit& hit, uint32_t) { f(isHit, hit); });
}

HitCallback::HitCallback(TokenFn fn) {
    if (fn) fn_ = std::make_shared<const TokenFn>(std::move(fn));
}

void HitCallback::Invoke(bool isHit, const eng::RaycastHit& hit, uint32_t token) const {
    if (fn_) (*fn_)(isHit, hit, token);
}
