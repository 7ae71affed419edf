/*
 * Collects the names of GL objects whose owners have died and deletes them later in one go. The
 * mesh and texture destructors here only queue names under a mutex, so they make no GL calls and
 * can run without a current context. Flush does the deleting and needs the context that made the
 * names to be current.
 */
#include "engine/render/GpuTypes.h"

#include "engine/render/gl/GLBackend.h"

#include <epoxy/gl.h>

#include <mutex>

namespace eng {
namespace {

struct Trash {
    std::mutex mutex;
    std::vector<unsigned> buffers, arrays, textures, framebuffers, renderbuffers, programs;
};

Trash& T() {
    static Trash* t = new Trash();  // outlives static resources destroyed at exit
    return *t;
}

void Put(std::vector<unsigned> Trash::*list, unsigned name) {
    // Zero names no object, so an owner that never created one queues nothing.
    if (!name) return;
    std::lock_guard<std::mutex> lock(T().mutex);
    (T().*list).push_back(name);
}

}  // namespace

namespace GpuTrash {
void Buffer(unsigned n) { Put(&Trash::buffers, n); }
void VertexArray(unsigned n) { Put(&Trash::arrays, n); }
void Texture(unsigned n) { Put(&Trash::textures, n); }
void Framebuffer(unsigned n) { Put(&Trash::framebuffers, n); }
void Renderbuffer(unsigned n) { Put(&Trash::renderbuffers, n); }
void Program(unsigned n) { Put(&Trash::programs, n); }

void Flush() {
    Trash& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(t.buffers.size()), t.buffers.data());
    if (!t.arrays.empty()) glDeleteVertexArrays(static_cast<GLsizei>(t.arrays.size()), t.arrays.data());
    if (!t.textures.empty()) glDeleteTextures(static_cast<GLsizei>(t.textures.size()), t.textures.data());
    if (!t.framebuffers.empty())
        glDeleteFramebuffers(static_cast<GLsizei>(t.framebuffers.size()), t.framebuffers.data());
    if (!t.renderbuffers.empty())
        glDeleteRenderbuffers(static_cast<GLsizei>(t.renderbuffers.size()), t.renderbuffers.data());
    // GL has no call that deletes several programs at once, unlike the other kinds.
    for (unsigned p : t.programs) glDeleteProgram(p);
    t.buffers.clear();
    t.arrays.clear();
    t.textures.clear();
    t.framebuffers.clear();
    t.renderbuffers.clear();
    t.programs.clear();
}

// Forgets the names without deleting them, for when their context is gone and its objects with it.
// A Flush in a new context would otherwise delete objects that were given the same numbers.
void Drop() {
    Trash& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.buffers.clear();
    t.arrays.clear();
    t.textures.clear();
    t.framebuffers.clear();
    t.renderbuffers.clear();
    t.programs.clear();
}
}  // namespace GpuTrash

// Names of a context that is gone may now belong to live objects of the current one.
GpuMesh::~GpuMesh() {
    if (generation != GLBackend::generation()) return;
    GpuTrash::VertexArray(vao);
    GpuTrash::Buffer(vbo);
    GpuTrash::Buffer(ibo);
}

GpuTexture::~GpuTexture() {
    if (generation == GLBackend::generation()) GpuTrash::Texture(tex);
}

}  // namespace eng
