// Opens an address in the user's browser.
#pragma once
#include <string>

class OpenUrl {
public:
    /// Nothing for an empty address; only http and https links are opened.
    static void Open(const std::string& url, const std::string& steamBundleID = "");
};
