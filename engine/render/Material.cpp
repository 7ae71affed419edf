/*
 * Stores and resolves the named values that a material hands to its shader. Finders return a
 * pointer to the stored value, or null when the name was never set, and the getters build on them.
 * A material's float, vector and colour getters then try the shader's declared default and finally
 * zero, while a property block goes straight to zero. Texture scale and offset share one vector,
 * stored under the texture's name plus "_ST".
 */
#include "engine/render/Material.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

// Colours are stored as vectors, r to x through a to w, so FindArray serves both kinds. An earlier
// array under the name is replaced.
void MaterialProperties::SetColorArray(const std::string& name, const std::vector<Color>& c) {
    std::vector<Vector4> v;
    v.reserve(c.size());
    for (const Color& x : c) v.emplace_back(x.r, x.g, x.b, x.a);
    arrays_[name] = std::move(v);
}

const float* MaterialProperties::FindFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? nullptr : &it->second;
}
const Vector4* MaterialProperties::FindVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? nullptr : &it->second;
}
const std::shared_ptr<Texture>* MaterialProperties::FindTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}
const std::vector<Vector4>* MaterialProperties::FindArray(const std::string& name) const {
    auto it = arrays_.find(name);
    return it == arrays_.end() ? nullptr : &it->second;
}

void MaterialProperties::Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
    arrays_.clear();
}

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    const float* f = FindFloat(name);
    return f ? *f : 0.0f;
}
Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    const Vector4* v = FindVector(name);
    return v ? *v : Vector4();
}
Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    Vector4 v = GetVector(name);
    return Color(v.x, v.y, v.z, v.w);
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(const std::string& name) const {
    const auto* t = FindTexture(name);
    return t ? *t : nullptr;
}

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    // Without a shader the name is left alone; Create can get here with none if "Unlit" is not
    // found either.
    if (shader_) SetName(shader_->name());
}

std::shared_ptr<Material> Material::Copy(const Material& original) {
    auto m = Object::New<Material>(original.shader_);
    m->SetName(original.name());
    m->CopyPropertiesFrom(original);
    return m;
}

// The name is not copied; Copy sets it separately. Textures are shared with the other material,
// not duplicated.
void Material::CopyPropertiesFrom(const Material& other) {
    shader_ = other.shader_;
    props_ = other.props_;
    keywords_ = other.keywords_;
    // Counts this material's own changes rather than taking the other's number, which might equal
    // a version already used here for a different keyword set.
    ++keywordsVersion_;
    renderQueue_ = other.renderQueue_;
    disableFrustumCulling = other.disableFrustumCulling;
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
    auto s = Shader::Find(shaderName);
    if (!s) s = Shader::Find("Unlit");
    return Object::New<Material>(std::move(s));
}

int Material::renderQueue() const {
    // Any negative value means unset, so 0 is a valid explicit queue. With no shader either, the
    // result is 2000.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

float Material::GetFloat(const std::string& name) const {
    if (const float* f = props_.FindFloat(name)) return *f;
    // Shader defaults are kept as vectors, and a float's default sits in x.
    if (shader_)
        if (const ShaderProperty* p = shader_->FindProperty(name)) return p->defaultValue.x;
    return 0.0f;
}

Vector4 Material::GetVector(const std::string& name) const {
    if (const Vector4* v = props_.FindVector(name)) return *v;
    if (shader_)
        if (const ShaderProperty* p = shader_->FindProperty(name)) return p->defaultValue;
    return Vector4();
}

Color Material::GetColor(const std::string& name) const {
    Vector4 v = GetVector(name);
    return Color(v.x, v.y, v.z, v.w);
}

// Unlike the numeric getters, this does not consult the shader: an unset texture is null even when
// HasProperty is true.
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    const auto* t = props_.FindTexture(name);
    return t ? *t : nullptr;
}

std::vector<Color> Material::GetColorArray(const std::string& name) const {
    std::vector<Color> out;
    if (const auto* a = props_.FindArray(name))
        for (const Vector4& v : *a) out.emplace_back(v.x, v.y, v.z, v.w);
    return out;
}

void Material::SetTextureOffset(const std::string& name, Vector2 offset) {
    Vector4 st = GetVector(name + "_ST");
    // Only a value set on this material counts; otherwise scale starts at 1 and offset at 0.
    if (!props_.FindVector(name + "_ST")) st = Vector4(1, 1, 0, 0);
    props_.SetVector(name + "_ST", Vector4(st.x, st.y, offset.x, offset.y));
}

// Replaces x and y and keeps the offset in z and w: with (1, 1, 0.5, 0) stored, a scale of (2, 3)
// gives (2, 3, 0.5, 0).
void Material::SetTextureScale(const std::string& name, Vector2 scale) {
    Vector4 st = props_.FindVector(name + "_ST") ? *props_.FindVector(name + "_ST") : Vector4(1, 1, 0, 0);
    props_.SetVector(name + "_ST", Vector4(scale.x, scale.y, st.z, st.w));
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    const Vector4* st = props_.FindVector(name + "_ST");
    return st ? Vector2(st->z, st->w) : Vector2(0, 0);
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    const Vector4* st = props_.FindVector(name + "_ST");
    return st ? Vector2(st->x, st->y) : Vector2(1, 1);
}

bool Material::HasProperty(const std::string& name) const {
    if (shader_ && shader_->FindProperty(name)) return true;
    return props_.FindFloat(name) || props_.FindVector(name) || props_.FindTexture(name) || props_.FindArray(name);
}

}  // namespace eng
