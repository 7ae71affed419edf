/*
 * Loads glTF models into shared ModelData and builds GameObject trees from it. Load looks in a
 * cache by path and, on a miss, goes through LoadFile to LoadGltf, which reads materials, then
 * meshes, then nodes, and finally picks the roots; later stages refer to earlier ones by index, so
 * order and positions matter. Coordinates change on the way in: x is mirrored for vertices and
 * node transforms, and v is flipped together with the image rows. Build then walks the nodes from
 * the roots, and the objects it makes share the loaded meshes and materials.
 */
#include "engine/render/Model.h"

// Built without stb_image, as in StbImpl.cpp: images go through ImageDecoder.
#define TINYGLTF_NO_STB_IMAGE
#include <tiny_gltf.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Whether `count` elements of `elem` bytes, `stride` apart from offset `a` + `b`, lie inside `size`
// bytes. Offsets and counts come from the file, so nothing here may wrap.
bool InBuffer(size_t a, size_t b, size_t stride, size_t count, size_t elem, size_t size) {
    // Each check subtracts from a bound already known to be larger, and a + b is only formed once
    // it is known to fit.
    if (a > size || b > size - a) return false;
    const size_t start = a + b;
    if (count == 0) return true;
    if (elem > size - start) return false;
    // Compares the steps after the first element with the room left. With start 120, stride and
    // elem 12 and size 240, 108 / 12 = 9 steps fit, so count 10 passes and 11 fails. A zero stride
    // is caught before the division.
    return stride == 0 || count - 1 <= (size - start - elem) / stride;
}

// Reads accessor elements as floats (normalised integers scaled to 0..1).
template <int N>
bool ReadFloats(const tinygltf::Model& m, int accessorIndex, std::vector<std::array<float, N>>& out) {
    // A missing attribute arrives as -1, and the file's own numbers may be wrong, so each link
    // from accessor to view to buffer is range-checked before use.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(m.accessors.size())) return false;
    const auto& acc = m.accessors[static_cast<size_t>(accessorIndex)];
    if (acc.bufferView < 0 || acc.bufferView >= static_cast<int>(m.bufferViews.size())) return false;
    const auto& view = m.bufferViews[static_cast<size_t>(acc.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) return false;
    const auto& buf = m.buffers[static_cast<size_t>(view.buffer)];
    const int comps = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(acc.type));
    const int csize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(acc.componentType));
    if (comps <= 0 || csize <= 0) return false;
    // A byteStride of 0 means tightly packed: three floats then sit 12 bytes apart.
    const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(comps * csize);
    if (!InBuffer(view.byteOffset, acc.byteOffset, stride, acc.count, static_cast<size_t>(comps * csize), buf.data.size()))
        return false;
    const size_t start = view.byteOffset + acc.byteOffset;
    // Zero-filled first, so components the accessor lacks read as 0; those beyond N are ignored.
    out.assign(acc.count, {});
    for (size_t i = 0; i < acc.count; ++i) {
        const unsigned char* p = buf.data.data() + start + stride * i;
        for (int c = 0; c < N && c < comps; ++c) {
            const unsigned char* q = p + c * csize;
            float v = 0;
            switch (acc.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, q, 4); break;
                // A normalised 51 becomes 51 / 255 = 0.2; otherwise the integer value is kept as
                // it is.
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = acc.normalized ? *q / 255.0f : *q; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, q, 2);
                    v = acc.normalized ? s / 65535.0f : s;
                    break;
                }
                default: return false;
            }
            out[i][static_cast<size_t>(c)] = v;
        }
        // Gives an RGB colour alpha 1 instead of the 0 it was filled with.
        if (N == 4 && comps == 3) out[i][3] = 1.0f;
    }
    return true;
}

