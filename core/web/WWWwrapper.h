// One HTTP request (GET, or a form POST), sent at once. A routine co_awaits it, then reads its error
// (none on success), its text or its bytes.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Http.h"

class WWWwrapper {
public:
    /// GET with the given headers.
    static std::shared_ptr<WWWwrapper> Get(const std::string& url, const eng::HttpFields& headers = {});
    /// A form POST when a form is given, a GET otherwise.
    static std::shared_ptr<WWWwrapper> Post(const std::string& url, const std::optional<eng::HttpFields>& form,
                                            const eng::HttpFields& headers = {});

    explicit WWWwrapper(std::shared_ptr<eng::HttpRequest> request) : request(std::move(request)) {}

    bool keepWaiting() const { return !isDone(); }
    bool isDone() const { return !request || request->isDone(); }
    /// None unless the request ended in a network or HTTP error; then its text.
    std::optional<std::string> error() const;
    std::string text() const;
    const std::vector<uint8_t>& data() const;
    /// Each body byte as the character of that code (0 to 255), as UTF-8.
    std::string data2string() const;
    /// Releases (and cancels) the request.
    void Dispose() { request.reset(); }
    static std::string EscapeURL(std::string_view text) { return eng::Http::EscapeUrl(text); }

    std::shared_ptr<eng::HttpRequest> request;
};
