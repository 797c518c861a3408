# cmake -DTEMPLATE=<committed .ts> -DFRESH=<scratch .ts> -DLUPDATE=<lupdate command> -P check-template.cmake
# Fails when the committed template is not what lupdate makes of the sources.
file(REMOVE ${FRESH})
execute_process(COMMAND ${LUPDATE} -no-obsolete -ts ${FRESH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TEMPLATE} ${FRESH} RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "${TEMPLATE} is not current: run cmake --build <build> --target update_translations "
                        "and commit it (compare with ${FRESH}).")
endif()
