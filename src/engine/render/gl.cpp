/*
 * Makes GL objects inside owning handles, supplies the calls that delete them, and keeps the
 * context flag those handles consult before deleting.
 */
#include "engine/render/gl.h"

namespace hf::gl {

void delete_buffer(GLuint id) { glDeleteBuffers(1, &id); }
void delete_vertex_array(GLuint id) { glDeleteVertexArrays(1, &id); }
void delete_texture(GLuint id) { glDeleteTextures(1, &id); }
void delete_framebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void delete_renderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void delete_program(GLuint id) { glDeleteProgram(id); }

void bind_texture_for_setup(GLuint texture) {
  constexpr int kSetupUnit = 15;
  // Unit 15 stays active afterwards, so the upload and parameter calls that follow reach this
  // texture.
  glActiveTexture(GL_TEXTURE0 + kSetupUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

Buffer make_buffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return Buffer(id);
}

VertexArray make_vertex_array() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return VertexArray(id);
}

TextureName make_texture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return TextureName(id);
}

Framebuffer make_framebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  return Framebuffer(id);
}

namespace {
bool g_context_ready = false;
unsigned g_generation = 0;
}  // namespace

bool context_ready() { return g_context_ready; }
void set_context_ready(bool ready) {
  // Only the step from not ready to ready counts, so repeating true keeps existing names valid;
  // the first context is generation 1.
  if (ready && !g_context_ready) ++g_generation;
  g_context_ready = ready;
}
unsigned context_generation() { return g_generation; }

}  // namespace hf::gl
