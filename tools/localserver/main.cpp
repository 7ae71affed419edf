// zelvanith-localserver: the game's cloud-save server on this machine only (127.0.0.1).
// On first start it makes its own certificate authority (valid for 127.0.0.1 and localhost only) and a
// server certificate in its folder, then points the game at itself: settings/CloudServer.json and the
// authority's certificate in the game's data folder. Its accounts live in its own folder, so wiping the
// game's data keeps them.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tools/localserver/LocalGameServer.h"

namespace fs = std::filesystem;

namespace {
constexpr int kDefaultPort = 47800;
// Set in main only once the server has started, and before the handlers that read it are
// installed.
zel::LocalGameServer* g_server = nullptr;

// An empty XDG_DATA_HOME counts as unset. With no HOME either, the result is relative to the
// working directory: "./.local/share".
std::string XdgData() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return x;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share";
}

std::string GameDataFolder() {
    if (const char* d = std::getenv("ZELVANITH_DATA_DIR"); d && *d) return d;
    return XdgData() + "/zelvanith";
}

// The context carries the subject and issuer certificates, because values such as "hash" and
// "keyid" are computed from them rather than read from the text. X509_add_ext stores its own copy,
// so the extension is freed here.
bool AddExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
    return true;
}

// A null issuer and issuerKey make a self-signed certificate. The caller owns the result, which is
// null when an extension or the signature fails.
X509* MakeCert(const char* cn, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool ca, long serial) {
    X509* c = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    // Validity starts an hour back, so a clock slightly behind still accepts a new certificate; it
    // ends 825 days (71,280,000 seconds) from now.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 60L * 60 * 24 * 825);
    X509_set_pubkey(c, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1,
                               -1, 0);
    X509* iss = issuer ? issuer : c;
    X509_set_issuer_name(c, X509_get_subject_name(iss));
    // The key identifier is a hash of the public key, so the key must be set before this. The
    // authority's own identifier must also exist before a server certificate is made, since
    // "keyid" below copies it from the issuer. pathlen:0 allows no further authority beneath this
    // one.
    bool ok = AddExt(c, iss, NID_basic_constraints, ca ? "critical,CA:TRUE,pathlen:0" : "critical,CA:FALSE") &&
              AddExt(c, iss, NID_key_usage, ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment") &&
              AddExt(c, iss, NID_subject_key_identifier, "hash");
    if (ca) ok = ok && AddExt(c, iss, NID_name_constraints, "critical,permitted;IP:127.0.0.1/255.255.255.255,permitted;DNS:localhost");
    else
        ok = ok && AddExt(c, iss, NID_authority_key_identifier, "keyid") &&
             AddExt(c, iss, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
             AddExt(c, iss, NID_ext_key_usage, "serverAuth");
    // Signing comes last because the signature covers every field and extension set above.
    // X509_sign returns 0 on failure.
    if (!ok || !X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256())) {
        X509_free(c);
        return nullptr;
    }
    return c;
}

// Writes the certificate if one is given, otherwise the private key, unencrypted.
bool WritePem(const fs::path& p, X509* cert, EVP_PKEY* key) {
    FILE* f = std::fopen(p.c_str(), "w");
    if (!f) return false;
    ::chmod(p.c_str(), 0600);
    bool ok = cert ? PEM_write_X509(f, cert) : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    // fclose is evaluated first, so the file is closed even after a failed write, and an error
    // while flushing the buffer counts as failure too.
    return std::fclose(f) == 0 && ok;
}

// The three files belong together: if one is missing, all are made anew, since a new server
// certificate needs a new authority to sign it.
bool MakeCertificates(const fs::path& dir) {
    if (fs::exists(dir / "server-cert.pem") && fs::exists(dir / "server-key.pem") && fs::exists(dir / "ca-cert.pem"))
        return true;
    EVP_PKEY* caKey = EVP_EC_gen("P-256");
    EVP_PKEY* key = EVP_EC_gen("P-256");
    // A failed step yields null and the later ones are skipped, so testing cert alone covers them
    // all. The OpenSSL free functions below accept null.
    X509* ca = caKey ? MakeCert("Zelvanith local server CA", caKey, nullptr, nullptr, true, 1) : nullptr;
    X509* cert = ca && key ? MakeCert("127.0.0.1", key, ca, caKey, false, 2) : nullptr;
    bool ok = cert && WritePem(dir / "ca-cert.pem", ca, nullptr) && WritePem(dir / "server-cert.pem", cert, nullptr) &&
              WritePem(dir / "server-key.pem", nullptr, key);
    // The authority's key is not kept: nothing else can ever be signed with it.
    X509_free(cert);
    X509_free(ca);
    EVP_PKEY_free(key);
    EVP_PKEY_free(caKey);
    return ok;
}

// Keeps the stored word if it has exactly the wanted length; a missing file or another length gets
// a new word, which replaces the file's content.
std::string ReadOrMakeSecret(const fs::path& p, size_t len) {
    std::ifstream in(p);
    std::string s;
    if (in >> s && s.size() == len) return s;
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    unsigned char r[64];
    RAND_bytes(r, sizeof r);
    s.clear();
    // Each byte picks one of 52 letters: 200 % 52 = 44 gives 's'. Letters only, so reading with >>
    // returns the whole word. Beyond 64 characters the bytes would repeat; the callers ask for 56
    // and 32.
    for (size_t i = 0; i < len; ++i) s += a[r[i % sizeof r] % 52];
    std::ofstream(p) << s << "\n";
    ::chmod(p.c_str(), 0600);
    return s;
}

void OnSignal(int) {
    if (g_server) g_server->StopListening();
}

int Usage() {
    std::cerr << "usage: zelvanith-localserver [--port N] [--data FOLDER] [--game-data FOLDER] [--forget] [--hold ACTION]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    int port = kDefaultPort;
    fs::path data = fs::path(XdgData()) / "zelvanith-localserver";
    fs::path game = GameDataFolder();
    bool forget = false;
    std::string hold;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read a value as
        // an option; null when none is left.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--port") {
            const char* v = next();
            if (!v) return Usage();
            port = std::atoi(v);
            if (port < 0 || port > 65535) return Usage();
        } else if (a == "--data") {
            const char* v = next();
            if (!v) return Usage();
            data = v;
        } else if (a == "--game-data") {
            const char* v = next();
            if (!v) return Usage();
            game = v;
        } else if (a == "--forget") {
            forget = true;
        } else if (a == "--hold") {
            const char* v = next();
            if (!v) return Usage();
            hold = v;
        } else {
            return Usage();
        }
    }
    std::error_code ec;
    // Handled after all arguments are read, so --game-data works before or after --forget. The
    // server's own folder, with its accounts and certificates, is left alone.
    if (forget) {
        fs::remove(game / "settings" / "CloudServer.json", ec);
        fs::remove(game / "settings" / "CloudServer-ca.pem", ec);
        std::cout << "The game in " << game << " no longer uses the local server.\n";
        return 0;
    }
    // With the error code this does not throw; a folder that could not be made shows up as a
    // failure in MakeCertificates.
    fs::create_directories(data, ec);
    ::chmod(data.c_str(), 0700);
    if (!MakeCertificates(data)) {
        std::cerr << "cannot make the certificates in " << data << "\n";
        return 1;
    }
    zel::LocalGameServer::Settings s;
    // Both words go to the server here and into the game's settings below, so the two sides agree,
    // and being stored they stay the same over restarts.
    s.gameHashCode = ReadOrMakeSecret(data / "game-hash.txt", 56);
    s.md5salt = ReadOrMakeSecret(data / "md5-salt.txt", 32);
    s.databasePath = (data / "accounts.sqlite").string();
    s.outboxPath = (data / "outbox.txt").string();
    zel::LocalGameServer server((data / "server-cert.pem").string(), (data / "server-key.pem").string(), s);
    server.SetRequestLog(true);
    if (!hold.empty()) {
        zel::LocalGameServer::Fault f;
        f.hold = true;
        server.AddFault(hold, f, 1000000);
    }
    // Started before the game's files are touched: if it fails, the game keeps its previous
    // settings.
    if (!server.Start("127.0.0.1", port)) return 1;

    fs::create_directories(game / "settings", ec);
    // Overwrites an older copy, because a newly made authority would not match it.
    fs::copy_file(data / "ca-cert.pem", game / "settings" / "CloudServer-ca.pem", fs::copy_options::overwrite_existing, ec);
    nlohmann::json j = {{"url", server.Url()},
                        {"gameHashCode", s.gameHashCode},
                        {"md5salt", s.md5salt},
                        {"caFile", "settings/CloudServer-ca.pem"}};
    {
        // Written beside the target and then renamed over it, so a reader finds the old or the new
        // settings, not half a file. The temporary stream closes at the end of its statement,
        // before the rename.
        const fs::path tmp = game / "settings" / "CloudServer.json.tmp";
        std::ofstream(tmp) << j.dump(2) << "\n";
        fs::rename(tmp, game / "settings" / "CloudServer.json", ec);
    }
    std::cout << "Serving " << server.Url() << "\n"
              << "Accounts: " << s.databasePath << "\n"
              << "The game in " << game << " now uses this server (settings/CloudServer.json).\n"
              << "Reset-password mails go to " << s.outboxPath << "\n"
              << std::flush;
    g_server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    server.Wait();
    return 0;
}
