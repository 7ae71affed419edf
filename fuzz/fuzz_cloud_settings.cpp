// The cloud server settings file of the data folder and the stored login: a bad file sets up no
// server; a stored password that is no digest, or an unusable e-mail, reads as absent.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/io/KeyValueStore.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    const zelfuzz::StoresClosedAtEnd close;
    const std::string text(zelfuzz::Text(data, size));
    if (auto s = CloudSave_Config::Parse(text, "fuzz"); s && !s->URLtoServer.empty()) {
        const std::string& u = s->URLtoServer;
        std::string scheme = u.substr(0, u.find("://") == std::string::npos ? 0 : u.find("://"));
        for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme != "http" && scheme != "https") std::abort();
        for (unsigned char c : u)
            if (c <= 0x20 || c == 0x7F) std::abort();
    }
    auto& store = eng::SecureStore::Instance();
    const size_t half = text.size() / 2;
    store.SetString(CloudSave_StoreLogin::kEmail, text.substr(0, half));
    store.SetString(CloudSave_StoreLogin::kPassword, text.substr(half));
    store.SetString(CloudSave_StoreLogin::kInfoScreenCount, text);
    const std::string p = CloudSave_StoreLogin::GetPasswordDigest();
    if (!p.empty() && !CloudSave_Utils::IsDigest(p)) std::abort();
    if (CloudSave_StoreLogin::GetEmail().size() > 254) std::abort();
    if (CloudSave_StoreLogin::GetInfoScreenCount() < 0) std::abort();
    return 0;
}
