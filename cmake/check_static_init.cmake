# Fails when any of OBJECTS would need code to run at load time (a static constructor): the
# product has no C runtime start-up, so such code would never run and nothing would say so.
foreach(object IN LISTS OBJECTS)
  execute_process(COMMAND ${OBJDUMP} -h ${object} OUTPUT_VARIABLE sections RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objdump cannot read ${object}")
  endif()
  if(sections MATCHES "[ \t](\\.ctors|\\.init_array|\\.CRT\\$XC)[^ \t\n]*")
    message(FATAL_ERROR "${object} needs dynamic initialisation (section ${CMAKE_MATCH_0}): "
                        "initialise its globals with constants")
  endif()
endforeach()
