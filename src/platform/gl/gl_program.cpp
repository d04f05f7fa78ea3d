/*
 * Builds a GL program from one pass of a shader: a fixed vertex stage, and a fragment stage joined
 * from a preamble, the shader's common code and the pass's own. After linking, the active uniforms
 * are sorted into those with a field of their own and the parameters that materials and globals
 * fill. A failed step throws, so a finished object is always ready to draw with.
 */
#include "platform/gl/gl_program.h"

#include <stdexcept>

#include "engine/graphics/shader.h"

namespace {

constexpr char kVertexSource[] = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec4 _View;  // centre, and scale to clip space
out vec2 uv;
out vec4 tint;
void main() {
  uv = vertexUv;
  tint = vertexColor;
  gl_Position = vec4((position - _View.xy) * _View.zw, 0.0, 1.0);
})";

// GLSL ES takes `#version` only on the first line, so it follows the opening bracket directly and
// the shader's own code must not repeat it.
constexpr char kFragmentPreamble[] = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
uniform sampler2D _MainTex;
uniform vec2 _Texel;
uniform vec4 _Viewport;
out vec4 color;
)";

constexpr int kMessageLength = 1024;

}  // namespace

GlProgram::GlProgram(const Shader& shader, int pass) : shader(shader), pass(pass) {
  if (pass < 0 || pass >= std::ssize(shader.passes)) {
    throw std::runtime_error("shader " + std::string(shader.name) + " has no pass " + std::to_string(pass));
  }
  Attach(GL_VERTEX_SHADER, kVertexSource);
  Attach(GL_FRAGMENT_SHADER,
         std::string(kFragmentPreamble).append(shader.common).append(shader.passes[pass]));
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[kMessageLength] = "";
    glGetProgramInfoLog(id, kMessageLength, nullptr, message);
    throw std::runtime_error("cannot link shader " + std::string(shader.name) + ": " + message);
  }
  FindUniforms();
}

void GlProgram::Attach(GLenum stage, const std::string& source) const {
  const GLuint part = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(part, 1, &text, nullptr);
  glCompileShader(part);
  glAttachShader(id, part);
  glDeleteShader(part);  // takes effect when the program ends
  // The attachment keeps the deleted shader alive, so its status and log can still be read.
  GLint compiled = 0;
  glGetShaderiv(part, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[kMessageLength] = "";
    glGetShaderInfoLog(part, kMessageLength, nullptr, message);
    throw std::runtime_error("cannot compile shader " + std::string(shader.name) + ": " + message);
  }
}

// Lists only uniforms that the linked program uses. A field whose uniform is absent keeps -1, a
// location that glUniform calls silently ignore, so the device can set it regardless.
void GlProgram::FindUniforms() {
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char buffer[kMessageLength] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, index, kMessageLength, nullptr, &size, &type, buffer);
    const std::string name = buffer;
    const GLint location = glGetUniformLocation(id, buffer);
    if (name == "_View") {
      view = location;
    } else if (name == "_Viewport") {
      viewport = location;
    } else if (name == "_Texel") {
      texel = location;
    } else if (name != "_MainTex") {  // stays on texture unit 0
      parameters.push_back({name, location, type});
    }
  }
}
