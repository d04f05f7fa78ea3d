#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

struct Shader;

// One pass of a shader, compiled and linked, with the places of its uniforms.
class GlProgram {
 public:
  enum Attribute : GLuint { kPosition, kUv, kColor };

  // A uniform that materials and global values fill.
  struct Parameter {
    std::string name;
    GLint location;
    GLenum type;
  };

  // Throws std::runtime_error with the compiler's message.
  GlProgram(const Shader& shader, int pass);
  GlProgram(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(id); }

  const Shader& shader;
  const int pass;
  const GLuint id = glCreateProgram();
  GLint view = -1;
  GLint viewport = -1;
  GLint texel = -1;
  std::vector<Parameter> parameters;

 private:
  void Attach(GLenum stage, const std::string& source) const;
  void FindUniforms();
};
