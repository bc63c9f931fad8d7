# Tests are not worth optimising, so they have a precompiled header of their own.
add_library(test_prelude OBJECT ${CMAKE_BINARY_DIR}/generated/empty.cpp)
target_link_libraries(test_prelude PUBLIC fmt::fmt GTest::gmock)
target_compile_options(test_prelude PUBLIC -O0)
target_include_directories(test_prelude PUBLIC tests)
target_precompile_headers(test_prelude PRIVATE src/engine/prelude.h <gtest/gtest.h>)

# Shared fixtures. A test program links only those it uses, so each may need any layer.
qavo_sources(sources tests/support)
add_library(test_support STATIC EXCLUDE_FROM_ALL ${sources})
target_link_libraries(test_support PUBLIC test_prelude)
target_precompile_headers(test_support REUSE_FROM test_prelude)
set_source_files_properties(tests/support/emulator.cpp PROPERTIES COMPILE_DEFINITIONS QAVO_EMULATOR="${emulator}")

# The tuning tests play an hour of a game or whole rounds and duels, to check design data. At the sanitizers' -O0
# they take most of a run's time and find nothing the shorter tests do not, so they run in the optimised pass alone;
# under an emulator they would take hours, and the data they check is the same on every processor, while the pinned
# runs check that play itself is.
set(tuning_filter "")
# What every test program runs under: the sanitizers' wrapper, or the emulator of a build for another processor.
# CMake puts the emulator in front of a command only when it names a target, and these name files.
set(run ${CMAKE_CROSSCOMPILING_EMULATOR})
if(QAVO_SANITIZE)
  # What the leak checker's tracer does on a busy machine is no fault of a test: see the script.
  set(run ${CMAKE_SOURCE_DIR}/tools/sanitized-run)
endif()
if(QAVO_SANITIZE OR CMAKE_CROSSCOMPILING)
  set(tuning Balance.* FirstHour.* GreedyPlayer.* FairnessTest.* MatchTest.ANewcomer* MatchTest.ASteady* MatchTest.OneBotAtMidRange*
             FarmTest.AGreedyPlayer* FarmTest.ASteadyPlayer*)
  list(JOIN tuning ":" tuning)
  set(tuning_filter "--gtest_filter=-${tuning}")
endif()

# WALL_CLOCK names the tests of the program that time the wall clock. A machine loaded by something else can fail
# them with nothing wrong, so they run as a test of their own, labelled wall_clock, which ./check alone runs again;
# under the sanitizers they do not run at all.
function(qavo_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES;WALL_CLOCK" ${ARGN})
  qavo_sources(sources ${ARG_FOLDERS})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM test_prelude)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(${name} baked)
    set(filter ${tuning_filter})
    if(ARG_WALL_CLOCK)
      list(JOIN ARG_WALL_CLOCK ":" timed)
      if(filter)
        set(filter "${filter}:${timed}")
      else()
        set(filter "--gtest_filter=-${timed}")
      endif()
      if(NOT QAVO_SANITIZE)
        add_test(NAME ${name}.wall_clock COMMAND ${run} $<TARGET_FILE:${name}> --gtest_brief=1 --gtest_filter=${timed})
        set_tests_properties(${name}.wall_clock PROPERTIES LABELS wall_clock)
      endif()
    endif()
    add_test(NAME ${name} COMMAND ${run} $<TARGET_FILE:${name}> --gtest_brief=1 ${filter})
  endif()
endfunction()

qavo_tests(engine_tests FOLDERS tests/engine USES qavo_engine WALL_CLOCK FrameLoop.*)
qavo_tests(core_tests FOLDERS tests/core USES qavo_core)
qavo_tests(ui_tests FOLDERS tests/ui tests/services USES qavo_ui)
# Counting allocations replaces operator new, so it takes a program of its own, and the sanitizers need theirs.
if(NOT QAVO_SANITIZE)
  qavo_tests(allocation_tests FOLDERS tests/allocations USES qavo_core)
  target_sources(allocation_tests PRIVATE bench/allocations.cpp)
  target_include_directories(allocation_tests PRIVATE bench)
endif()
qavo_tests(cards_tests FOLDERS tests/games/modes/cards USES qavo_cards)
if(QAVO_GAMES STREQUAL "all" OR "battle" IN_LIST QAVO_GAMES)
  qavo_tests(battle_tests FOLDERS tests/battle USES qavo_battle qavo_driver)
endif()
# Every game's held saves, so it links every game, as the driver does.
qavo_tests(held_saves_tests FOLDERS tests/saves USES qavo_driver qavo_games qavo_battle)
target_sources(held_saves_tests PRIVATE src/app/built_games.cpp)
target_include_directories(held_saves_tests PRIVATE ${CMAKE_BINARY_DIR}/generated)
# What the player's program does for every game alike.
qavo_tests(app_tests FOLDERS tests/app USES qavo_driver qavo_games qavo_battle)
target_sources(app_tests PRIVATE src/app/built_games.cpp)
target_include_directories(app_tests PRIVATE ${CMAKE_BINARY_DIR}/generated)
foreach(game ${QAVO_BUILT_GAMES})
  qavo_tests(${game}_tests FOLDERS tests/${QAVO_FOLDER_${game}} USES qavo_${game} qavo_driver)
endforeach()

function(qavo_journey game script suffix)
  cmake_path(GET script STEM name)
  add_test(NAME ${game}.${name}${suffix}
           COMMAND ${run} $<TARGET_FILE:qavo-drive> ${game} ${script} --out ${CMAKE_BINARY_DIR}/shots/${game}/${name}${suffix} ${ARGN})
