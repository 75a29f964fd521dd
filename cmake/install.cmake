# What `cmake --install` puts where: the program, its Windows batch runner, its menu entry,
# icons, AppStream metadata, manual page, copyright file and changelog. The stand-in emulator
# and the demo folder maker are only for trying KolvFE without the emulator; they install with
# `--component demo` alone.
set(KOLVFE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(data ${PROJECT_SOURCE_DIR}/data)
set(generated ${PROJECT_BINARY_DIR}/data)

# The icon at each fixed size, drawn from the one SVG when the build runs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${data}/${KOLVFE_APP_ID}.svg)
set(icon_pngs)
foreach(size ${KOLVFE_ICON_SIZES})
  set(png ${generated}/icons/${size}/${KOLVFE_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Drawing the ${size} pixel icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()

# The metainfo and the copyright file name the desktop ID and the home page as the build does.
configure_file(${data}/${KOLVFE_APP_ID}.metainfo.xml.in ${generated}/${KOLVFE_APP_ID}.metainfo.xml
               @ONLY)
configure_file(${data}/copyright.in ${generated}/copyright @ONLY)

# Debian wants manual pages compressed; -n keeps the file the same from one build to the next.
configure_file(${data}/kolvfe.6.in ${generated}/kolvfe.6 @ONLY)
add_custom_command(OUTPUT ${generated}/kolvfe.6.gz
  COMMAND gzip -9 -n -f -k ${generated}/kolvfe.6
  DEPENDS ${generated}/kolvfe.6
  VERBATIM)

add_custom_command(OUTPUT ${generated}/changelog.gz
  COMMAND gzip -9 -n -c ${data}/changelog > ${generated}/changelog.gz
  DEPENDS ${data}/changelog
  VERBATIM)

add_custom_target(kolvfe_desktop_files ALL
                  DEPENDS ${icon_pngs} ${generated}/kolvfe.6.gz ${generated}/changelog.gz)

install(TARGETS kolvfe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# The batch runner, for a Windows Kolv.exe: Wine runs it, so it needs no execute bit.
if(KOLVFE_MINGW_CXX)
  install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${KOLVFE_BATCH_RUNNER}
          DESTINATION ${KOLVFE_HELPER_DIR} COMPONENT program)
endif()
install(FILES ${data}/${KOLVFE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${generated}/${KOLVFE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES ${icon_svg}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
foreach(size ${KOLVFE_ICON_SIZES})
  install(FILES ${generated}/icons/${size}/${KOLVFE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          COMPONENT program)
endforeach()
install(FILES ${generated}/kolvfe.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
install(FILES ${generated}/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kolvfe COMPONENT program)

install(TARGETS kolv-standin kolv-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT demo EXCLUDE_FROM_ALL)
