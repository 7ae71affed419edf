// The cloud account logged in during this run, in memory only: what the game asks of it.
#pragma once
#include <cstdint>
#include <string>

class CloudSave_UserSession {
public:
    static inline std::string logged_email;
    /// What the server needs of the password (its digest), never the typed password.
    static inline std::string logged_password;
    static inline uint32_t logged_account_id = 0;

    /// An e-mail and a password are both set.
    static bool IsLoggedIn() { return !logged_email.empty() && !logged_password.empty(); }
};
