# The Debian package (cpack -G DEB, or scripts/package): the program component only, installed
# below /usr. Its library dependencies come from the program's own links (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME kolvfe)
set(CPACK_PACKAGE_VENDOR "The KolvFE developers")
set(CPACK_PACKAGE_CONTACT "The KolvFE developers <developers@kolvfe.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front end for the Kolv arcade emulator")
# The package's long description, one line of the control file each.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "KolvFE finds out which version of the Kolv arcade-board emulator is installed,"
  "lists the games of that version and starts the emulator on the chosen game with"
  "that game's own settings. It edits the emulator's core, renderer and controller"
  "settings, shows screenshots of the games and can frame the running emulator's"
  "window over artwork."
  "The emulator itself is not part of this package: KolvFE asks for its folder on"
  "the first start.")
# Packaging installs what is built and builds nothing: scripts/package builds the program first,
# and the tests package the build they run in.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL program)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An emulator's front end: the emulators' section (a program in "games" belongs in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION otherosfs)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KOLVFE_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its X11 platform plug-in at run time; no link names it. Qt's own texts (standard
# buttons, the folder chooser) come in the player's language from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The emulator is a Windows program: on Linux it runs through Wine. Gamepads are read through
# SDL, which the program loads when a press capture starts (no link names it); without it only
# the keyboard answers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, wine64, libsdl2-2.0-0")

include(CPack)