// Does the same walk and bounds check as ReadFloats, but widens one- and two-byte indices to 32
// bits. Comparing them with the vertex count is left to the caller, which knows it.
bool ReadIndices(const tinygltf::Model& m, int accessorIndex, std::vector<uint32_t>& out) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(m.accessors.size())) return false;
    const auto& acc = m.accessors[static_cast<size_t>(accessorIndex)];
    if (acc.bufferView < 0 || acc.bufferView >= static_cast<int>(m.bufferViews.size())) return false;
    const auto& view = m.bufferViews[static_cast<size_t>(acc.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) return false;
    const auto& buf = m.buffers[static_cast<size_t>(view.buffer)];
    const int csize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(acc.componentType));
    if (csize <= 0) return false;
    const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(csize);
    if (!InBuffer(view.byteOffset, acc.byteOffset, stride, acc.count, static_cast<size_t>(csize), buf.data.size()))
        return false;
    const size_t start = view.byteOffset + acc.byteOffset;
    out.resize(acc.count);
    for (size_t i = 0; i < acc.count; ++i) {
        const unsigned char* p = buf.data.data() + start + stride * i;
        uint32_t v = 0;
        if (csize == 1) v = *p;
        else if (csize == 2) { uint16_t s; std::memcpy(&s, p, 2); v = s; }
        else std::memcpy(&v, p, 4);
        out[i] = v;
    }
    return true;
}

std::shared_ptr<Texture2D> ImageTexture(const tinygltf::Model& m, int textureIndex,
                                        std::map<int, std::shared_ptr<Texture2D>>& cache) {
    if (textureIndex < 0 || textureIndex >= static_cast<int>(m.textures.size())) return nullptr;
    int src = m.textures[static_cast<size_t>(textureIndex)].source;
    if (src < 0 || src >= static_cast<int>(m.images.size())) return nullptr;
    // Keyed by image and not by texture, so two textures over one image share a single Texture2D.
    // Failures aren't stored.
    if (auto it = cache.find(src); it != cache.end()) return it->second;
    const auto& img = m.images[static_cast<size_t>(src)];
    // Turns away an image that LoadGltfImage could not fill, and keeps the loop below from reading
    // past the end: 4 x 4 pixels with 4 components need 64 bytes.
    if (img.width <= 0 || img.height <= 0 || img.component < 3 || img.bits != 8 ||
        img.image.size() < static_cast<size_t>(img.width) * img.height * img.component)
        return nullptr;
    auto tex = Object::New<Texture2D>(img.width, img.height);
    tex->SetName(img.name.empty() ? img.uri : img.name);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // glTF rows run top-down; ours bottom-up.
            const unsigned char* p = &img.image[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * img.component];
            tex->SetPixel(x, y, Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, img.component == 4 ? p[3] / 255.0f : 1.0f));
        }
    }
    tex->Apply();
    cache[src] = tex;
    return tex;
}

std::map<std::string, std::shared_ptr<ModelData>>& Cache() {
    static std::map<std::string, std::shared_ptr<ModelData>> c;
    return c;
}

// Images inside or beside a model: PNG or JPEG through the same decoder as every texture. One that
// can't be read leaves its material without a texture; the model still loads.
bool LoadGltfImage(tinygltf::Image* image, const int index, std::string*, std::string*, int, int,
                   const unsigned char* bytes, int size, void* user) {
    ImageDecoder::Image img;
    std::string why;
    if (!ImageDecoder::Decode(bytes, size > 0 ? static_cast<size_t>(size) : 0, img, why, false)) {
        Log::Error("Model " + *static_cast<const std::string*>(user) + ": image " + std::to_string(index) + ": " + why);
        // True even on failure, because false would make tinygltf fail the whole load.
        // ImageTexture later returns null for an image without pixels.
        return true;
    }
    image->width = img.width;
    image->height = img.height;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    const auto* p = reinterpret_cast<const unsigned char*>(img.texels.data());
    // Each texel is four bytes, which matches the component and bits set above that ImageTexture
    // relies on.
    image->image.assign(p, p + img.texels.size() * 4);
    return true;
}

// Whether every node reachable from the roots is reached once: a node listed twice, or under two
// parents, would be built again for each path, exponentially often.
bool NodesFormTree(const ModelData& data, std::string& why) {
    // Keeps its own stack, so a deep file can't exhaust the call stack, and seen stops a cycle. If
    // 0 has children 1 and 2, and both of those have child 3, it visits 0, 2, 3, 1 and then meets
    // 3 again. Indices are used unchecked, so roots and children must be filtered beforehand, as
    // LoadGltf does.
    std::vector<bool> seen(data.nodes.size(), false);
    std::vector<int> todo(data.roots.begin(), data.roots.end());
    while (!todo.empty()) {
        const int n = todo.back();
        todo.pop_back();
        if (seen[static_cast<size_t>(n)]) {
            why = "node " + std::to_string(n) + " is reached more than once; the nodes must form a tree";
            return false;
        }
        seen[static_cast<size_t>(n)] = true;
        for (int c : data.nodes[static_cast<size_t>(n)].children) todo.push_back(c);
    }
    return true;
}

