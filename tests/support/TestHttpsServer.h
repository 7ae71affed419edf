// A local HTTPS server for tests: cpp-httplib on 127.0.0.1 (an ephemeral port) with a certificate
// from a test certificate authority made at run time. Link the target zel_test_https.
#pragma once
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#error "link zel_test_https: cpp-httplib must be used with its OpenSSL support"
#endif
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace zeltest {

// Builds a throwaway certificate chain in memory and serves HTTPS on the loopback address with it.
// A TestCa signs its own certificate and writes it to a temporary PEM file, which a client under
// test can be told to trust. A TestHttpsServer makes its own key, gets a certificate from that CA
// and hands both to the httplib server. The server needs the CA only while it is constructed, but
// the PEM file is deleted with the TestCa. Handlers go in before Start(), which also settles the
// port that Url() puts in its addresses.
struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertDeleter {
    void operator()(X509* c) const { X509_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using CertPtr = std::unique_ptr<X509, CertDeleter>;

// `value` uses OpenSSL's configuration syntax, such as "critical,CA:TRUE". For a self-signed
// certificate `issuer` is `cert` itself. X509_add_ext stores a copy, so the extension made here is
// freed afterwards.
inline void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context tells OpenSSL where to look keys up: "hash" is computed from the subject's key
    // and "keyid" is copied from the issuer's certificate.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("test certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

/// A certificate authority that exists for one test run; its certificate is written to a PEM file.
class TestCa {
public:
    explicit TestCa(const std::string& name) : key_(EVP_EC_gen("P-256")) {
        cert_ = Make(name, key_.get(), nullptr, true);
        std::string pattern = (std::filesystem::temp_directory_path() / "zel-ca-XXXXXX").string();
        // mkstemp replaces the X's in `pattern` itself, so afterwards the string holds the real
        // path.
        int fd = mkstemp(pattern.data());
        if (fd < 0) throw std::runtime_error("test CA file");
        FILE* f = fdopen(fd, "w");
        PEM_write_X509(f, cert_.get());
        std::fclose(f);
        pemPath_ = pattern;
    }
    ~TestCa() { std::remove(pemPath_.c_str()); }
    TestCa(const TestCa&) = delete;
    TestCa& operator=(const TestCa&) = delete;

    /// The CA certificate as a PEM file, for Http::SetCaFile.
    const std::string& pemPath() const { return pemPath_; }

    /// A server certificate for 127.0.0.1 and localhost, signed by this CA.
    CertPtr Issue(EVP_PKEY* serverKey) const { return Make("127.0.0.1", serverKey, this, false); }

private:
    // With a null `issuer` the certificate names itself as issuer and is signed with `key`, which
    // is how the CA makes its own. Otherwise the name and the signing key come from `issuer`, and
    // `key` is only the public key being certified.
    CertPtr Make(const std::string& cn, EVP_PKEY* key, const TestCa* issuer, bool ca) const {
        CertPtr cert(X509_new());
        // The version field counts from zero, so 2 means X.509 v3, the version that allows
        // extensions.
        X509_set_version(cert.get(), 2);
        static long serial = 1;
        // The counter is shared by all CAs of the process, so no two certificates made in one run
        // have the same serial.
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
        // The validity runs from one hour ago to 24 hours ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
        X509_set_pubkey(cert.get(), key);
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
        X509* issuerCert = issuer ? issuer->cert_.get() : cert.get();
        X509_set_issuer_name(cert.get(), X509_get_subject_name(issuerCert));
        AddExtension(cert.get(), issuerCert, NID_basic_constraints, ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
        AddExtension(cert.get(), issuerCert, NID_key_usage,
                     ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
        // The identifier the CA's certificate gets here is what "keyid" copies into the
        // certificates it issues later.
        AddExtension(cert.get(), issuerCert, NID_subject_key_identifier, "hash");
        if (!ca) {
            AddExtension(cert.get(), issuerCert, NID_authority_key_identifier, "keyid");
            // Url() addresses the server by number, and clients compare a numeric host with the IP
            // entries, so a DNS entry alone would not match.
            AddExtension(cert.get(), issuerCert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
            AddExtension(cert.get(), issuerCert, NID_ext_key_usage, "serverAuth");
        }
        // The signature covers all fields and extensions, so signing has to come last.
        X509_sign(cert.get(), issuer ? issuer->key_.get() : key, EVP_sha256());
        return cert;
    }

    KeyPtr key_;
    CertPtr cert_;
    std::string pemPath_;
};

/// An HTTPS server on 127.0.0.1. Add handlers with server().Get(...) etc., then Start().
class TestHttpsServer {
public:
    explicit TestHttpsServer(const TestCa& ca)
        : key_(EVP_EC_gen("P-256")), cert_(ca.Issue(key_.get())), server_(cert_.get(), key_.get()) {
        // One request per connection, so stopping never waits for an idle kept-alive client.
        server_.set_keep_alive_max_count(1);
    }
    // Stopping makes listen_after_bind return, so the join can finish. The thread is not joinable
    // when Start() was never called or threw before creating it.
    ~TestHttpsServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    httplib::SSLServer& server() { return server_; }

    // Binds on the calling thread, so the port is known and a failure throws here instead of in
    // the server thread. It returns only once the server reports that it is running, so a request
    // may follow at once.
    void Start() {
        if (!server_.is_valid()) throw std::runtime_error("test HTTPS server is not valid");
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("test HTTPS server could not bind");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

private:
    // The order of these members matters: the certificate is issued for the key, and the server is
    // built from both.
    KeyPtr key_;
    CertPtr cert_;
    httplib::SSLServer server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace zeltest
