# Runs the artwork generator twice into fresh files and checks that both runs, and the
# build's own output, are byte for byte the same.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(run 1 2)
  execute_process(COMMAND ${GENERATOR} --font ${FONT} --source ${WORK}/run${run}.cpp --sheet ${WORK}/run${run}.png
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} of the generator failed: ${result}")
  endif()
endforeach()
foreach(pair "run1.cpp;run2.cpp" "run1.png;run2.png")
  list(GET pair 0 a)
  list(GET pair 1 b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${a} ${WORK}/${b}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "two runs wrote different ${a} and ${b}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/run1.cpp ${BUILT}
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "a fresh run differs from the build's ${BUILT}")
endif()
