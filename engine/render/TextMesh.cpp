/*
 * Keeps text and its settings, and derives a layout and then a mesh from them only when one is
 * asked for. Setters raise dirty_; layout() clears it by running Relayout, which in turn raises
 * meshDirty_, and textMesh() clears that by refilling the mesh. Reading the bounds therefore costs
 * a layout but no mesh.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace eng {

ZEL_REGISTER(TextMesh) { TextMesh::Reflect(r); }

void TextMesh::Reflect(TypeBuilder<TextMesh>& r) {
    r.Field("text", &TextMesh::text_);
    r.Field("font", &TextMesh::font_);
    r.Field("fontSize", &TextMesh::fontSize_);
    r.Field("characterSize", &TextMesh::characterSize_);
    r.Field("lineSpacing", &TextMesh::lineSpacing_);
    r.Field("anchor", &TextMesh::anchor_);
    r.Field("alignment", &TextMesh::alignment_);
    r.Field("fontStyle", &TextMesh::fontStyle_);
    r.Field("color", &TextMesh::color_);
    r.Field("richText", &TextMesh::richText_);
    r.Field("tabSize", &TextMesh::tabSize_);
    r.Field("offsetZ", &TextMesh::offsetZ_);
    r.Field("wrapWidth", &TextMesh::wrapWidth_);
}

TextMesh::TextMesh() = default;
TextMesh::~TextMesh() = default;

void TextMesh::SetText(std::string t) {
    // Setting the same text each frame costs no new layout.
    if (t == text_) return;
    text_ = std::move(t);
    dirty_ = true;
}

Font* TextMesh::font() const {
    // The default font is stored on first use, so that layout() can watch its atlas too.
    if (!font_) const_cast<TextMesh*>(this)->font_ = Font::Default();
    return font_.get();
}

void TextMesh::SetFont(std::shared_ptr<Font> f) {
    font_ = std::move(f);
    dirty_ = true;
}

bool TextMesh::HasCharacter(char32_t c) const {
    Font* f = font();
    return f && f->HasCharacter(c);
}

void TextMesh::Relayout() {
    Font* f = font();
    TextSettings s;
    s.fontSize = fontSize_;
    s.characterSize = characterSize_;
    s.lineSpacing = lineSpacing_;
    s.anchor = anchor_;
    s.alignment = alignment_;
    s.fontStyle = fontStyle_;
    s.color = color_;
    s.richText = richText_;
    s.tabSize = tabSize_;
    s.offsetZ = offsetZ_;
    s.wrapWidth = wrapWidth_;
    if (f) {
        layout_ = TextLayout::Build(*f, text_, s);
        // The width the quads' uvs were divided by; layout() compares it with the atlas.
        atlasWidth_ = f->atlas().width();
    } else {
        layout_ = TextLayoutResult{};
    }
    dirty_ = false;
    meshDirty_ = true;
}

const TextLayoutResult& TextMesh::layout() {
    // A grown atlas moves every glyph's uv: lay out again.
    if (dirty_ || (font_ && font_->atlas().width() != atlasWidth_)) Relayout();
    return layout_;
}

Bounds TextMesh::bounds() {
    Bounds lb = layout().bounds;
    if (!gameObject()) return lb;
    const Matrix4x4& w = transform()->localToWorldMatrix();
    Bounds b;
    b.center = w.MultiplyPoint3x4(lb.center);
    // The absolute matrix entries give the world box around the turned local box: extents (2, 1,
    // 0) turned 90 degrees about z become (1, 2, 0).
    for (int row = 0; row < 3; ++row)
        b.extents[row] = std::fabs(w(row, 0)) * lb.extents.x + std::fabs(w(row, 1)) * lb.extents.y +
                         std::fabs(w(row, 2)) * lb.extents.z;
    return b;
}

Mesh* TextMesh::textMesh() {
    // Must come before the meshDirty_ test, as a new layout raises that flag.
    const TextLayoutResult& l = layout();
    if (!mesh_) {
        mesh_ = Object::New<Mesh>();
        mesh_->SetName("Text");
        meshDirty_ = true;
    }
    if (!meshDirty_) return mesh_.get();
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> col;
    std::vector<Vector3> nrm;
    std::vector<uint32_t> idx;
    v.reserve(l.quads.size() * 4);
    for (const GlyphQuad& q : l.quads) {
        // Corners go in as bottom-left, bottom-right, top-left, top-right; b is the index of the
        // first.
        uint32_t b = static_cast<uint32_t>(v.size());
        v.push_back({q.min.x, q.min.y, q.min.z});
        v.push_back({q.max.x, q.min.y, q.min.z});
        // Only the top edge moves by the shear, which slants the glyph and leaves its bottom edge
        // in place.
        v.push_back({q.min.x + q.shear, q.max.y, q.min.z});
        v.push_back({q.max.x + q.shear, q.max.y, q.min.z});
        uv.push_back({q.uvMin.x, q.uvMin.y});
        uv.push_back({q.uvMax.x, q.uvMin.y});
        uv.push_back({q.uvMin.x, q.uvMax.y});
        uv.push_back({q.uvMax.x, q.uvMax.y});
        for (int k = 0; k < 4; ++k) {
            col.push_back(q.color);
            nrm.push_back({0, 0, -1});
        }
        // Clockwise seen from -z: readable by a camera looking along +z.
        idx.insert(idx.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    }
    mesh_->Clear();
    mesh_->SetVertices(std::move(v));
    mesh_->SetNormals(std::move(nrm));
    mesh_->SetUV(std::move(uv));
    mesh_->SetColors(std::move(col));
    mesh_->SetTriangles(std::move(idx));
    // The layout's box already includes the shear, so it is used as it is.
    mesh_->SetBounds(l.bounds);
    meshDirty_ = false;
    return mesh_.get();
}

void TextMesh::Awake() {
    // Reflected fields are bound to the members themselves, so values written through them do not
    // pass the setters that raise the flag.
    dirty_ = true;
    GameObject* go = gameObject();
    if (!go) return;
    auto* r = go->GetComponent<MeshRenderer>();
    if (!r) r = go->AddComponent<MeshRenderer>();
    // A material already on the renderer is kept.
    if (r && !r->sharedMaterial() && font()) r->SetSharedMaterial(font()->material());
}

}  // namespace eng
