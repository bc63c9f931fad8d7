qavo_library(qavo_app FOLDERS src/app USES qavo_ui)
qavo_library(qavo_driver FOLDERS tests/drive USES qavo_app)
target_include_directories(qavo_driver PUBLIC tests)

# A program that offers every game of the build.
function(qavo_game_program name main library)
  add_executable(${name} ${main} src/app/built_games.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PRIVATE ${library} qavo_games)
  target_precompile_headers(${name} REUSE_FROM prelude)
  add_dependencies(${name} baked)
endfunction()

qavo_game_program(qavo src/app/main.cpp qavo_app)
qavo_game_program(qavo-drive tests/drive/main.cpp "qavo_driver;qavo_battle")
# Built for another processor, the driver and the tests start programs under the emulator that runs them.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
set_source_files_properties(tests/drive/main.cpp PROPERTIES COMPILE_DEFINITIONS QAVO_EMULATOR="${emulator}")
# Under an emulator a game starts some twenty times slower, so the driver waits longer for its first page.
if(CMAKE_CROSSCOMPILING)
  set_source_files_properties(tests/drive/driver.cpp PROPERTIES COMPILE_DEFINITIONS QAVO_EMULATED=1)
endif()
# The games' own players for scripts.
if("crowd" IN_LIST QAVO_BUILT_GAMES)
  target_sources(qavo-drive PRIVATE tests/games/crowd/pilots.cpp)
endif()
if("hero" IN_LIST QAVO_BUILT_GAMES)
  target_sources(qavo-drive PRIVATE tests/games/hero/pilots.cpp)
endif()
if("sniper" IN_LIST QAVO_BUILT_GAMES)
  target_sources(qavo-drive PRIVATE tests/games/modes/sniper/pilots.cpp)
endif()
install(TARGETS qavo)
install(DIRECTORY content DESTINATION share/qavo)
# What was baked for the tests' own games stays in the build.
foreach(game common ${QAVO_BUILT_GAMES})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/baked/${game} DESTINATION share/qavo/baked)
endforeach()

qavo_program(qavo-bench FOLDERS bench USES qavo_driver qavo_games qavo_battle benchmark::benchmark engine_libraries)
# Its libraries bring compiler flags that the shared precompiled header was not built with.
set_target_properties(qavo-bench PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
if(NOT "crowd" IN_LIST QAVO_BUILT_GAMES)
  set_source_files_properties(bench/crowd.cpp PROPERTIES HEADER_FILE_ONLY ON)
endif()
if(NOT "shooter" IN_LIST QAVO_BUILT_GAMES)
  set_source_files_properties(bench/shooter.cpp PROPERTIES HEADER_FILE_ONLY ON)
endif()
# The plain window that launch and memory are measured against: SDL2 and GLES alone, none of ours. It is written
# in C, which the C++ compiler takes as it stands.
pkg_check_modules(PLAIN REQUIRED IMPORTED_TARGET sdl2 glesv2)
add_executable(qavo-plain-window bench/plain-window.c)
set_source_files_properties(bench/plain-window.c PROPERTIES LANGUAGE CXX)
target_link_libraries(qavo-plain-window PRIVATE PkgConfig::PLAIN)
qavo_program(qavo-sheet FOLDERS tools/sheet USES qavo_engine)
qavo_program(qavo-view FOLDERS tools/view USES qavo_engine)

foreach(game common ${QAVO_BUILT_GAMES})
  qavo_bake(${game} ${CMAKE_SOURCE_DIR}/content/${game})
endforeach()
file(GLOB test_games CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/content ${CMAKE_SOURCE_DIR}/tests/content/*)
foreach(game ${test_games})
  qavo_bake(${game} ${CMAKE_SOURCE_DIR}/tests/content/${game})
endforeach()
