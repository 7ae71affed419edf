// The cloud account logged in during this run, in memory only: what the game asks of it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "online/CloudSave_Saves.h"

class CloudSave_UserSession {
public:
    static inline std::string logged_email;
    /// What the server needs of the password (its digest), never the typed password.
    static inline std::string logged_password;
    static inline uint32_t logged_account_id = 0;
    static inline std::string logged_player_name;
    static inline uint32_t logged_clan_id = 0;
    static inline std::string logged_clan_tag;
    static inline bool newsletter_agree = false;
    static inline std::string logged_ban_info;
    static inline std::string add_player_gifts;
    static inline std::string active_tournament_info;
    static inline std::string active_tournament_info_saved;
    static inline std::string active_challangesOfTheDay_info;

    /// The server's save set is known: `cloudSaves` holds it (possibly empty when the server holds none).
    /// Not known: nothing may be sent without comparison, and nothing is imported.
    static inline bool cloudSaveReceived = false;
    /// The last set known to be on the server.
    static inline CloudSave_Saves cloudSaves;

    static inline int minimumDelayBetweenSavesInMinutes = 1;
    static inline bool everyCloudEnterLoginsToServer = false;
    static inline std::string session_id;

    static constexpr const char* uidAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int uidLength = 7;

    /// An e-mail and a password are both set.
    static bool IsLoggedIn() { return !logged_email.empty() && !logged_password.empty(); }
    static bool IsEncryptionEstablished() { return true; }

    /// Forgets the account (and the cloud copy); the session id and the server's timings stay.
    static void clearUser();
    static void clearUserAndSession();

    /// The 7-letter player code of an account id; "" for an id of 2^28 or more (logged).
    static std::string GetPlayerCode(uint32_t accountId);
    /// The account id of a player code, or none when the code is not one.
    static std::optional<uint32_t> GetAccountIdFromCode(const std::string& code);
};

/// The stored login in the sealed store: the e-mail and the password's digest, never the typed password.
class CloudSave_StoreLogin {
public:
    static constexpr const char* kEmail = "CloudSave_email";
    static constexpr const char* kPassword = "CloudSave_password";
    static constexpr const char* kNoAutoLogin = "CloudSave_noAutoLoginNextTime";
    static constexpr const char* kFirstTime = "CloudSave_FirstTime";
    static constexpr const char* kInfoScreenCount = "CloudInfoScreenCount";

    /// The stored e-mail, or "" when absent or unusable (over 254 bytes, or holding a control character).
    static std::string GetEmail();
    /// The stored digest, or "" when absent or not 32 lower-case hex digits.
    static std::string GetPasswordDigest();
    /// Both usable and present.
    static bool HasCompleteLogin() { return !GetEmail().empty() && !GetPasswordDigest().empty(); }
    /// Stores the e-mail and the digest (a value that is no digest is refused) and flushes.
    static bool Store(const std::string& email, const std::string& passwordDigest);
    static void DeletePassword();
    static void DeleteAll();
    static int GetInfoScreenCount();
};
