/*
 * Resets the in-memory account, turns account ids into player codes and back, and reads or writes
 * the login kept in eng::SecureStore. A code packs a 4-bit check and a 28-bit id into one 32-bit
 * number, which is masked and written in base 26; decoding runs the steps backwards and accepts
 * the id only if the check agrees. The session fields and the stored login are separate: clearing
 * one leaves the other as it is.
 */
#include "online/CloudSave_UserSession.h"

#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "online/CloudSave_Utils.h"

namespace {
// The code's mask and the check value of account 0: ours to choose, the same both ways.
constexpr uint32_t kMask = 0x9E3779B1u;
constexpr uint32_t kCheckOfZero = 0x9u;

// Adds the decimal digits and folds the sum back into 1 to 15, so a non-zero id can never yield
// kCheckOfZero. Id 999: 9, then 18 becomes 3, then 12; 12 ^ 9 gives 5.
uint32_t Check(uint32_t id) {
    if (id == 0) return kCheckOfZero;
    uint32_t sum = 0;
    for (uint32_t v = id; v > 0; v /= 10) {
        sum += v % 10;
        if (sum > 15) sum -= 15;
    }
    return (sum ^ kCheckOfZero) & 0xFu;
}
}  // namespace

void CloudSave_UserSession::clearUser() {
    logged_email.clear();
    logged_password.clear();
    logged_account_id = 0;
    logged_player_name.clear();
    logged_clan_id = 0;
    logged_clan_tag.clear();
    newsletter_agree = false;
    logged_ban_info.clear();
    add_player_gifts.clear();
    active_tournament_info.clear();
    active_tournament_info_saved.clear();
    active_challangesOfTheDay_info.clear();
    // The flag must fall together with the set: left true, the emptied set would read as a server
    // that holds no saves.
    cloudSaveReceived = false;
    cloudSaves.Clear();
}

void CloudSave_UserSession::clearUserAndSession() {
    clearUser();
    session_id.clear();
}

std::string CloudSave_UserSession::GetPlayerCode(uint32_t accountId) {
    if (accountId >= (1u << 28)) {
        eng::Log::Error("Account ID too big");
        return {};
    }
    // Id 123 has check 15, so the number before the mask is 0xF000007B.
    uint32_t u = ((Check(accountId) << 28) | (accountId & 0x0FFFFFFFu)) ^ kMask;
    // Seven letters hold any 32-bit value, as 26^7 is above 2^32; a smaller number keeps its
    // leading 'A', the zero digit.
    std::string code(uidLength, uidAlphabet[0]);
    for (int i = uidLength - 1; i >= 0 && u > 0; --i) {
        code[static_cast<size_t>(i)] = uidAlphabet[u % 26];
        u /= 26;
    }
    return code;
}

std::optional<uint32_t> CloudSave_UserSession::GetAccountIdFromCode(const std::string& code) {
    if (code.size() != static_cast<size_t>(uidLength)) return std::nullopt;
    uint32_t u = 0;
    for (char c : code) {
        char up = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (up < 'A' || up > 'Z') return std::nullopt;
        u = u * 26u + static_cast<uint32_t>(up - 'A');
    }
    uint32_t id = (u ^ kMask) & 0x0FFFFFFFu;
    if (((u ^ kMask) >> 28) != Check(id)) return std::nullopt;
    return id;
}

std::string CloudSave_StoreLogin::GetEmail() {
    std::string e = eng::SecureStore::Instance().GetString(kEmail);
    if (e.size() > 254) return {};
    for (char c : e)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {};
    return e;
}

std::string CloudSave_StoreLogin::GetPasswordDigest() {
    std::string p = eng::SecureStore::Instance().GetString(kPassword);
    return CloudSave_Utils::IsDigest(p) ? p : std::string();
}

bool CloudSave_StoreLogin::Store(const std::string& email, const std::string& passwordDigest) {
    // Refused before either key is written, so a login stored earlier stays whole.
    if (!CloudSave_Utils::IsDigest(passwordDigest)) {
        eng::Log::Error("CloudSave_StoreLogin - only a password digest is stored");
        return false;
    }
    auto& store = eng::SecureStore::Instance();
    store.SetString(kEmail, email);
    store.SetString(kPassword, passwordDigest);
    return store.Flush();
}

void CloudSave_StoreLogin::DeletePassword() {
    auto& store = eng::SecureStore::Instance();
    store.DeleteKey(kPassword);
    store.Flush();
}

void CloudSave_StoreLogin::DeleteAll() {
    auto& store = eng::SecureStore::Instance();
    store.DeleteKey(kEmail);
    store.DeleteKey(kPassword);
    store.Flush();
}

int CloudSave_StoreLogin::GetInfoScreenCount() {
    int n = eng::SecureStore::Instance().GetInt(kInfoScreenCount, 0);
    return n < 0 ? 0 : n;
}
