// Serves images by address: a built-in resource, else a file cached earlier in the data folder, else
// an https download (at most 3 at once) that is then cached. Cache files are named by the MD5 of the
// lower-cased address in "cache/images", so no address can name another file of the data folder.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/web/WWWwrapper.h"
#include "engine/scene/Component.h"

namespace eng {
class Texture2D;
}

class TextureWWWDownloader : public eng::Component {
    ZEL_COMPONENT(TextureWWWDownloader, eng::Component)
public:
    /// One image, shared by every caller asking for the same address; polled in place.
    struct DownloadedTexture {
        std::string filePath;
        std::shared_ptr<WWWwrapper> request;
        bool done = false;
        std::shared_ptr<eng::Texture2D> texture;
    };

    static constexpr int maxDownloadsAtOnce = 3;
    static inline eng::Handle<TextureWWWDownloader> instance;
    std::vector<std::shared_ptr<DownloadedTexture>> textures;

    static std::shared_ptr<DownloadedTexture> GetTexture(const std::string& address, const std::string& resourcesFolder = "");
    /// The part after the last "/", or the whole text.
    static std::string GetFileName(const std::string& address);
    /// The data-folder name an address is cached under.
    static std::string CacheFileName(const std::string& address);

    void StepDownloadingTextures();
    int DownloadsInFlight() const;

    void Awake() override;
    void Update() override { StepDownloadingTextures(); }
    void OnDestroy() override;
};
