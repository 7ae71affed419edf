// HTTP and HTTPS requests on libcurl. Requests run on one worker thread; the game polls each one
// every frame (isDone, error, progress), so no request ever blocks a frame. TLS is always verified.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// Ordered name/value pairs: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Settings of one request; each left at its default takes the process-wide setting.
struct HttpOptions {
    /// The certificate authorities trusted for this request only (a PEM file); empty: the process-wide ones.
    std::string caFile;
    /// Largest body taken for this request; 0: the process-wide cap.
    size_t maxBodyBytes = 0;
    /// Limit on the whole request; 0: the process-wide limit.
    double timeoutSeconds = 0;
    /// Off: a redirect answer is a failure ("Redirect refused").
    bool followRedirects = true;
};

namespace detail {
struct HttpState;
}

/// One request in flight. Dropping the last reference cancels it.
class HttpRequest {
public:
    explicit HttpRequest(std::shared_ptr<detail::HttpState> state);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// True once the answer arrived, the request failed or it was cancelled.
    bool isDone() const;
    /// Empty on success; otherwise why it failed ("404 Not Found", "Couldn't connect to server: ...").
    /// Empty while not done.
    const std::string& error() const;
    /// The body received (also for an HTTP error answer); empty while not done.
    const std::vector<uint8_t>& bytes() const;
    std::string text() const;
    /// Download progress 0…1 (0 while the size is unknown, 1 when done).
    float progress() const;
    float uploadProgress() const;
    /// The HTTP status code, 0 when no answer came.
    long responseCode() const;
    /// A header of the answer (name compared without case), empty when absent or not done.
    std::string responseHeader(std::string_view name) const;
    const std::string& url() const;
    /// Stops the request; it is done at once with the error "Request cancelled".
    void Cancel();
    /// Waits until done, at most the given time (tools and tests; never in a frame).
    bool WaitForTests(double seconds) const;

private:
    std::shared_ptr<detail::HttpState> state_;
};

class Http {
public:
    static std::shared_ptr<HttpRequest> Get(std::string url, HttpFields headers = {});
    /// A form POST (application/x-www-form-urlencoded) with the fields in the order given.
    static std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields, HttpFields headers = {});
    static std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields, HttpFields headers,
                                                 const HttpOptions& options);
    /// The only certificate authorities trusted from now on (a PEM file); empty: the system's.
    static void SetCaFile(std::string path);
    /// Limit on a whole request (0: none; stalled transfers still end after 30 s without data).
    static void SetTimeoutSeconds(double seconds);
    /// Largest body taken (256 MiB unless changed); a longer one fails the request and none of it is kept.
    static void SetMaxBodyBytes(size_t bytes);

    /// Percent-encodes everything but letters, digits and "-._~" (a blank becomes "%20").
    static std::string EscapeUrl(std::string_view text);
    /// Decodes %XX (and "+" as a blank); none when an escape is malformed.
    static std::optional<std::string> UnescapeUrl(std::string_view text);
    /// "a=1&b=x%20y" from ordered fields.
    static std::string EncodeForm(const HttpFields& fields);

    /// Requests not done yet.
    static int PendingCount();
    /// Cancels everything and stops the worker thread (it starts again with the next request).
    static void Shutdown();
};

}  // namespace eng
