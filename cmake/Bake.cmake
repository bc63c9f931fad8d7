# Turns each recipe under a content folder into a standard file at the same relative path under
# build/baked/GAME, and removes from there what no recipe makes any more. The target `baked` makes them all.

# KIND=EXTENSION: "X.KIND" is baked to "X.EXTENSION". Keep in step with tools/bake/bakers.cpp.
set(QAVO_RECIPE_KINDS art=list bundle=zip maze=list model=glb sound=wav)

# The tool does not link the engine, so baking neither waits for it nor is repeated when it changes.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BAKE_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 libzip fmt)
file(GLOB_RECURSE bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
add_executable(qavo-bake ${bake_sources} ${PROJECT_SOURCE_DIR}/src/engine/audio/wave_file.cpp)
target_include_directories(qavo-bake PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(qavo-bake PRIVATE PkgConfig::BAKE_LIBRARIES tinygltf)
add_custom_target(baked ALL)

# Bakes the recipes below `folder` into build/baked/NAME.
function(qavo_bake name folder)
  set(outputs "")
  foreach(row ${QAVO_RECIPE_KINDS})
    string(REPLACE "=" ";" row ${row})
    list(GET row 0 kind)
    list(GET row 1 extension)
    set(baker_sources ${bake_sources})
    list(FILTER baker_sources INCLUDE REGEX "/tools/bake/${kind}")
    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.${kind})
    foreach(recipe ${recipes})
      cmake_path(REPLACE_EXTENSION recipe LAST_ONLY ${extension} OUTPUT_VARIABLE baked)
      set(output ${PROJECT_BINARY_DIR}/baked/${name}/${baked})
      set(depfile ${PROJECT_BINARY_DIR}/bake-inputs/${name}/${recipe}.d)
      add_custom_command(
        OUTPUT ${output}
        COMMAND qavo-bake ${folder}/${recipe} ${output} ${depfile} ${folder} ${PROJECT_SOURCE_DIR}/content/common
        DEPENDS ${folder}/${recipe} ${baker_sources}
        DEPFILE ${depfile}
        COMMENT "Baking ${name}/${recipe}"
        VERBATIM)
      list(APPEND outputs ${output})
    endforeach()
  endforeach()
  # Cheap enough to run in every build; a recipe that goes makes the build configure again, and so this list.
  set(kept ${PROJECT_BINARY_DIR}/bake-inputs/${name}.outputs)
  list(JOIN outputs "\n" lines)
  file(CONFIGURE OUTPUT ${kept} CONTENT "${lines}\n" @ONLY)
  add_custom_target(baked_${name}
    COMMAND qavo-bake --keep-only ${kept} ${PROJECT_BINARY_DIR}/baked/${name}
    DEPENDS ${outputs}
    VERBATIM)
  add_dependencies(baked baked_${name})
endfunction()
