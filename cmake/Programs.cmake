qavo_program(qavo-bench FOLDERS bench USES qavo_games benchmark::benchmark engine_libraries)
# Its libraries bring compiler flags that the shared precompiled header was not built with.
set_target_properties(qavo-bench PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
qavo_program(qavo-sheet FOLDERS tools/sheet USES qavo_engine)
qavo_program(qavo-view FOLDERS tools/view USES qavo_engine)

foreach(game common ${QAVO_BUILT_GAMES})
  qavo_bake(${game} ${CMAKE_SOURCE_DIR}/content/${game})
endforeach()
file(GLOB test_games CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/content ${CMAKE_SOURCE_DIR}/tests/content/*)
foreach(game ${test_games})
  qavo_bake(${game} ${CMAKE_SOURCE_DIR}/tests/content/${game})
endforeach()
