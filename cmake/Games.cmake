# A game is a folder of src/games/ or src/games/modes/ with a register.h, which declares
# Qavo::<Name>::Register(). Games on the battle framework are named here.
set(battle_games crowd shooter sniper tanks)

file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
     ${CMAKE_SOURCE_DIR}/src/games/*/register.h ${CMAKE_SOURCE_DIR}/src/games/modes/*/register.h)
set(QAVO_BUILT_GAMES "")
set(game_includes "")
set(game_entries "")
add_library(qavo_games INTERFACE)
target_link_libraries(qavo_games INTERFACE qavo_ui)

foreach(header ${headers})
  cmake_path(GET header PARENT_PATH folder)
  cmake_path(GET folder FILENAME game)
  if(NOT QAVO_GAMES STREQUAL "all" AND NOT game IN_LIST QAVO_GAMES)
    continue()
  endif()
  if(game IN_LIST battle_games)
    qavo_library(qavo_${game} FOLDERS src/${folder} USES qavo_battle)
  else()
    qavo_library(qavo_${game} FOLDERS src/${folder} USES qavo_ui)
  endif()
  target_link_libraries(qavo_games INTERFACE qavo_${game})
  list(APPEND QAVO_BUILT_GAMES ${game})
  set(QAVO_FOLDER_${game} ${folder})

  string(SUBSTRING ${game} 0 1 initial)
  string(SUBSTRING ${game} 1 -1 rest)
  string(TOUPPER ${initial} initial)
  string(APPEND game_includes "#include \"${header}\"\n")
  string(APPEND game_entries " {\"${game}\", &Qavo::${initial}${rest}::Register},")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/built_games.h
     CONTENT "#pragma once\n${game_includes}#define QAVO_BUILT_GAMES${game_entries}\n")

# The cards data is a library that no game uses yet.
qavo_library(qavo_cards FOLDERS src/games/modes/cards USES qavo_core)
