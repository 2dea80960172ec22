#pragma once
// OpenGL 3.3 core through libepoxy, with owning handles for the objects the renderer makes.
// Every handle deletes its object when it goes, so GPU resources follow C++ lifetimes.
#include <epoxy/gl.h>

#include <utility>

namespace hf::gl {

// True while a GL context is current in this process (headless runs never make one). Handles
// that outlive the context (cached assets at exit) just forget their names.
bool context_ready();
void set_context_ready(bool ready);
// Counts the contexts made so far: names made under an earlier one are no longer valid.
unsigned context_generation();

// One GL object name and the call that deletes it.
template <void (*Delete)(GLuint)>
class Handle {
 public:
  Handle() = default;
  explicit Handle(GLuint id) : id_(id) {}
  ~Handle() { reset(); }
  Handle(Handle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  Handle& operator=(Handle&& o) noexcept {
    if (this != &o) {
      reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset() {
    if (id_ && context_ready()) Delete(id_);
    id_ = 0;
  }
  // Drops a name made under an earlier context without deleting anything in the current one.
  void forget() { id_ = 0; }

 private:
  GLuint id_ = 0;
};

void delete_buffer(GLuint id);
void delete_vertex_array(GLuint id);
void delete_texture(GLuint id);
void delete_framebuffer(GLuint id);
void delete_renderbuffer(GLuint id);
void delete_program(GLuint id);

using Buffer = Handle<delete_buffer>;
using VertexArray = Handle<delete_vertex_array>;
using TextureName = Handle<delete_texture>;
using Framebuffer = Handle<delete_framebuffer>;
using Renderbuffer = Handle<delete_renderbuffer>;
using ProgramName = Handle<delete_program>;

// Binds a texture for uploading or setting parameters on a unit no shader reads, so making
// or filling a texture never disturbs the textures bound for a draw.
void bind_texture_for_setup(GLuint texture);

Buffer make_buffer();
VertexArray make_vertex_array();
TextureName make_texture();
Framebuffer make_framebuffer();

}  // namespace hf::gl