std::shared_ptr<ModelData> LoadGltf(const std::string& fullPath) {
    tinygltf::TinyGLTF loader;
    // The path goes along as user data for the image callback's messages; it is only read there,
    // and fullPath outlives the loader.
    loader.SetImageLoader(&LoadGltfImage, const_cast<std::string*>(&fullPath));
    tinygltf::Model m;
    std::string err, warn;
    // Only a name ending in lower-case .glb is read as binary; the rest are parsed as JSON text.
    bool binary = fullPath.size() > 4 && fullPath.compare(fullPath.size() - 4, 4, ".glb") == 0;
    bool ok = binary ? loader.LoadBinaryFromFile(&m, &err, &warn, fullPath) : loader.LoadASCIIFromFile(&m, &err, &warn, fullPath);
    if (!ok) {
        Log::Error("Model " + fullPath + ": " + (err.empty() ? "cannot read" : err));
        return nullptr;
    }
    auto data = Object::New<ModelData>();
    std::map<int, std::shared_ptr<Texture2D>> textures;
    std::vector<std::shared_ptr<Material>> materials;
    // Makes one entry per glTF material, in file order, since primitives pick theirs by index.
    // Alpha modes other than BLEND, MASK included, become Lit.
    for (const auto& gm : m.materials) {
        const auto& pbr = gm.pbrMetallicRoughness;
        bool blend = gm.alphaMode == "BLEND";
        auto mat = Material::Create(blend ? "Transparent" : "Lit");
        mat->SetName(gm.name);
        const auto& f = pbr.baseColorFactor;
        if (f.size() == 4) mat->SetColor("_Color", Color(static_cast<float>(f[0]), static_cast<float>(f[1]),
                                                         static_cast<float>(f[2]), static_cast<float>(f[3])));
        if (auto t = ImageTexture(m, pbr.baseColorTexture.index, textures)) mat->SetTexture("_MainTex", t);
        materials.push_back(mat);
    }
    std::shared_ptr<Material> fallback;
    // Joins a mesh's primitives: their vertices are appended to common streams and each usable
    // primitive becomes a sub-mesh, with subs and subMats kept in step.
    for (const auto& gmesh : m.meshes) {
        auto mesh = Object::New<Mesh>();
        mesh->SetName(gmesh.name);
        std::vector<Vector3> pos, nrm;
        std::vector<Vector4> tan;
        std::vector<Vector2> uv, uv2;
        std::vector<Color> col;
        std::vector<std::vector<uint32_t>> subs;
        std::vector<std::shared_ptr<Material>> subMats;
        bool anyNormals = false, anyUv = false, anyUv2 = false, anyColor = false, anyTangent = false;
        for (const auto& prim : gmesh.primitives) {
            if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) continue;
            auto attr = [&](const char* n) {
                auto it = prim.attributes.find(n);
                return it == prim.attributes.end() ? -1 : it->second;
            };
            std::vector<std::array<float, 3>> p3, n3;
            std::vector<std::array<float, 4>> t4, c4;
            std::vector<std::array<float, 2>> u2, v2;
            if (!ReadFloats<3>(m, attr("POSITION"), p3)) {
                Log::Error("Model " + fullPath + ": mesh '" + gmesh.name + "' has unreadable positions");
                continue;
            }
            // Where this primitive's vertices start: after one with 24 vertices, its index 0
            // becomes 24.
            const uint32_t base = static_cast<uint32_t>(pos.size());
            const size_t n = p3.size();
            // An attribute counts only if it has one element per position; a shorter one would be
            // read past its end in the loop below.
            bool hn = ReadFloats<3>(m, attr("NORMAL"), n3) && n3.size() == n;
            bool ht = ReadFloats<4>(m, attr("TANGENT"), t4) && t4.size() == n;
            bool hu = ReadFloats<2>(m, attr("TEXCOORD_0"), u2) && u2.size() == n;
            bool hu2 = ReadFloats<2>(m, attr("TEXCOORD_1"), v2) && v2.size() == n;
            bool hc = ReadFloats<4>(m, attr("COLOR_0"), c4) && c4.size() == n;
            anyNormals |= hn, anyTangent |= ht, anyUv |= hu, anyUv2 |= hu2, anyColor |= hc;
            for (size_t i = 0; i < n; ++i) {
                // Mirroring x turns glTF's right-handed space into a left-handed one. Attributes
                // this primitive lacks get fillers, so each stream stays as long as pos.
                pos.emplace_back(-p3[i][0], p3[i][1], p3[i][2]);
                nrm.push_back(hn ? Vector3(-n3[i][0], n3[i][1], n3[i][2]) : Vector3());
                // The cross product of mirrored vectors comes out reversed, so w changes sign to
                // keep the bitangent on its side.
                tan.push_back(ht ? Vector4(-t4[i][0], t4[i][1], t4[i][2], -t4[i][3]) : Vector4());
                // glTF's v runs down from the top, so 0.25 becomes 0.75, matching the rows flipped
                // in ImageTexture.
                uv.push_back(hu ? Vector2(u2[i][0], 1.0f - u2[i][1]) : Vector2());
                uv2.push_back(hu2 ? Vector2(v2[i][0], 1.0f - v2[i][1]) : Vector2());
                col.push_back(hc ? Color(c4[i][0], c4[i][1], c4[i][2], c4[i][3]) : Color(1, 1, 1, 1));
            }
            std::vector<uint32_t> idx;
            if (prim.indices >= 0) {
                if (!ReadIndices(m, prim.indices, idx)) continue;
            } else {
                for (uint32_t i = 0; i < n; ++i) idx.push_back(i);
            }
            bool bad = false;
            // Checked against n before the shift: a shifted bad index could land on a later
            // primitive's vertices and pass ValidTriangles.
            for (auto& i : idx) {
                if (i >= n) bad = true;
                i += base;
            }
            // Mirroring x flips the winding; swap two corners so fronts stay fronts.
            for (size_t t = 0; t + 2 < idx.size(); t += 3) std::swap(idx[t + 1], idx[t + 2]);
            if (bad || idx.size() % 3) {
                Log::Error("Model " + fullPath + ": mesh '" + gmesh.name + "' has bad indices");
                continue;
            }
            subs.push_back(std::move(idx));
            std::shared_ptr<Material> mat;
            if (prim.material >= 0 && prim.material < static_cast<int>(materials.size())) mat = materials[static_cast<size_t>(prim.material)];
            if (!mat) {
                if (!fallback) fallback = Material::Create("Lit");
                mat = fallback;
            }
            subMats.push_back(mat);
        }
        // Vertices come first because SetTriangles checks indices against them, and
        // RecalculateNormals has to wait for the triangles.
        mesh->SetVertices(std::move(pos));
        if (anyNormals) mesh->SetNormals(std::move(nrm));
        if (anyTangent) mesh->SetTangents(std::move(tan));
        if (anyUv) mesh->SetUV(std::move(uv));
        if (anyUv2) mesh->SetUV2(std::move(uv2));
        if (anyColor) mesh->SetColors(std::move(col));
        for (size_t s = 0; s < subs.size(); ++s) mesh->SetTriangles(std::move(subs[s]), static_cast<int>(s));
        if (!anyNormals) mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        // Pushed even when no primitive was usable, so positions here match the mesh numbers that
        // nodes use.
        data->meshes.push_back(mesh);
        data->meshMaterials.push_back(std::move(subMats));
    }
    for (const auto& gn : m.nodes) {
        ModelData::Node n;
        n.name = gn.name;
        if (gn.matrix.size() == 16) {
            Matrix4x4 mm;
            for (int i = 0; i < 16; ++i) mm.m[i] = static_cast<float>(gn.matrix[static_cast<size_t>(i)]);
            // glTF stores matrices column by column, so elements 12 to 14 are the translation. The
            // parts are then mirrored like the separate fields below.
            Vector3 t(mm.m[12], mm.m[13], mm.m[14]);
            Quaternion q = mm.rotation();
            n.position = Vector3(-t.x, t.y, t.z);
            // Mirroring x reverses turns about y and z but not about x: 90 degrees about y, (0,
            // 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). Scale is unaffected.
            n.rotation = Quaternion(q.x, -q.y, -q.z, q.w);
            n.scale = mm.lossyScale();
        } else {
            if (gn.translation.size() == 3)
                n.position = Vector3(-static_cast<float>(gn.translation[0]), static_cast<float>(gn.translation[1]),
                                     static_cast<float>(gn.translation[2]));
            if (gn.rotation.size() == 4)
                n.rotation = Quaternion(static_cast<float>(gn.rotation[0]), -static_cast<float>(gn.rotation[1]),
                                        -static_cast<float>(gn.rotation[2]), static_cast<float>(gn.rotation[3]));
            if (gn.scale.size() == 3)
                n.scale = Vector3(static_cast<float>(gn.scale[0]), static_cast<float>(gn.scale[1]), static_cast<float>(gn.scale[2]));
        }
        // -1 marks a node without a mesh. BuildNode tests only for that, so an out-of-range number
        // must not get through.
        n.mesh = gn.mesh >= 0 && gn.mesh < static_cast<int>(data->meshes.size()) ? gn.mesh : -1;
        for (int c : gn.children)
            if (c >= 0 && c < static_cast<int>(m.nodes.size())) n.children.push_back(c);
        data->nodes.push_back(std::move(n));
    }
    // Without a default scene the first is used. If there is no scene at that index, the nodes
    // that are nobody's child become the roots.
    int sceneIndex = m.defaultScene >= 0 ? m.defaultScene : 0;
    if (sceneIndex < static_cast<int>(m.scenes.size())) {
        for (int r : m.scenes[static_cast<size_t>(sceneIndex)].nodes)
            if (r >= 0 && r < static_cast<int>(data->nodes.size())) data->roots.push_back(r);
    } else {
        std::vector<bool> isChild(data->nodes.size(), false);
        for (const auto& n : data->nodes)
            for (int c : n.children) isChild[static_cast<size_t>(c)] = true;
        for (size_t i = 0; i < isChild.size(); ++i)
            if (!isChild[i]) data->roots.push_back(static_cast<int>(i));
    }
    std::string why;
    if (!NodesFormTree(*data, why)) {
        Log::Error("Model " + fullPath + ": " + why);
        return nullptr;
    }
    return data;
}

}  // namespace

