// Makes render resources loadable by path and lets templates hold models.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderFiles.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace eng {
namespace {

std::shared_ptr<Material> LoadMaterial(const std::string& fullPath) {
    auto text = RenderFiles::ReadText(fullPath);
    // Parsing runs with exceptions off, so malformed text yields a discarded value. That and an
    // unreadable file both fail the object check below.
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        Log::Error("Material " + fullPath + ": not a JSON object");
        return nullptr;
    }
    auto mat = Material::Create(j.value("shader", std::string("Lit")));
    // A queue that is absent or not an integer leaves the one the new material already has.
    if (j.contains("queue") && j["queue"].is_number_integer()) mat->SetRenderQueue(j["queue"].get<int>());
    mat->disableFrustumCulling = j.value("disableFrustumCulling", false);
    if (auto it = j.find("keywords"); it != j.end() && it->is_array())
        for (const auto& k : *it)
            if (k.is_string()) mat->EnableKeyword(k.get<std::string>());
    if (auto it = j.find("properties"); it != j.end() && it->is_object()) {
        for (const auto& [name, v] : it->items()) {
            if (v.is_number()) {
                mat->SetFloat(name, v.get<float>());
            } else if (v.is_array() && v.size() >= 1 && v.size() <= 4) {
                // Arrays shorter than four get w = 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
                // Entries that aren't numbers keep their default.
                Vector4 x(0, 0, 0, v.size() == 4 ? 0.0f : 1.0f);
                for (size_t i = 0; i < v.size(); ++i)
                    if (v[i].is_number()) x[static_cast<int>(i)] = v[i].get<float>();
                mat->SetVector(name, x);
            } else if (v.is_string()) {
                Color c;
                // A string starting with '#' is tried as a colour first; if that fails, it is
                // treated as a texture path. When no texture loads either, the property isn't set.
                if (v.get<std::string>().rfind('#', 0) == 0 && Color::TryParseHtmlString(v.get<std::string>(), c)) {
                    mat->SetColor(name, c);
                } else if (auto t = Resources::Load<Texture2D>(v.get<std::string>())) {
                    mat->SetTexture(name, t);
                }
            }
        }
    }
    return mat;
}

// Gives only the file's first mesh. The shared pointer keeps it alive after the rest of the model
// data is released.
std::shared_ptr<Mesh> LoadModelMesh(const std::string& fullPath) {
    auto data = Model::LoadFile(fullPath);
    if (!data || data->meshes.empty()) return nullptr;
    return data->meshes.front();
}

// Initialising this constant runs the registrations as a side effect; its value carries no
// information.
const bool kRegistered = [] {
    Resources::RegisterLoader<Texture2D>({".png", ".jpg", ".jpeg", ".tga", ".bmp"}, &Texture2D::LoadFile);
    Resources::RegisterLoader<Material>({".mat"}, &LoadMaterial);
    Resources::RegisterLoader<Mesh>({".gltf", ".glb"}, &LoadModelMesh);
    Resources::RegisterLoader<Shader>({".glsl"}, [](const std::string& full) -> std::shared_ptr<Shader> {
        auto text = RenderFiles::ReadText(full);
        auto s = Object::New<Shader>();
        // Reduces the path to the bare name: "a/shaders/Lit.glsl" becomes "Lit". Without a slash,
        // npos + 1 wraps to 0 and the whole name is kept.
        std::string stem = full.substr(full.find_last_of('/') + 1);
        stem = stem.substr(0, stem.find_last_of('.'));
        if (!text || !s->Parse(stem, *text)) return nullptr;
        return s;
    });
    Resources::RegisterLoader<Font>({".ttf", ".otf"}, [](const std::string& full) -> std::shared_ptr<Font> {
        auto f = Object::New<Font>();
        if (!f->LoadFile(full)) return nullptr;
        // The name check keeps the fallback font from being attached to itself. If the fallback
        // can't be loaded, the font is still returned without it.
        if (auto fb = Font::Load("DroidSansFallback"); fb && full.find("DroidSansFallback") == std::string::npos)
            f->AddFallback(fb);
        return f;
    });
    // Passes Expand as a callback, through which templates get a model's nodes built under an
    // object.
    TemplateLoader::RegisterModelExpander(&Model::Expand);
    return true;
}();

}  // namespace
}  // namespace eng
