# Plays a game's monkey script on a fixed seed and clock and checks it, second by second, against the trace kept
# beside this file, so that one run stays one run across builds, machines and time; then once on another seed,
# which must part from it. A run that parts names the second and the objects or records where it does.
#   cmake -DDRIVE=qavo-drive -DGAME=merge -DSCRIPT=monkey.play -DTRACE=merge.trace -DOUT=folder [-DRUN=wrapper]
#         -P pinned_run.cmake
# When a change means to alter play, tools/renew-traces writes the traces anew.
foreach(name DRIVE GAME SCRIPT TRACE OUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "pinned_run.cmake needs -D${name}=...")
  endif()
endforeach()
separate_arguments(RUN)

function(play seed result log)
  execute_process(COMMAND ${RUN} ${DRIVE} ${GAME} ${SCRIPT} --seed ${seed} --clock 1767225600 --out ${OUT}/${seed}
                          --check-trace ${TRACE}
                  OUTPUT_VARIABLE errors ERROR_VARIABLE errors RESULT_VARIABLE status)
  # The answers are left out; a wrapper (the sanitizers') may send the failure to standard output.
  string(REGEX REPLACE "(^|\n)[{][^\n]*" "" errors "${errors}")
  set(${result} ${status} PARENT_SCOPE)
  set(${log} "${errors}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${OUT})
play(7 status log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GAME} on seed 7 is not the run that ${TRACE} keeps (${status}):\n${log}\n"
                      "If the change means to alter play, renew the trace: tools/renew-traces ${GAME}")
endif()
play(8 status log)
if(NOT log MATCHES "parts from the trace")
  message(FATAL_ERROR "${GAME} on seed 8 did not part from the run of seed 7: the seed steers nothing (${status}):\n${log}")
endif()
message(STATUS "${GAME}: seed 7 keeps to ${TRACE}; seed 8 parts from it")
