# What the desktop shows of each game: its menu entry, its icon in the sizes of the hicolor theme, and its
# AppStream metainfo. The titles come from the games' own texts.

set(QAVO_HOMEPAGE "" CACHE STRING "Where the project is published; the metainfo then shows the README's pictures")
set(QAVO_ICON_SIZES 16 22 24 32 48 64 128 256)

# game | category of the menu | generic name | in Russian | comment | in Russian | keywords, by commas
set(desktop_games
  "merge|StrategyGame|Merge game|Игра на слияние|Merge ships and sail them out for gold|Соединяй корабли и отправляй их в море за золотом|merge,ships,harbour"
  "hero|ArcadeGame|Arcade game|Аркада|Dash a hopping knight up a tower|Веди прыгающего рыцаря вверх по башне|knight,tower,jump"
  "farm|Simulation|Farming game|Ферма|Plant, harvest and hire farmhands|Сажай, собирай урожай и нанимай работников|farm,garden,harvest"
  "crowd|ArcadeGame|Arcade game|Аркада|Lead the largest crowd in town|Собери самую большую толпу в городе|crowd,city"
  "shooter|ActionGame|Shooter|Шутер|Arm a toy soldier and fight bots|Вооружи солдатика и сразись с ботами|shooter,soldier,bots"
  "paint|LogicGame|Puzzle game|Головоломка|Roll through mazes until every floor is painted|Катись по лабиринтам, пока всё не покрашено|paint,maze,puzzle"
  "craft|BlocksGame|Building game|Конструктор|Build with toy blocks, floor by floor|Строй из кубиков, этаж за этажом|blocks,build"
  "sniper|ActionGame|Shooter|Шутер|Outshoot a bot across a toy theatre|Перестреляй бота в игрушечном театре|sniper,duel"
  "tanks|ActionGame|Toy tank|Игрушечный танк|Walk round a clockwork tank on parade|Разгляди заводной танк на параде|tank,toy")

# The English and Russian titles of `game` from "game_title" in its texts.
function(qavo_game_titles game english russian)
  file(GLOB texts ${CMAKE_SOURCE_DIR}/content/${game}/Texts/*.json)
  foreach(file ${texts})
    file(READ ${file} json)
    string(JSON title ERROR_VARIABLE missing GET "${json}" game_title 0)
    if(NOT missing)
      string(JSON title_ru GET "${json}" game_title 1)
      set(${english} "${title}" PARENT_SCOPE)
      set(${russian} "${title_ru}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "content/${game}/Texts has no game_title")
endfunction()

# The README's words on the game, without its markup, for the metainfo's description.
function(qavo_game_description game out)
  file(STRINGS ${CMAKE_SOURCE_DIR}/README.md rows REGEX "\\*\\*`${game}`: ")
  string(REGEX REPLACE ".*\\*\\*`${game}`: [^*]*\\*\\* *" "" text "${rows}")
  string(REGEX REPLACE " *\\| *$" "" text "${text}")
  string(REPLACE "`" "" text "${text}")
  string(REPLACE "\\;" ";" text "${text}")
  foreach(entity "&|&amp;" "<|&lt;" ">|&gt;")
    string(REPLACE "|" ";" entity "${entity}")
    list(GET entity 0 from)
    list(GET entity 1 to)
    string(REPLACE "${from}" "${to}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(desktop_folder ${CMAKE_BINARY_DIR}/desktop)
add_custom_target(desktop_icons ALL)
foreach(row ${desktop_games})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 game)
  if(NOT game IN_LIST QAVO_BUILT_GAMES)
    continue()
  endif()
  list(GET row 1 categories)
  list(GET row 2 generic)
  list(GET row 3 generic_ru)
  list(GET row 4 comment)
  list(GET row 5 comment_ru)
  list(GET row 6 keywords)
  set(id qavo-${game})
  set(appstream_id qavo.game.${game})
  qavo_game_titles(${game} title title_ru)
  qavo_game_description(${game} description)
  set(description_ru "${comment_ru}.")
  set(category_tags "<category>${categories}</category>")
  string(REPLACE "," ";" keywords "${keywords}")
  set(web_tags "")
  if(QAVO_HOMEPAGE)
    set(web_tags "  <url type=\"homepage\">${QAVO_HOMEPAGE}</url>\n  <screenshots>\n    <screenshot type=\"default\">\n      <caption>${title}</caption>\n      <image>${QAVO_HOMEPAGE}/docs/pictures/${game}.png</image>\n    </screenshot>\n  </screenshots>\n")
  endif()
  configure_file(cmake/desktop/game.desktop.in ${desktop_folder}/${id}.desktop @ONLY)
  configure_file(cmake/desktop/game.metainfo.xml.in ${desktop_folder}/${appstream_id}.metainfo.xml @ONLY)
  install(FILES ${desktop_folder}/${id}.desktop DESTINATION share/applications)
  install(FILES ${desktop_folder}/${appstream_id}.metainfo.xml DESTINATION share/metainfo)

  # The icon is baked from the game's recipe like any of its pictures, then drawn in each size.
  set(svg ${CMAKE_BINARY_DIR}/baked/${game}/Desktop/${id}.svg)
  set(recipe ${CMAKE_BINARY_DIR}/baked/${game}/Desktop/Icon.list)  # what the baker names as made
  install(FILES ${svg} DESTINATION share/icons/hicolor/scalable/apps)
  set(pngs "")
  foreach(side ${QAVO_ICON_SIZES})
    set(png ${desktop_folder}/icons/${side}x${side}/${id}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND qavo-sheet --picture ${side} ${png} ${svg}
      DEPENDS ${recipe} qavo-sheet
      COMMENT "Drawing ${id} at ${side} pixels"
      VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${side}x${side}/apps)
  endforeach()
  add_custom_target(desktop_icons_${game} DEPENDS ${pngs})
  add_dependencies(desktop_icons desktop_icons_${game})
endforeach()

install(FILES cmake/desktop/qavo.6 DESTINATION share/man/man6)
