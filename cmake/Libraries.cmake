find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 openal bullet imgui libzip x11)
# The web client and the keyring are opened by name at their first use (see OpenedLibrary): only their
# headers are built against.
pkg_check_modules(OPENED REQUIRED libcurl libsecret-1)

# Everything that stays behind the engine's interfaces.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SYSTEM box2d tinygltf Recast Detour stb ${CMAKE_DL_LIBS})
target_include_directories(engine_libraries SYSTEM INTERFACE ${OPENED_INCLUDE_DIRS})
