/*
 * Gives callers one view of an engine HTTP request that stays usable after Dispose: without a
 * request, isDone is true, error says "Request disposed", and text and data are empty.
 */
#include "core/web/WWWwrapper.h"

#include "engine/text/Utf8.h"

std::shared_ptr<WWWwrapper> WWWwrapper::Get(const std::string& url, const eng::HttpFields& headers) {
    return std::make_shared<WWWwrapper>(eng::Http::Get(url, headers));
}

std::shared_ptr<WWWwrapper> WWWwrapper::Post(const std::string& url, const std::optional<eng::HttpFields>& form,
                                             const eng::HttpFields& headers) {
    // An empty form is still a form and is posted; only an absent one turns into a GET.
    if (!form) return Get(url, headers);
    return std::make_shared<WWWwrapper>(eng::Http::PostForm(url, *form, headers));
}

std::optional<std::string> WWWwrapper::error() const {
    if (!request) return std::string("Request disposed");
    // A running request also reports none, so check isDone before reading none as success.
    if (!request->isDone() || request->error().empty()) return std::nullopt;
    return request->error();
}

std::string WWWwrapper::text() const { return request ? request->text() : std::string(); }

const std::vector<uint8_t>& WWWwrapper::data() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<uint8_t> none;
    return request ? request->bytes() : none;
}

std::string WWWwrapper::data2string() const {
    std::string s;
    // Byte 0xE9 becomes the two bytes C3 A9, so the result can be longer than the body.
    for (uint8_t b : data()) eng::Utf8::Append(s, b);
    return s;
}
