// A cloud server's reply: the save blocks (with and without local saves), the login tags, the tag
// readers and the message shown for a failure. A set read with anything dropped is never complete,
// "no save" beside a block is never taken, and every kept save carries a good digest and a safe name.
#include <cstdlib>

#include "FuzzSupport.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_ServerCoroutine.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    static const bool configured = [] {
        CloudSave_Config::Settings s;
        s.md5salt = "saltsaltsaltsaltsaltsaltsaltsalt";
        CloudSave_Config::SetForTests(s);
        return true;
    }();
    (void)configured;
    const std::string reply(zelfuzz::Text(data, size));
    CloudSave_Saves local;
    local.AddSave("gameplay", "{}");
    const CloudSave_Saves* const locals[] = {nullptr, &local};
    for (const CloudSave_Saves* l : locals) {
        CloudSave_Saves saves;
        bool complete = true;
        const bool got = CloudSave_ServerCoroutine_LoadGameSave::ParseSavesFromServer(reply, l, saves, &complete);
        if (saves.GetSavesCount() > CloudSave_Limits::maxSaves) std::abort();
        const bool hasBlock = reply.find("<##SAVE_") != std::string::npos;
        if (hasBlock && reply.find("<NO_SAVE>") != std::string::npos && complete) std::abort();
        if (got && saves.GetSavesCount() == 0 && hasBlock) std::abort();  // a block is never "no save"
        for (const auto& [name, save] : saves.saves) {
            if (!CloudSave_Limits::IsValidName(name)) std::abort();
            if (static_cast<int>(save.properties.size()) > CloudSave_Limits::maxProperties) std::abort();
            if (reply.find(CloudSave_Utils::MD5_encryptWithSalt(save.save, CloudSave_Config::Get().md5salt)) ==
                std::string::npos)
                std::abort();
        }
    }
    CloudSave_UserSession::clearUser();
    CloudSave_ServerCoroutine_Login::ReadLoginTags(reply);
    if (CloudSave_UserSession::logged_account_id >= (1u << 28)) std::abort();
    if (CloudSave_UserSession::minimumDelayBetweenSavesInMinutes < 0 ||
        CloudSave_UserSession::minimumDelayBetweenSavesInMinutes > 1440)
        std::abort();
    const std::string shown = CloudSave_ServerCoroutine::FailureMessage(reply);
    if (shown.size() > 1024) std::abort();
    for (unsigned char c : shown)
        if (c < 0x20) std::abort();
    std::string t, e;
    CloudSave_Utils::ParseErrorCode(reply, t, e);
    int v = 0;
    CloudSave_Utils::GetIntValueOfTag(reply, "<ACCOUNT_ID=", v);
    (void)CloudSave_Utils::GetValuesInsideTags(reply, "TOURNAMENT");
    (void)CloudSave_Utils::ParseKeysAssignedValues(reply, ',');
    return 0;
}
