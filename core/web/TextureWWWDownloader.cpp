/*
 * Keeps one shared record per address and completes it over time. GetTexture fills the record at
 * once from a built-in resource or the disk cache when it can; otherwise it leaves done false with
 * no request, which is how StepDownloadingTextures recognises work to start. Update drives that
 * step, which downloads, decodes and caches. Callers poll done on the record they hold: done with
 * a null texture means the download failed, and that address is not tried again while its record
 * is listed.
 */
#include "core/web/TextureWWWDownloader.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Ascii.h"
#include "engine/text/Md5.h"
#include "online/CloudSave_Utils.h"

ZEL_REGISTER(TextureWWWDownloader) {}

namespace {
const std::string kPrefix = "TextureWWWDownloader: ";

// A file name from an address may name a built-in resource only when it is a plain name.
bool IsPlainName(const std::string& name) {
    // The leading dot test also rejects "." and "..", and an empty name comes from an address
    // ending in "/".
    if (name.empty() || name[0] == '.') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != ' ') return false;
    return true;
}

std::shared_ptr<eng::Texture2D> Decode(const std::vector<uint8_t>& bytes) {
    auto tex = std::make_shared<eng::Texture2D>(4, 4, eng::TextureFormat::RGBA32, false);
    if (!tex->LoadImage(bytes)) return nullptr;
    return tex;
}
}  // namespace

std::string TextureWWWDownloader::GetFileName(const std::string& address) {
    // "a/b/pic.png" gives "pic.png"; a query after the name would stay part of it.
    const size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

std::string TextureWWWDownloader::CacheFileName(const std::string& address) {
    // Lower-cased like the lookup key in GetTexture, so addresses differing only in case share one
    // record and one cache file.
    return "cache/images/" + eng::Md5::Hex(eng::Ascii::ToLower(address));
}

std::shared_ptr<TextureWWWDownloader::DownloadedTexture> TextureWWWDownloader::GetTexture(
    const std::string& address, const std::string& resourcesFolder) {
    // Awake of the new component sets the handle, which is why it is read again below.
    if (!instance.get()) eng::GameObject::Create("TextureWWWDownloader")->AddComponent<TextureWWWDownloader>();
    TextureWWWDownloader* self = instance.get();
    if (!self) {
        eng::Log::Error(kPrefix + "No instance");
        return std::make_shared<DownloadedTexture>();
    }
    const std::string key = eng::Ascii::ToLower(address);
    // A known address returns its record in whatever state it is, loading or failed; the
    // resourcesFolder of the later call then plays no part.
    for (const auto& t : self->textures)
        if (eng::Ascii::ToLower(t->filePath) == key) return t;

    auto record = std::make_shared<DownloadedTexture>();
    record->filePath = address;
    // Listed before any lookup, so each early return below that leaves done false also queues the
    // download.
    self->textures.push_back(record);
    const std::string name = GetFileName(address);

    if (!resourcesFolder.empty() && IsPlainName(name)) {
        // Resources are looked up without the extension: "flag.png" in folder "Flags" is tried as
        // "Flags/flag".
        const size_t dot = name.rfind('.');
        const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
        if (auto tex = eng::Resources::TryLoad<eng::Texture2D>(resourcesFolder + "/" + stem)) {
            record->texture = tex;
            record->done = true;
            return record;
        }
    }

    const std::string cacheName = CacheFileName(address);
    if (!eng::DataFolder::Exists(cacheName)) return record;
    auto bytes = eng::DataFolder::ReadBytes(cacheName);
    auto tex = bytes ? Decode(*bytes) : nullptr;
    // An undecodable cache file leaves the record waiting, so the image is downloaded and, on
    // success, written over the bad file.
    if (!tex) {
        eng::Log::Error(kPrefix + "Load from cache exception the cached file is not a PNG or JPEG image: " + cacheName);
        record->texture.reset();
        record->done = false;
        return record;
    }
    record->texture = tex;
    record->done = true;
    return record;
}

void TextureWWWDownloader::StepDownloadingTextures() {
    // Records are appended and started in list order, so waiting ones come after all running ones
    // and this count is complete when the first waiting one is reached. A request found finished
    // is not counted, so its slot is reused in the same pass.
    int inFlight = 0;
    for (const auto& t : textures) {
        if (t->request) {
            // A reference into the record's request: it must not be used after the reset calls
            // below.
            WWWwrapper& www = *t->request;
            if (!www.isDone()) {
                ++inFlight;
                continue;
            }
            if (auto err = www.error()) {
                eng::Log::Error(kPrefix + "download failed: " + *err + " " + t->filePath);
                t->request.reset();
                t->done = true;
                continue;
            }
            auto tex = Decode(www.data());
            if (!tex) eng::Log::Error(kPrefix + "Texture cast exception the download is not a PNG or JPEG image: " + t->filePath);
            if (tex) {
                // The downloaded bytes are stored as received, and only after they decoded, so a
                // broken download never enters the cache. A failed write costs just the cache
                // copy; the texture is still delivered.
                if (!eng::DataFolder::WriteBytes(CacheFileName(t->filePath), www.data()))
                    eng::Log::Error(kPrefix + "Texture save to cache exception could not write " + CacheFileName(t->filePath));
                t->texture = tex;
            }
            t->request.reset();
            t->done = true;
        } else if (!t->done && inFlight < maxDownloadsAtOnce) {
            t->request = WWWwrapper::Get(CloudSave_Utils::GetUrlWithSecureProtocol(t->filePath));
            ++inFlight;
        }
    }
}

int TextureWWWDownloader::DownloadsInFlight() const {
    int n = 0;
    // A finished request that the step has not collected yet does not count.
    for (const auto& t : textures)
        if (t->request && !t->request->isDone()) ++n;
    return n;
}

void TextureWWWDownloader::Awake() {
    // The first instance wins; a later one removes its own game object and leaves the handle
    // alone.
    if (TextureWWWDownloader* other = instance.get(); other && other != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    instance = eng::Handle<TextureWWWDownloader>(this);
    eng::GameObject::DontDestroyOnLoad(gameObject());
}

void TextureWWWDownloader::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the handle of the surviving instance.
    if (instance.get() == this) instance = eng::Handle<TextureWWWDownloader>();
}
