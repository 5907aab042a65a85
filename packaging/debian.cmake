# The Debian package: `cpack -G DEB` in a build folder writes
# gk-wandler_<version>_<architecture>.deb with what `cmake --install` puts
# into the folder (programs, desktop entry, icon, manual page, README, notice and
# copyright).
# The package's dependencies are the ones dpkg-shlibdeps computes from the
# programs' libraries.

# The documentation folder: the README, the German guide (which the window
# Anleitung shows), the notice with the licences and credits, and Debian's
# copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/anleitung.md ${PROJECT_SOURCE_DIR}/NOTICE
              ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gk-wandler)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gk-wandler)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${GKW_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(GKW_PACKAGE_MAINTAINER "GK-Wandler <gk-wandler@localhost>"
    CACHE STRING "Maintainer field of the Debian package (name <e-mail>)")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GKW_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the file dialog) in German.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The first line is the synopsis; the others are the long description, in
# English and in German.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Gauss-Krüger and WGS84 coordinate converter (Gauß-Krüger/WGS84-Umrechnung)
GK-Wandler converts points between Gauss-Krüger coordinates on the
Krassovsky ellipsoid (the grid of the former GDR), Gauss-Krüger coordinates
on the Bessel ellipsoid and WGS84 latitude, longitude and height, with
seven datum-shift parameters that the user edits and stores. It writes
route text files as one PCX5 route file for Garmin receivers and as GPX.
The package holds the German desktop program gkwandler and the
command-line converter gkconv for whole files of points.

GK-Wandler rechnet Punkte zwischen Gauß-Krüger-Koordinaten auf dem
Krassowski-Ellipsoid (dem Netz der DDR), Gauß-Krüger-Koordinaten auf dem
Bessel-Ellipsoid und WGS84-Breite, -Länge und -Höhe um, mit sieben
Datum-Shift-Parametern, die der Benutzer bearbeitet und speichert. Es
schreibt Routen-Textdateien als eine PCX5-Routendatei für Garmin-Geräte und
als GPX. Das Paket enthält das Programm gkwandler mit deutschen Fenstern und
den Kommandozeilen-Umrechner gkconv für ganze Punktdateien.")

include(CPack)
