# dist/ holds what a site installs, stripped.
set(ZORAVEL_DIST ${PROJECT_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${ZORAVEL_DIST})

function(zoravel_ship target)
    set_target_properties(${target} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${ZORAVEL_DIST})
    target_link_options(${target} PRIVATE -s LINKER:--kill-at)
endfunction()

# An exception crosses into the host only when both use the same, shared, run time.
set(runtime "")
foreach(dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_custom_command(OUTPUT ${ZORAVEL_DIST}/${dll}
        COMMAND ${CMAKE_STRIP} -o ${ZORAVEL_DIST}/${dll} ${source}
        DEPENDS ${source} VERBATIM)
    list(APPEND runtime ${ZORAVEL_DIST}/${dll})
endforeach()
add_custom_target(runtime ALL DEPENDS ${runtime})
