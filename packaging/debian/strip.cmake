# Run by cpack on the files it is about to package (CPACK_PRE_BUILD_SCRIPTS).
# Strips every ELF file as the distribution strips its own packages: the
# symbol tables, the debugging information and the compiler's .comment and
# .note sections go; a shared library keeps the symbols it exports.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
    if(IS_SYMLINK "${path}")
        continue()
    endif()
    file(READ "${path}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    set(options --remove-section=.comment --remove-section=.note)
    if(path MATCHES "\\.so(\\.[0-9]+)*$")
        list(APPEND options --strip-unneeded)
    endif()
    execute_process(COMMAND "${CPACK_QUORVALE_STRIP}" ${options} "${path}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Could not strip ${path}")
    endif()
endforeach()
