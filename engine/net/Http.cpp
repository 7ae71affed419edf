/*
 * Runs requests through libcurl's multi interface on one worker thread. Http fills an HttpState
 * that the worker and an HttpRequest handle share; the worker takes it from a locked queue, drives
 * the transfer through the callbacks and ends it in Finish. Finish sets `done` after the results
 * are written, and the handle reads them only once it has seen `done`, so they need no lock.
 * Cancelling goes the other way, through an atomic flag that the worker checks.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <curl/curl.h>
#include <deque>
#include <map>
#include <charconv>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"

namespace eng {
namespace detail {

// The request fields are filled before the state is submitted and stay unchanged after. The
// atomics may be read from either thread at any time; the remaining fields belong to the worker
// until `done`.
struct HttpState {
    std::string url;
    bool post = false;
    std::string body;
    HttpFields headers;
    HttpOptions options;

    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::atomic<float> progress{0}, uploadProgress{0};
    // Written by the worker before `done` is set; read by the game after.
    std::string error;
    std::vector<uint8_t> response;
    long code = 0;
    std::string reason;
    HttpFields responseHeaders;
    // libcurl writes its message here during the transfer, so the buffer must live as long as the
    // easy handle.
    char curlError[CURL_ERROR_SIZE] = {};
    // libcurl does not copy the list, so it has to stay until the easy handle is gone; Finish
    // frees it.
    curl_slist* headerList = nullptr;
    bool tooLarge = false;  // the body passed the size limit and the transfer was stopped
    size_t MaxBody() const;
};

}  // namespace detail

namespace {

using detail::HttpState;
// 256 << 20 is 268,435,456 bytes. Atomic, since it can be set while the worker's callbacks read
// it.
std::atomic<size_t> gMaxBody{256u << 20};

}  // namespace

// Looked up at each check, so a new process-wide cap also reaches running transfers that have no
// limit of their own.
size_t detail::HttpState::MaxBody() const { return options.maxBodyBytes ? options.maxBodyBytes : gMaxBody.load(); }

namespace {

// Sizes are compared first because std::equal reads as many characters from b as a holds. The
// casts matter: std::tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Called on the worker thread for each piece of the body. Returning less than n makes libcurl fail
// the transfer; a body of exactly the limit still passes.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<HttpState*>(user);
    size_t n = size * count;
    if (s->response.size() + n > s->MaxBody()) {
        s->tooLarge = true;
        return 0;  // aborts the transfer
    }
    s->response.insert(s->response.end(), data, data + n);
    return n;
}

// libcurl passes one header line per call, without a terminating NUL, hence the view with an
// explicit length.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<HttpState*>(user);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.rfind("HTTP/", 0) == 0) {  // a new answer (after a redirect or 100 Continue)
        // Drops the headers of the earlier answer, so that the ones kept belong to the last.
        s->responseHeaders.clear();
        // In "HTTP/1.1 404 Not Found" the reason starts after the second space; a status line
        // without one leaves it empty.
        size_t sp = line.find(' ');
        size_t sp2 = sp == std::string_view::npos ? sp : line.find(' ', sp + 1);
        s->reason = sp2 == std::string_view::npos ? "" : std::string(line.substr(sp2 + 1));
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (EqualsNoCase(line.substr(0, colon), "Content-Length")) {
            unsigned long long length = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
            // A length that is malformed or overflows is ignored here, as OnBody still counts the
            // bytes that arrive.
            if (ec == std::errc() && end == value.data() + value.size()) {
                // A body announced over the limit is refused before any of it is read.
                if (length > s->MaxBody()) {
                    s->tooLarge = true;
                    return 0;
                }
                s->response.reserve(static_cast<size_t>(length));
            }
        }
        // Repeated names are all kept, in order of arrival.
        s->responseHeaders.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

// Totals are 0 while unknown, which leaves the progress as it was. A nonzero result makes libcurl
// abort, so a cancel also takes effect in the middle of a transfer.
int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* s = static_cast<HttpState*>(user);
    if (dlTotal > 0) s->progress = static_cast<float>(static_cast<double>(dlNow) / static_cast<double>(dlTotal));
    if (ulTotal > 0) s->uploadProgress = static_cast<float>(static_cast<double>(ulNow) / static_cast<double>(ulTotal));
    return s->cancelled ? 1 : 0;
}

// A line break would start a header of its own, a NUL would cut this one short.
bool SafeHeaderText(std::string_view t) { return t.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

bool IsHttps(std::string_view url) { return url.size() >= 8 && EqualsNoCase(url.substr(0, 8), "https://"); }

// Owns the thread and the multi handle. mutex_ guards the queue, the stop flag and the defaults;
// active_ is used by the worker thread alone and needs no lock. Wake may be called from other
// threads because curl_multi_wakeup allows it.
class Worker {
public:
    static Worker& Get() {
        static Worker worker;
        return worker;
    }

    void Submit(std::shared_ptr<HttpState> s) {
        std::lock_guard lock(mutex_);
        // The thread starts with the first request, and again with the first one after Stop. stop_
        // must be cleared before that, or the new thread would end its requests and return.
        if (!thread_.joinable()) {
            stop_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        incoming_.push_back(std::move(s));
        // Counted under the lock, so the worker cannot take and finish the request before it is in
        // the count.
        ++pending_;
        Wake();
    }

    void Wake() {
        // A wakeup sent while the worker is not polling makes its next poll return at once, so it
        // is not lost.
        if (multi_) curl_multi_wakeup(multi_);
    }

    void SetCaFile(std::string path) {
        std::lock_guard lock(mutex_);
        caFile_ = std::move(path);
    }
    void SetTimeout(double seconds) {
        std::lock_guard lock(mutex_);
        // Kept in milliseconds, so 2.5 becomes 2500; Start sets no limit for 0.
        timeoutMs_ = static_cast<long>(seconds * 1000);
    }
    int Pending() const { return pending_; }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) return;
            stop_ = true;
            Wake();
        }
        // Joined outside the lock: Run needs the mutex to see stop_, so holding it here would
        // deadlock.
        thread_.join();
        thread_ = std::thread();
    }

    ~Worker() {
        // The thread must have ended before the multi handle it uses is freed.
        Stop();
        curl_multi_cleanup(multi_);
    }

private:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    // The one end of every request, good or bad, on the worker thread. `easy` is null for a
    // request that never got a handle.
    void Finish(CURL* easy, HttpState& s, std::string error) {
        if (easy) {
            // The code has to be read while the handle lives, and the handle must leave the multi
            // before its cleanup.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &s.code);
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(s.headerList);
        s.headerList = nullptr;
        // Replaces libcurl's general write error with the real cause.
        if (s.tooLarge) {
            // A cut body is no answer: none of it is handed on.
            error = "The answer is larger than the limit of " + std::to_string(s.MaxBody()) + " bytes";
            s.response = std::vector<uint8_t>();
        }
        // With redirects followed, a 3xx that still arrives here, such as 304, counts as success.
        if (error.empty() && !s.options.followRedirects && s.code >= 300 && s.code < 400) {
            error = "Redirect refused";
            s.response = std::vector<uint8_t>();
        }
        // Gives "404 Not Found", or just "404" without a reason. The body is kept, so the error
        // page can be read.
        if (error.empty() && s.code >= 400) error = std::to_string(s.code) + (s.reason.empty() ? "" : " " + s.reason);
        if (error.empty()) s.progress = 1.0f;
        s.error = std::move(error);
        // Must follow the writes to the results: the release pairs with the acquire in isDone, and
        // the game may read them from here on.
        s.done.store(true, std::memory_order_release);
        --pending_;
    }

    void Start(const std::shared_ptr<HttpState>& s) {
        // c_str() would end at the NUL, and libcurl would fetch a shorter address than url()
        // reports.
        if (s->url.find('\0') != std::string::npos) {
            Finish(nullptr, *s, "Invalid URL: it holds a NUL character");
            return;
        }
        for (const auto& [name, value] : s->headers) {
            // A colon in the name would move the border between name and value. Finish frees the
            // part of the list already built.
            if (name.empty() || !SafeHeaderText(name) || !SafeHeaderText(value) || name.find(':') != std::string::npos) {
                Finish(nullptr, *s, "Invalid header \"" + name + "\"");
                return;
            }
            s->headerList = curl_slist_append(s->headerList, (name + ": " + value).c_str());
        }
        CURL* e = curl_easy_init();
        if (!e) {
            Finish(nullptr, *s, "Could not start the request");
            return;
        }
        curl_easy_setopt(e, CURLOPT_URL, s->url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request made over https is never redirected to plain http.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(s->url) ? "https" : "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, s->options.followRedirects ? 1L : 0L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // The defaults are set from the main thread while this worker runs.
        std::string defaultCa;
        long defaultTimeoutMs;
        {
            std::lock_guard lock(mutex_);
            defaultCa = caFile_;
            defaultTimeoutMs = timeoutMs_;
        }
        const std::string& ca = s->options.caFile.empty() ? defaultCa : s->options.caFile;
        if (!ca.empty()) {
            curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
            // Clears libcurl's default certificate directory, which would otherwise add to the
            // authorities in the file.
            curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
        }
        // Keeps libcurl from using signals for timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 15L);
        // With the next line, ends a transfer that stays below 1 byte per second for 30 seconds.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 30L);
        // A positive limit of the request wins, 1.5 giving 1500 ms; otherwise the default applies,
        // and 0 there means no limit.
        long timeoutMs = s->options.timeoutSeconds > 0 ? static_cast<long>(s->options.timeoutSeconds * 1000) : defaultTimeoutMs;
        if (timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s->curlError);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        // A raw pointer is enough, as active_ holds the state while the handle runs, even if the
        // game drops its own.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, s.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, s.get());
        // Progress calls are off by default, and cancelling in mid-transfer depends on them.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, s.get());
        if (s->headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, s->headerList);
        if (s->post) {
            // Must come before COPYPOSTFIELDS, which copies this many bytes; without a size it
            // would stop at the first NUL.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(s->body.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, s->body.c_str());
        }
        curl_multi_add_handle(multi_, e);
        active_[e] = s;
    }

    // Each pass takes new requests, ends cancelled ones, lets libcurl work, collects finished
    // transfers and then waits.
    void Run() {
        for (;;) {
            std::deque<std::shared_ptr<HttpState>> fresh;
            bool stop;
            {
                std::lock_guard lock(mutex_);
                // Swapped out so that the requests start without the lock; Start takes the same
                // mutex and would deadlock.
                fresh.swap(incoming_);
                stop = stop_;
            }
            for (auto& s : fresh) {
                if (stop || s->cancelled) Finish(nullptr, *s, stop ? "Request stopped" : "Request cancelled");
                else Start(s);
            }
            for (auto it = active_.begin(); it != active_.end();) {
                if (stop || it->second->cancelled) {
                    Finish(it->first, *it->second, stop ? "Request stopped" : "Request cancelled");
                    it = active_.erase(it);
                } else {
                    ++it;
                }
            }
            // Reached once the requests taken and the active ones are finished, so none of them is
            // left without `done`.
            if (stop) return;
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                auto it = active_.find(m->easy_handle);
                if (it == active_.end()) continue;
                // This copy keeps the state alive once its entry is erased. The message's result
                // is read before Finish, because removing the handle invalidates the message.
                auto s = it->second;
                active_.erase(it);
                std::string error;
                // Checked first, as libcurl would report only that a callback aborted the
                // transfer.
                if (s->cancelled) error = "Request cancelled";
                else if (m->data.result != CURLE_OK)
                    error = std::string(curl_easy_strerror(m->data.result)) + (s->curlError[0] ? std::string(": ") + s->curlError : "");
                Finish(m->easy_handle, *s, error);
            }
            // Returns early on socket activity or a wakeup; otherwise after 50 ms with transfers
            // running, 1000 ms without.
            curl_multi_poll(multi_, nullptr, 0, active_.empty() ? 1000 : 50, nullptr);
        }
    }

    std::mutex mutex_;
    std::thread thread_;
    bool stop_ = false;
    std::deque<std::shared_ptr<HttpState>> incoming_;
    std::map<CURL*, std::shared_ptr<HttpState>> active_;
    std::atomic<int> pending_{0};
    CURLM* multi_ = nullptr;
    std::string caFile_;
    long timeoutMs_ = 0;
};

std::shared_ptr<HttpRequest> Submit(std::shared_ptr<HttpState> s) {
    // The handle copies the pointer before it moves into the queue, so both sides own the state.
    auto request = std::make_shared<HttpRequest>(s);
    Worker::Get().Submit(std::move(s));
    return request;
}

// The getters return references, so the "not done" answers need objects that outlive the call.
const std::string kEmpty;
const std::vector<uint8_t> kNoBytes;

}  // namespace

HttpRequest::HttpRequest(std::shared_ptr<detail::HttpState> state) : state_(std::move(state)) {}
HttpRequest::~HttpRequest() {
    if (!isDone()) Cancel();
}

bool HttpRequest::isDone() const { return state_->done.load(std::memory_order_acquire); }
const std::string& HttpRequest::error() const { return isDone() ? state_->error : kEmpty; }
const std::vector<uint8_t>& HttpRequest::bytes() const { return isDone() ? state_->response : kNoBytes; }
std::string HttpRequest::text() const {
    const auto& b = bytes();
    return std::string(b.begin(), b.end());
}
float HttpRequest::progress() const { return state_->progress; }
float HttpRequest::uploadProgress() const { return state_->uploadProgress; }
long HttpRequest::responseCode() const { return isDone() ? state_->code : 0; }
const std::string& HttpRequest::url() const { return state_->url; }

// The first match wins when the answer repeats a name.
std::string HttpRequest::responseHeader(std::string_view name) const {
    if (!isDone()) return {};
    for (const auto& [n, v] : state_->responseHeaders)
        if (EqualsNoCase(n, name)) return v;
    return {};
}

// Raises the flag and wakes the worker, which then ends the request; isDone turns true shortly
// after, not within this call.
void HttpRequest::Cancel() {
    if (isDone()) return;
    state_->cancelled = true;
    Worker::Get().Wake();
}

bool HttpRequest::WaitForTests(double seconds) const {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!isDone() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return isDone();
}

std::shared_ptr<HttpRequest> Http::Get(std::string url, HttpFields headers) {
    auto s = std::make_shared<HttpState>();
    s->url = std::move(url);
    s->headers = std::move(headers);
    return Submit(std::move(s));
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string url, const HttpFields& fields, HttpFields headers) {
    return PostForm(std::move(url), fields, std::move(headers), HttpOptions{});
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string url, const HttpFields& fields, HttpFields headers,
                                            const HttpOptions& options) {
    auto s = std::make_shared<HttpState>();
    s->options = options;
    s->url = std::move(url);
    s->post = true;
    s->body = EncodeForm(fields);
    s->headers = std::move(headers);
    return Submit(std::move(s));
}

void Http::SetCaFile(std::string path) { Worker::Get().SetCaFile(std::move(path)); }
void Http::SetMaxBodyBytes(size_t bytes) { gMaxBody = bytes; }

void Http::SetTimeoutSeconds(double seconds) { Worker::Get().SetTimeout(seconds); }
int Http::PendingCount() { return Worker::Get().Pending(); }
void Http::Shutdown() { Worker::Get().Stop(); }

// Works on bytes, so a UTF-8 "é" becomes "%C3%A9". The unsigned type keeps isalnum defined and the
// shift in range; three characters per byte is the longest result.
std::string Http::EscapeUrl(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> Http::UnescapeUrl(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Both digits must exist: "%4" fails as 2 >= 2, while "%41" passes and gives 4 * 16 +
            // 1 = 65, "A".
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = value(text[i + 1]), lo = value(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            // A real plus sign therefore has to arrive as "%2B".
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

std::string Http::EncodeForm(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Works even for an empty name and value, since each field adds at least "=".
        if (!out.empty()) out += '&';
        out += EscapeUrl(name) + "=" + EscapeUrl(value);
    }
    return out;
}

}  // namespace eng
