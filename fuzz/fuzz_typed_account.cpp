// The account and player-name texts a player types: the e-mail as it is trimmed, checked and shown
// masked, and the player name's character check, as the cloud screens and the community window read
// them. Input: the text, split at the first NUL into an e-mail and a name.
#include <string>

#include "FuzzSupport.h"
#include "engine/text/Utf8.h"
#include "online/CloudSave_AccountScreens.h"
#include "online/CloudSave_Utils.h"
#include "online/WindowCommunity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size > 4096) return 0;
    const std::string all(reinterpret_cast<const char*>(data), size);
    const size_t nul = all.find('\0');
    const std::string email = all.substr(0, nul);
    const std::string name = nul == std::string::npos ? std::string() : all.substr(nul + 1);

    const std::string trimmed = CloudSave_Screen::TrimmedEmail(email);
    if (trimmed.size() > email.size()) __builtin_trap();
    if (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.back() == ' ')) __builtin_trap();
    CloudSave_Utils::TestValidEmailFormat(trimmed);
    const std::string masked = CloudSave_Screen_Menu::MaskedEmail(trimmed);
    // The domain is shown as it is.
    const size_t at = trimmed.find('@');
    if (at != std::string::npos && at > 0 && masked.substr(masked.size() - (trimmed.size() - at)) != trimmed.substr(at))
        __builtin_trap();

    const std::string bad = WindowCommunitySettings::InvalidCharacters(name);
    if (eng::Utf8::Decode(bad).size() > eng::Utf8::Decode(name).size()) __builtin_trap();
    return 0;
}
