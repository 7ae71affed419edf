/*
 * Passes a non-empty address to the device; the second argument is ignored.
 */
#include "core/web/OpenUrl.h"

#include "engine/device/Device.h"

void OpenUrl::Open(const std::string& url, const std::string&) {
    if (url.empty()) return;
    eng::Device::OpenUrl(url);
}
