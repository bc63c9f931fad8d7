#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine::Gl {

// Compiles and links a shader pair, adding the version and precision lines. The program lives as long as the
// context (see Display::ContextNumber). Throws DisplayError with the driver's complaint.
GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource);

}  // namespace Engine::Gl
