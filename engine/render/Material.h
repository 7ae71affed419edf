// A material: a shader, its named values, keywords and a render queue. Renderers share materials;
// Renderer::material() makes the renderer's own copy on first access.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

namespace eng {

class Material : public Object {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    /// A copy with the same shader, values, keywords and queue.
    static std::shared_ptr<Material> Copy(const Material& original);
    void CopyPropertiesFrom(const Material& other);

    /// Material by shader name; an unknown name logs an error and falls back to "Unlit".
    static std::shared_ptr<Material> Create(const std::string& shaderName);

    Shader* shader() const { return shader_.get(); }
    const std::shared_ptr<Shader>& sharedShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> s) { shader_ = std::move(s); }

    /// The explicit queue, or the shader's when none was set (-1).
    int renderQueue() const;
    void SetRenderQueue(int q) { renderQueue_ = q; }

    /// Geometry moved or grown in the vertex shader (billboards, sprites): never frustum-culled.
    bool disableFrustumCulling = false;

    void SetFloat(const std::string& name, float v) { props_.SetFloat(name, v); }
    void SetInt(const std::string& name, int v) { props_.SetInt(name, v); }
    void SetVector(const std::string& name, const Vector4& v) { props_.SetVector(name, v); }
    void SetColor(const std::string& name, const Color& c) { props_.SetColor(name, c); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { props_.SetTexture(name, std::move(t)); }
    void SetColorArray(const std::string& name, const std::vector<Color>& c) { props_.SetColorArray(name, c); }
    void SetVectorArray(const std::string& name, std::vector<Vector4> v) { props_.SetVectorArray(name, std::move(v)); }
    void SetTextureOffset(const std::string& name, Vector2 offset);
    void SetTextureScale(const std::string& name, Vector2 scale);

    /// Set value, else the shader's default, else zero.
    float GetFloat(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    std::vector<Color> GetColorArray(const std::string& name) const;
    Vector2 GetTextureOffset(const std::string& name) const;
    Vector2 GetTextureScale(const std::string& name) const;
    /// Whether the shader declares the value (or it was set on this material).
    bool HasProperty(const std::string& name) const;

    /// "_Color" and "_MainTex" shorthands.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    void EnableKeyword(const std::string& k) {
        if (keywords_.insert(k).second) ++keywordsVersion_;
    }
    void DisableKeyword(const std::string& k) {
        if (keywords_.erase(k)) ++keywordsVersion_;
    }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

    const MaterialProperties& properties() const { return props_; }
    /// Changes whenever the keyword set changes (the backend's variant cache keys on it).
    uint64_t keywordsVersion() const { return keywordsVersion_; }

    /// The compiled variants this material last drew with (plain and instanced, each with and without
    /// point lights), so drawing needs no variant look-up by name; the GL backend fills and checks it.
    struct ProgramCache {
        const Shader* shader = nullptr;
        uint64_t stamp = 0;
        ShaderProgram* program = nullptr;
    };
    mutable ProgramCache programCache[2][2];

private:
    std::shared_ptr<Shader> shader_;
    MaterialProperties props_;
    std::set<std::string> keywords_;
    int renderQueue_ = -1;
    uint64_t keywordsVersion_ = 1;
};

}  // namespace eng
