// Named shader values (float, vector/colour, texture, vector array): what a material or a
// per-renderer property block holds.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace eng {

// A forward declaration is enough, since only shared pointers to textures are held here.
class Texture;

// Each kind has its own map, so one name can hold a float and a vector at once, and setting one
// leaves the other in place.
class MaterialProperties {
public:
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    // Shares the float map, so FindFloat reads it back. Integers beyond 16,777,216 may be rounded.
    void SetInt(const std::string& name, int v) { floats_[name] = static_cast<float>(v); }
    void SetVector(const std::string& name, const Vector4& v) { vectors_[name] = v; }
    // Shares the vector map: a later SetVector under the same name overwrites the colour.
    void SetColor(const std::string& name, const Color& c) { vectors_[name] = Vector4(c.r, c.g, c.b, c.a); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { textures_[name] = std::move(t); }
    void SetVectorArray(const std::string& name, std::vector<Vector4> v) { arrays_[name] = std::move(v); }
    void SetColorArray(const std::string& name, const std::vector<Color>& c);

    // The pointer refers to the stored value itself. It survives other names being added but not
    // Clear, and it sees later writes to the same name.
    const float* FindFloat(const std::string& name) const;
    const Vector4* FindVector(const std::string& name) const;
    /// nullptr when not set; a set-but-empty texture reads as a stored empty pointer.
    const std::shared_ptr<Texture>* FindTexture(const std::string& name) const;
    const std::vector<Vector4>* FindArray(const std::string& name) const;

    // A texture set to null still has an entry, so it makes this false.
    bool empty() const { return floats_.empty() && vectors_.empty() && textures_.empty() && arrays_.empty(); }
    void Clear();

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Vector4>& vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }
    const std::map<std::string, std::vector<Vector4>>& arrays() const { return arrays_; }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::vector<Vector4>> arrays_;
};

/// Per-renderer overrides of material values, without copying the material.
class MaterialPropertyBlock : public MaterialProperties {
public:
    // A block knows no shader, so an unset name gives zero, or null for a texture. Use the Find
    // methods to tell unset from a stored zero.
    float GetFloat(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
};

}  // namespace eng
