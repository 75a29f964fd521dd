# Windows programs built with the mingw cross compiler: the batch runner that starts the
# emulator under Wine, and the Windows stand-in emulator. Without the cross compiler they are
# left out and the build says so; everything else builds as before.

find_program(KOLVFE_MINGW_CXX x86_64-w64-mingw32-g++)
if(KOLVFE_MINGW_CXX)
  message(STATUS "Windows programs: built with ${KOLVFE_MINGW_CXX}")
else()
  message(WARNING "Windows programs: x86_64-w64-mingw32-g++ not found (Debian package "
                  "g++-mingw-w64-x86-64). kolvfe-batchrun.exe and kolv-standin-win.exe are not "
                  "built, so KolvFE cannot start a Windows Kolv.exe through Wine.")
endif()

# kolvfe_windows_program(NAME OUTPUT SOURCES ... [LIBS ...]): OUTPUT in the programs' folder,
# built from SOURCES (full paths) as a static 64-bit Windows program, warnings as errors.
function(kolvfe_windows_program name output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;OPTIONS;LIBS")
  if(NOT KOLVFE_MINGW_CXX)
    return()
  endif()
  set(target_file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${output})
  add_custom_command(
    OUTPUT ${target_file}
    COMMAND ${KOLVFE_MINGW_CXX} -std=c++20 -Os -Wall -Wextra -Wpedantic -Werror -static -s
            -ffunction-sections -fdata-sections -Wl,--gc-sections
            ${arg_OPTIONS} -I${PROJECT_SOURCE_DIR}/src ${arg_SOURCES} -o ${target_file}
            ${arg_LIBS}
    DEPENDS ${arg_SOURCES}
    IMPLICIT_DEPENDS CXX ${arg_SOURCES}
    COMMENT "Building the Windows program ${output}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${target_file})
endfunction()
