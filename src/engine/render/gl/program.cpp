/*
 * Turns a pair of GLSL ES sources into a linked program, stage by stage, and throws with the
 * driver's log when a step fails.
 */
#include "engine/render/gl/program.h"

#include <string>

#include "engine/platform/display.h"

namespace Engine::Gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view source) {
  // GLSL wants the version directive before all else, so a source must not bring its own; its
  // #define lines may follow.
  const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    // A longer log is cut to 511 characters and the closing null.
    char complaint[512] = "";
    glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    throw DisplayError(std::string("The graphics driver rejected a shader: ") + complaint);
  }
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace

GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char complaint[512] = "";
    glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
    throw DisplayError(std::string("The graphics driver could not link a shader: ") + complaint);
  }
  return program;
}

}  // namespace Engine::Gl
