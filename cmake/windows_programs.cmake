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

# kolvfe_windows_program(NAME OUTPUT SOURCES ... [OPTIONS ...] [LIBS ...]): OUTPUT in the
# programs' folder, built from SOURCES (full paths) as a static 64-bit Windows program, warnings
# as errors. Each source is compiled on its own, through the compiler cache when there is one,
# and its header dependencies are tracked; then the objects are linked.
function(kolvfe_windows_program name output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;OPTIONS;LIBS")
  if(NOT KOLVFE_MINGW_CXX)
    return()
  endif()
  set(objects)
  foreach(source ${arg_SOURCES})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    string(REPLACE "/" "_" object_name ${relative})
    set(object ${CMAKE_CURRENT_BINARY_DIR}/${name}_objects/${object_name}.obj)
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${KOLVFE_MINGW_CXX} -std=c++20 -Os -Wall -Wextra
              -Wpedantic -Werror -ffunction-sections -fdata-sections ${arg_OPTIONS}
              -I${PROJECT_SOURCE_DIR}/src -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source}
      DEPFILE ${object}.d
      COMMENT "Compiling ${relative} for Windows"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  set(target_file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${output})
  add_custom_command(
    OUTPUT ${target_file}
    COMMAND ${KOLVFE_MINGW_CXX} ${arg_OPTIONS} -static -s -Wl,--gc-sections ${objects}
            -o ${target_file} ${arg_LIBS}
    DEPENDS ${objects}
    COMMENT "Linking the Windows program ${output}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${target_file})
endfunction()
