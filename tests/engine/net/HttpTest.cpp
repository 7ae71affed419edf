/*
 * Exercises the HTTP client end to end against servers running in the same process. The suite
 * shares one test CA and one HTTPS server, whose routes each provoke a particular behaviour. A
 * test starts requests, blocks in WaitForTests until they finish, and then reads error, status and
 * body. The client's CA file and body limit are shared settings: SetUp puts the CA back before
 * each test, while the test that lowers the limit raises it again itself. The escaping test at the
 * end uses no server.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "support/TestHttpsServer.h"

namespace {

using eng::Http;

// gtest builds a new fixture object for each test, so whatever must outlive one test is static.
// The server's handlers run on other threads and use the static gate members too.
class HttpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ca = new zeltest::TestCa("Zelvanith Test CA");
        server = new zeltest::TestHttpsServer(*ca);
        auto& s = server->server();
        s.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Test", "1");
            res.set_content("hello " + req.get_header_value("User-Agent") + " " + req.get_param_value("i"), "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Returns the raw body, the content type and the decoded Mail field, so a test sees
            // both the bytes sent and how a server reads them.
            res.set_content(req.body + "|" + req.get_header_value("Content-Type") + "|" + req.get_param_value("Mail"),
                            "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1 << 20, 'z'), "application/octet-stream");
        });
        // Answers once `gateCount` requests are waiting here together, or "alone" after 5 s.
        s.Get("/gate", [](const httplib::Request&, httplib::Response& res) {
            // The wait releases this mutex while it sleeps, which lets further requests enter and
            // raise the count.
            std::unique_lock lock(gateMutex);
            ++gateArrived;
            // Each arrival wakes the earlier waiters, so the one that completes the count releases
            // them all.
            gateCv.notify_all();
            // On a timeout wait_for returns the predicate's last value, so false means that
            // neither the count nor OpenGate was reached in time.
            bool all = gateCv.wait_for(lock, std::chrono::seconds(5), [] { return gateArrived >= gateCount || gateOpen; });
            res.set_content(all ? "together" : "alone", "text/plain");
        });
        s.Get("/downgrade", [](const httplib::Request& req, httplib::Response& res) {
            // The target port comes from the query, as the plain server picks its port only while
            // the test runs.
            res.set_redirect("http://127.0.0.1:" + req.get_param_value("port") + "/plain");
        });
        s.Get("/upgrade", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello?i=up"); });
        // Status 307 asks for the same method and body again. That matters here because /echo is
        // registered for POST only.
        s.Post("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo", 307); });
        s.Post("/bigpost", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1 << 20, 'z'), "application/octet-stream");
        });
        s.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Sends one byte every 100 ms for up to 40 rounds, about 4 s in all, and stops early
            // once the client has gone.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 40 && sink.is_writable(); ++i) {
                    sink.write("x", 1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                sink.done();
                return true;
            });
        });
        // The routes are all registered before the server starts, so the table does not change
        // while requests are being served.
        server->Start();
    }
    static void TearDownTestSuite() {
        // The gate opens first, so a handler still waiting there can return before its server is
        // destroyed. The client shuts down next, and the server goes before the CA it was built
        // from.
        OpenGate();
        Http::Shutdown();
        delete server;
        delete ca;
    }
    void SetUp() override {
        // A test may have left another CA in place, so it is set again for each one and the tests
        // can run in any order.
        Http::SetCaFile(ca->pemPath());
        std::lock_guard lock(gateMutex);
        gateArrived = 0;
        gateOpen = false;
    }
    static void OpenGate() {
        // Setting the flag under the mutex closes the gap between a waiter's check and its sleep,
        // where a notification would be lost.
        std::lock_guard lock(gateMutex);
        gateOpen = true;
        gateCv.notify_all();
    }

    static inline zeltest::TestCa* ca = nullptr;
    static inline zeltest::TestHttpsServer* server = nullptr;
    static inline std::mutex gateMutex;
    static inline std::condition_variable gateCv;
    static inline int gateArrived = 0, gateCount = 1000;
    static inline bool gateOpen = false;
};

TEST_F(HttpTest, GetWithHeaders) {
    auto req = Http::Get(server->Url("/hello?i=7"), {{"User-Agent", "ZelTest/1"}});
    ASSERT_TRUE(req->WaitForTests(10));
    EXPECT_EQ(req->error(), "");
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "hello ZelTest/1 7");
    // The server sent the name as X-Test, so the lookup must ignore case.
    EXPECT_EQ(req->responseHeader("x-test"), "1");
    EXPECT_EQ(req->progress(), 1.0f);

    auto big = Http::Get(server->Url("/big"));
    ASSERT_TRUE(big->WaitForTests(10));
    EXPECT_EQ(big->error(), "");
    EXPECT_EQ(big->bytes().size(), 1u << 20);
}

TEST_F(HttpTest, FormPostKeepsFieldOrderAndEscapes) {
    auto req = Http::PostForm(server->Url("/echo"),
                              {{"Action", "Login"}, {"Mail", "a b@c.d"}, {"Password", "x&y=z"}, {"\xC3\x9C", "+"}});
    ASSERT_TRUE(req->WaitForTests(10));
    EXPECT_EQ(req->error(), "");
    // Fields stay in the order given. A space becomes %20 and not a plus, a literal plus becomes
    // %2B, and the non-ASCII name is escaped byte by byte from its UTF-8 form. The last part shows
    // that the server decodes Mail back to the original.
    EXPECT_EQ(req->text(),
              "Action=Login&Mail=a%20b%40c.d&Password=x%26y%3Dz&%C3%9C=%2B|application/x-www-form-urlencoded|a b@c.d");
}

TEST_F(HttpTest, HttpErrorsAndFailuresAreReported) {
    auto missing = Http::Get(server->Url("/missing"));
    ASSERT_TRUE(missing->WaitForTests(10));
    // An HTTP error status fills error() but does not discard the answer: the code and the body
    // stay readable.
    EXPECT_NE(missing->error().find("404"), std::string::npos) << missing->error();
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->text(), "nope");

    // A port that is bound but not listening refuses the connection.
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    // The port was left at zero, so the kernel chose a free one, and this call reads it back.
    getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    auto refused = Http::Get("https://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    ASSERT_TRUE(refused->WaitForTests(10));
    // The socket stays open until the request has finished, so no other process can take the port
    // and answer on it.
    close(sock);
    EXPECT_FALSE(refused->error().empty());
    EXPECT_EQ(refused->responseCode(), 0);

    // Unsupported schemes and malformed addresses still yield a request object, which finishes
    // with an error and no bytes.
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url"}) {
        auto req = Http::Get(url);
        ASSERT_TRUE(req->WaitForTests(10));
        EXPECT_FALSE(req->error().empty()) << url;
        EXPECT_TRUE(req->bytes().empty()) << url;
    }
    // The line break would end this header and begin a second one on the wire, so the request must
    // fail instead of being sent.
    auto injected = Http::Get(server->Url("/hello"), {{"X-A", "b\r\nX-Injected: 1"}});
    ASSERT_TRUE(injected->WaitForTests(10));
    EXPECT_NE(injected->error().find("Invalid header"), std::string::npos);
}

TEST_F(HttpTest, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
    // A plain server that counts what reaches it.
    httplib::Server plain;
    // Atomic because the handler raises it on a thread of the plain server.
    std::atomic<int> hits{0};
    plain.Get("/plain", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("in the clear", "text/plain");
    });
    // Binding before the thread starts makes the port known in time for the redirect address.
    const int port = plain.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { plain.listen_after_bind(); });
    auto req = Http::Get(server->Url("/downgrade?port=" + std::to_string(port)));
    ASSERT_TRUE(req->WaitForTests(10));
    plain.stop();
    // Once the thread is joined no handler can still run, so the count read below is final.
    thread.join();
    EXPECT_FALSE(req->error().empty());
    EXPECT_TRUE(req->bytes().empty());
    EXPECT_EQ(hits.load(), 0);
    // Redirects within https are still followed.
    auto up = Http::Get(server->Url("/upgrade"));
    ASSERT_TRUE(up->WaitForTests(10));
    EXPECT_EQ(up->error(), "");
    EXPECT_NE(up->text().find(" up"), std::string::npos) << up->text();
}

TEST_F(HttpTest, ANulInTheAddressOrAHeaderIsRefusedNotCut) {
    const std::string url = server->Url("/hello");
    // Cut at the NUL, this address would be /hello, a working route, and the request would succeed
    // with code 200. The explicit length is needed because a string built from the literal alone
    // would be empty.
    auto inUrl = Http::Get(url + std::string("\0", 1) + "/../other");
    ASSERT_TRUE(inUrl->WaitForTests(10));
    EXPECT_NE(inUrl->error().find("Invalid URL"), std::string::npos) << inUrl->error();
    EXPECT_EQ(inUrl->responseCode(), 0);
    // The length 7 keeps the bytes after the NUL. Without it the value would be plain "abc" and
    // there would be nothing to refuse.
    auto inHeader = Http::Get(url, {{"X-Token", std::string("abc\0def", 7)}});
    ASSERT_TRUE(inHeader->WaitForTests(10));
    EXPECT_NE(inHeader->error().find("Invalid header"), std::string::npos) << inHeader->error();
    EXPECT_EQ(inHeader->responseCode(), 0);
}

TEST_F(HttpTest, ABodyCutAtTheSizeLimitIsAnErrorWithNoBody) {
    Http::SetMaxBodyBytes(64 * 1024);
    auto big = Http::Get(server->Url("/big"));  // 1 MiB
    ASSERT_TRUE(big->WaitForTests(10));
    // The limit applies to later requests as well, so it goes back up as soon as this one is done.
    // The second fetch of /big depends on that.
    Http::SetMaxBodyBytes(256u << 20);
    EXPECT_NE(big->error().find("larger than the limit of 65536 bytes"), std::string::npos) << big->error();
    // The part received before the limit was reached is dropped, so a caller cannot mistake it for
    // the whole body.
    EXPECT_TRUE(big->bytes().empty());
    auto whole = Http::Get(server->Url("/big"));
    ASSERT_TRUE(whole->WaitForTests(10));
    EXPECT_EQ(whole->bytes().size(), 1u << 20);
}

TEST_F(HttpTest, UntrustedCertificateIsRefused) {
    zeltest::TestCa otherCa("Someone Else's CA");
    zeltest::TestHttpsServer other(otherCa);
    other.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    other.Start();
    auto req = Http::Get(other.Url("/hello"));
    ASSERT_TRUE(req->WaitForTests(10));
    EXPECT_FALSE(req->error().empty());
    EXPECT_NE(req->error().find("certificate"), std::string::npos) << req->error();
    // The TLS handshake fails before any HTTP is exchanged, so there is no status to report.
    EXPECT_EQ(req->responseCode(), 0);
    EXPECT_EQ(req->text(), "");
    // The same server is accepted once its own CA is the trusted one.
    Http::SetCaFile(otherCa.pemPath());
    auto trusted = Http::Get(other.Url("/hello"));
    ASSERT_TRUE(trusted->WaitForTests(10));
    EXPECT_EQ(trusted->error(), "");
    EXPECT_EQ(trusted->text(), "secret");
}

TEST_F(HttpTest, OptionsOfOneRequestLeaveTheOthersAlone) {
    zeltest::TestCa otherCa("Another Test CA");
    zeltest::TestHttpsServer other(otherCa);
    other.server().Post("/echo", [](const httplib::Request&, httplib::Response& res) { res.set_content("own", "text/plain"); });
    other.Start();
    eng::HttpOptions own;
    own.caFile = otherCa.pemPath();
    // Three requests are started before any is awaited, so options leaking from one to another
    // would show. With its own CA the first succeeds, and the same address without it fails. The
    // third fails because a request's CA file replaces the shared one and is not added to it.
    auto trusted = Http::PostForm(other.Url("/echo"), {{"a", "1"}}, {}, own);
    auto plain = Http::PostForm(other.Url("/echo"), {{"a", "1"}});
    auto oursWithOwn = Http::PostForm(server->Url("/echo"), {{"a", "1"}}, {}, own);
    ASSERT_TRUE(trusted->WaitForTests(10) && plain->WaitForTests(10) && oursWithOwn->WaitForTests(10));
    EXPECT_EQ(trusted->error(), "");
    EXPECT_EQ(trusted->text(), "own");
    EXPECT_NE(plain->error().find("certificate"), std::string::npos) << plain->error();
    EXPECT_NE(oursWithOwn->error().find("certificate"), std::string::npos) << oursWithOwn->error();

    struct Case {
        const char* path;
        eng::HttpOptions options;
        const char* error;  // part of the expected error; empty: success
    };
    eng::HttpOptions noRedirect;
    noRedirect.followRedirects = false;
    eng::HttpOptions small;
    small.maxBodyBytes = 4096;
    eng::HttpOptions quick;
    // Far below the 4 s or so that /slow takes to send its whole body.
    quick.timeoutSeconds = 0.5;
    // The first four rows pair a route with and without an option, which shows that the option
    // causes the failure. The fragment "imeout" matches both spellings of the first letter.
    const Case cases[] = {
        {"/moved", {}, ""},
        {"/moved", noRedirect, "Redirect refused"},
        {"/bigpost", {}, ""},
        {"/bigpost", small, "larger than the limit of 4096 bytes"},
        {"/slow", quick, "imeout"},
    };
    for (const Case& c : cases) {
        auto req = Http::PostForm(server->Url(c.path), {{"Mail", "m"}}, {}, c.options);
        ASSERT_TRUE(req->WaitForTests(10)) << c.path;
        if (*c.error) {
            EXPECT_NE(req->error().find(c.error), std::string::npos) << c.path << ": " << req->error();
            // A timed-out request may already hold a few of the bytes sent by /slow, so its body
            // is left unchecked.
            if (c.options.timeoutSeconds == 0) { EXPECT_TRUE(req->bytes().empty()) << c.path; }
        } else {
            EXPECT_EQ(req->error(), "") << c.path;
            EXPECT_FALSE(req->bytes().empty()) << c.path;
        }
    }
}

TEST_F(HttpTest, RequestsRunInTheBackgroundTogetherAndCanBeCancelled) {
    gateCount = 1000;  // nobody gets through on their own
    auto waiting = Http::Get(server->Url("/gate"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(waiting->isDone());  // the server holds the answer: the caller was not held
    EXPECT_EQ(waiting->error(), "");
    EXPECT_TRUE(waiting->bytes().empty());
    waiting->Cancel();
    ASSERT_TRUE(waiting->WaitForTests(5));
    EXPECT_EQ(waiting->error(), "Request cancelled");
    OpenGate();

    {
        std::lock_guard lock(gateMutex);
        gateArrived = 0;
        gateOpen = false;
        gateCount = 5;
    }
    std::vector<std::shared_ptr<eng::HttpRequest>> reqs;
    // All five start before the first is awaited. If the client ran them one after another, the
    // first would wait at the gate for 5 s and read "alone".
    for (int i = 0; i < 5; ++i) reqs.push_back(Http::Get(server->Url("/gate")));
    for (auto& r : reqs) {
        ASSERT_TRUE(r->WaitForTests(10));
        EXPECT_EQ(r->error(), "");
        EXPECT_EQ(r->text(), "together");
    }
    // The cancelled request must have left the count too, not only the five that were answered.
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST(HttpEscapeTest, EscapesAndUnescapes) {
    struct Case { std::string text, escaped; };
    // Unreserved characters pass through unchanged and other bytes become %XX with capital digits.
    // The last text needs its explicit length of 2, because it begins with a NUL.
    const Case cases[] = {
        {"", ""}, {"abcXYZ019-._~", "abcXYZ019-._~"}, {"a b&c=d/?#", "a%20b%26c%3Dd%2F%3F%23"},
        {"\xC3\xA9+%", "%C3%A9%2B%25"}, {std::string("\0\n", 2), "%00%0A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Http::EscapeUrl(c.text), c.escaped);
        // A failed decode becomes "<failed>", which equals none of the texts, so it cannot pass
        // for an empty result.
        EXPECT_EQ(Http::UnescapeUrl(c.escaped).value_or("<failed>"), c.text);
    }
    // Decoding reads a plus as a space although encoding writes %20, which is why a literal plus
    // has to be sent as %2B.
    EXPECT_EQ(Http::UnescapeUrl("a+b%20c").value_or(""), "a b c");
    // In turn: no digits, one digit, two characters that are not hex, and a bad first digit later
    // in the text.
    for (const char* bad : {"%", "%4", "%zz", "a%G1"}) EXPECT_FALSE(Http::UnescapeUrl(bad)) << bad;
    EXPECT_EQ(Http::EncodeForm({{"b", "2"}, {"a", "1 2"}}), "b=2&a=1%202");
}

}  // namespace
