# Plays a game's monkey script three times: twice on one seed and clock, once on another seed. The first two must
# end on the same digest of the player's records and the objects' places, and the third on a different one.
#   cmake -DDRIVE=qavo-drive -DGAME=merge -DSCRIPT=monkey.play -DOUT=folder -P same_run.cmake
foreach(name DRIVE GAME SCRIPT OUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "same_run.cmake needs -D${name}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${OUT})
file(READ ${SCRIPT} lines)
file(WRITE ${OUT}/script.play "${lines}\nstats\n")

function(digest_of seed result)
  execute_process(COMMAND ${DRIVE} ${GAME} ${OUT}/script.play --seed ${seed} --clock 1767225600 --out ${OUT}/${seed}
                  OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GAME} on seed ${seed} failed (${status}):\n${answers}\n${log}")
  endif()
  string(REGEX MATCHALL "\"digest\": *\"[0-9a-f]+\"" digests "${answers}")
  list(POP_BACK digests last)
  string(REGEX REPLACE ".*\"([0-9a-f]+)\"" "\\1" last "${last}")
  if(last STREQUAL "")
    message(FATAL_ERROR "${GAME} on seed ${seed} printed no digest:\n${answers}")
  endif()
  set(${result} ${last} PARENT_SCOPE)
endfunction()

digest_of(7 first)
digest_of(7 second)
digest_of(8 other)
message(STATUS "${GAME}: seed 7 ${first}, again ${second}; seed 8 ${other}")
if(NOT first STREQUAL second)
  message(FATAL_ERROR "${GAME} ran twice on one seed, script and clock and ended apart: ${first} and ${second}")
endif()
if(first STREQUAL other)
  message(FATAL_ERROR "${GAME} ended on the same digest ${first} on seeds 7 and 8: the seed steers nothing")
endif()