std::shared_ptr<ModelData> Model::LoadFile(const std::string& fullPath) {
    try {
        return LoadGltf(fullPath);
    } catch (const std::exception& e) {  // a size or count in the file no allocation can meet
        Log::Error("Model " + fullPath + ": cannot be read: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<ModelData> Model::Load(const std::string& path) {
    auto& c = Cache();
    // The key is the path as asked for. Callers share one ModelData, so a change to its meshes
    // shows in each instance still using them.
    if (auto it = c.find(path); it != c.end()) return it->second;
    auto full = Resources::FullPath(path, {".gltf", ".glb"});
    if (!full) {
        Log::Error("Model: no model '" + path + "'");
        return nullptr;
    }
    auto data = LoadFile(*full);
    // Only a success is stored, so a path that failed is read again next time.
    if (data) {
        data->SetName(path);
        c[path] = data;
    }
    return data;
}

namespace {

void BuildNode(const ModelData& data, int index, Transform* parent, int depth) {
    // A root has depth 0, so 65 levels are built and deeper nodes are left out.
    if (depth > 64) return;  // cycles in a broken file
    const ModelData::Node& n = data.nodes[static_cast<size_t>(index)];
    GameObject* go = GameObject::Create(n.name.empty() ? "Node" : n.name, parent);
    Transform* t = go->transform();
    t->SetLocalPosition(n.position);
    t->SetLocalRotation(n.rotation);
    t->SetLocalScale(n.scale);
    if (n.mesh >= 0) {
        auto* f = go->AddComponent<MeshFilter>();
        // Handed over as shared, so the filter makes its own copy when mesh() is first called and
        // the loaded one stays as it is.
        f->SetSharedMesh(data.meshes[static_cast<size_t>(n.mesh)]);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(data.meshMaterials[static_cast<size_t>(n.mesh)]);
    }
    for (int c : n.children) BuildNode(data, c, t, depth + 1);
}

}  // namespace

void Model::Build(const ModelData& data, Transform* parent) {
    for (int r : data.roots) BuildNode(data, r, parent, 0);
}

bool Model::Expand(const std::string& path, GameObject* into) {
    auto data = Load(path);
    if (!data || !into) return false;
    Build(*data, into->transform());
    return true;
}

GameObject* Model::Instantiate(const std::string& path, Transform* parent) {
    auto data = Load(path);
    if (!data) return nullptr;
    // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
    // the name; models/tree gives tree.
    std::string stem = path.substr(path.find_last_of('/') + 1);
    GameObject* root = GameObject::Create(stem, parent);
    Build(*data, root->transform());
    return root;
}

}  // namespace eng
