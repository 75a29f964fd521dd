# Shared build settings: warnings, Qt strictness and the layout of the core modules.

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
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# A Qt library from one folder of src/.
function(kolvfe_qt_module name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  set(target kolvfe_${name})
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARGN})
  kolvfe_qt_strict(${target})
endfunction()
