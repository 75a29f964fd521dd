# Shared build settings: warnings, Qt strictness, the layout of the core modules and the
# unity files.

# Full warnings for every target of our own; errors in the project's own presets, so that a
# user's newer compiler with new warnings still builds the program.
option(KOLVFE_WERROR "Treat warnings as errors" OFF)
function(kolvfe_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(KOLVFE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Qt targets: no implicit conversions between 8-bit text and QString.
function(kolvfe_qt_strict target)
  kolvfe_strict(${target})
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING QT_NO_KEYWORDS QT_NO_FOREACH)
endfunction()

# A core module is one folder of src/ in standard C++ only. It never links Qt, so no Qt
# header can be reached from it. Each module is its own static library so that the layering
# (which module may use which) is checked by the linker.
function(kolvfe_core_module name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(target kolvfe_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
    kolvfe_strict(${target})
    kolvfe_unity(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# A Qt library from one folder of src/.
function(kolvfe_qt_module name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  set(target kolvfe_${name})
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARGN})
  kolvfe_qt_strict(${target})
  kolvfe_unity(${target})
endfunction()

# Unity files, for the program's libraries and the test programs: each compiles a few of a
# target's sources as one, so that they parse their headers once. CMake's own name the sources
# by their full paths, which the compiler cache could then serve to no other checkout; these
# name them from the project's folder. The sources of one target must not declare the same name
# twice, even in anonymous namespaces.
set(KOLVFE_UNITY_BATCH 8)
function(kolvfe_unity target)
  get_target_property(all_sources ${target} SOURCES)
  # Headers stay for moc, and a file with definitions of its own is compiled on its own.
  set(sources "")
  set(kept "")
  foreach(source ${all_sources})
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    if(source MATCHES "\\.cpp$" AND NOT definitions)
      list(APPEND sources ${source})
    else()
      list(APPEND kept ${source})
    endif()
  endforeach()
  list(LENGTH sources count)
  set(unity_files "")
  set(first 0)
  while(first LESS count)
    list(SUBLIST sources ${first} ${KOLVFE_UNITY_BATCH} batch)
    set(content "")
    foreach(source ${batch})
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
      string(APPEND content "#include \"${path}\"\n")
    endforeach()
    math(EXPR first "${first} + ${KOLVFE_UNITY_BATCH}")
    math(EXPR number "${first} / ${KOLVFE_UNITY_BATCH}")
    # Written only when the list changes, so that a new configure rebuilds nothing.
    set(file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${number}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
    list(APPEND unity_files ${file})
  endwhile()
  set_target_properties(${target} PROPERTIES SOURCES "${unity_files};${kept}")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
