include_directories(${CMAKE_SOURCE_DIR}/src)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/empty.cpp CONTENT "")

# One precompiled header serves every layer above the engine.
add_library(prelude OBJECT ${CMAKE_BINARY_DIR}/generated/empty.cpp)
target_link_libraries(prelude PUBLIC fmt::fmt)
target_precompile_headers(prelude PRIVATE src/engine/prelude.h)

function(qavo_sources result)
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A static library of every source file under FOLDERS, but for a main.cpp.
function(qavo_library name)
  cmake_parse_arguments(ARG "OWN_PRELUDE" "" "FOLDERS;USES" ${ARGN})
  qavo_sources(sources ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/(main|built_games)\\.cpp$")
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources} ${CMAKE_BINARY_DIR}/generated/empty.cpp)
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_USES})
  if(ARG_OWN_PRELUDE)
    target_precompile_headers(${name} PRIVATE src/engine/prelude.h)
  else()
    target_precompile_headers(${name} REUSE_FROM prelude)
  endif()
endfunction()

# A program of every source file under FOLDERS.
function(qavo_program name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  qavo_sources(sources ${ARG_FOLDERS})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM prelude)
  endif()
endfunction()