endfunction()

# A size on the command line that is no size, or one that no window can take, is named as such.
foreach(case "10x10|10x10 is too small" "wide|takes a width and a height" "9000x600|9000x600 is too large")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 size)
  list(GET case 1 answer)
  add_test(NAME app.size_${size} COMMAND qavo --size ${size})
  set_tests_properties(app.size_${size} PROPERTIES PASS_REGULAR_EXPRESSION "^qavo: --size ${answer}")
endforeach()

# Pages that still show a text under 12 px in that window, because their layouts have no room for it at that
# scale: a HUD row as wide as the screen, a full-screen page, a dialog wider than the window. Each check stays
# listed, and skipped, until its game's pages are mended.
set(small_texts_left)

foreach(game common ${QAVO_BUILT_GAMES} ${test_games})
  add_test(NAME ${game}.content COMMAND ${run} $<TARGET_FILE:qavo-drive> ${game} --check)
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/journeys/${game}/*.play)
  foreach(script ${scripts})
    qavo_journey(${game} ${script} "")
    if(script MATCHES "/tour\\.play$" AND game IN_LIST QAVO_BUILT_GAMES AND NOT QAVO_SANITIZE)
      qavo_journey(${game} ${script} -ru --lang Russian)
      file(STRINGS ${CMAKE_SOURCE_DIR}/content/${game}/Game.json portrait REGEX "\"portrait\": *true")
      # The edges of the shapes that layouts hold, then two beyond them, where the game is framed.
      if(portrait)
        qavo_journey(${game} ${script} -4x3 --size 720x960)
        qavo_journey(${game} ${script} -21x9 --size 420x980)
        qavo_journey(${game} ${script} -wide --size 1400x700)
      else()
        qavo_journey(${game} ${script} -4x3 --size 960x720)
        qavo_journey(${game} ${script} -21x9 --size 1260x540)
        qavo_journey(${game} ${script} -tall --size 600x1000)
      endif()
      qavo_journey(${game} ${script} -square --size 480x480)
      # The smallest windows, framed both ways, where a text is likeliest to fall under 12 px: the tour reads the
      # driver's tree at every page it shows.
      foreach(case "square|480x480|English" "square-ru|480x480|Russian" "narrow-ru|500x1000|Russian"
              "band-ru|2400x600|Russian")
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 suffix)
        list(GET case 1 size)
        list(GET case 2 language)
        add_test(NAME ${game}.legible-${suffix}
                 COMMAND ${CMAKE_COMMAND} -DDRIVE=$<TARGET_FILE:qavo-drive> -DGAME=${game} -DSCRIPT=${script}
                         -DOUT=${CMAKE_BINARY_DIR}/shots/${game}/legible-${suffix} -DLEAST=12
                         "-DARGS=--size;${size};--lang;${language}" -P ${CMAKE_SOURCE_DIR}/tests/drive/legible.cmake)
        if("${game}.${suffix}" IN_LIST small_texts_left)
          set_tests_properties(${game}.legible-${suffix} PROPERTIES DISABLED TRUE)
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

# One seed, one script and one clock give one run, the one kept in the tree, in every build and on every processor;
# another seed gives another. Where a processor's floating point really gives other numbers, its own trace
# (GAME.aarch64.trace) stands beside the shared one, with the reason in its first line.
foreach(game ${QAVO_BUILT_GAMES})
  set(script ${CMAKE_SOURCE_DIR}/tests/journeys/${game}/monkey.play)
  set(trace ${CMAKE_SOURCE_DIR}/tests/determinism/${game}.${CMAKE_SYSTEM_PROCESSOR}.trace)
  if(NOT EXISTS ${trace})
    set(trace ${CMAKE_SOURCE_DIR}/tests/determinism/${game}.trace)
  endif()
  if(EXISTS ${script})
    list(JOIN run " " wrapper)
    add_test(NAME ${game}.determinism
             COMMAND ${CMAKE_COMMAND} -DDRIVE=$<TARGET_FILE:qavo-drive> -DGAME=${game} -DSCRIPT=${script}
                     -DTRACE=${trace} "-DRUN=${wrapper}" -DOUT=${CMAKE_BINARY_DIR}/shots/${game}/determinism
                     -P ${CMAKE_SOURCE_DIR}/tests/determinism/pinned_run.cmake)
  endif()
endforeach()

if(QAVO_FUZZ)
  foreach(reader bundle player_file rich_text)
    add_executable(fuzz_${reader} tests/fuzz/${reader}.cpp)
    target_link_libraries(fuzz_${reader} PRIVATE qavo_driver -fsanitize=fuzzer)
    target_precompile_headers(fuzz_${reader} REUSE_FROM prelude)
    add_dependencies(fuzz_${reader} baked)
  endforeach()
endif()

# What the desktop reads of each game, installed as the package installs it.
list(JOIN QAVO_ICON_SIZES " " icon_sizes)
add_test(NAME desktop.installed
         COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/installed.sh ${CMAKE_BINARY_DIR} "${icon_sizes}" ${QAVO_BUILT_GAMES})
# A display that goes away under a game, where a server can be started to try it.
list(GET QAVO_BUILT_GAMES 0 first_game)
add_test(NAME desktop.display-lost
         COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/display-lost.sh $<TARGET_FILE:qavo> ${first_game})
set_tests_properties(desktop.display-lost PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
