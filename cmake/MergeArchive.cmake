# cmake -DARCHIVE=<lib.a> -DAR=<ar> -DLINKER=<ld> -P MergeArchive.cmake
# Rewrites a static library as one relocatable object holding all its members. A program that
# uses the library then always links all of it, so a public name the program defines as well is
# a duplicate-symbol error at link time, instead of silently replacing the library's own (which
# happens when the member defining it is simply not pulled in).
get_filename_component(name ${ARCHIVE} NAME_WE)
set(work ${ARCHIVE}.merge)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${AR} x ${ARCHIVE} WORKING_DIRECTORY ${work} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot unpack ${ARCHIVE}")
endif()
file(GLOB members RELATIVE ${work} ${work}/*.o)
list(LENGTH members count)
if(count GREATER 1)
    execute_process(COMMAND ${LINKER} -r -o ${name}.merged.o ${members}
                    WORKING_DIRECTORY ${work} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot merge the members of ${ARCHIVE}")
    endif()
    file(REMOVE ${ARCHIVE})
    execute_process(COMMAND ${AR} rcs ${ARCHIVE} ${name}.merged.o WORKING_DIRECTORY ${work}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot write ${ARCHIVE}")
    endif()
endif()
file(REMOVE_RECURSE ${work})
