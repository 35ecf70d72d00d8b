# The Debian package of the viewer, made with CPack's DEB generator from the install rules of
# the Release build (build/release, as ./run.sh makes it):
#   scripts/build-deb.sh     (builds what is missing there, then cpack -G DEB)
# The package holds the manual pages, the changelog and the copyright file a Debian package
# carries (desktop/CMakeLists.txt). Runtime dependencies: the shared libraries, found by
# dpkg-shlibdeps, and what the programs load at run time, which it cannot see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillon maintainers")
set(CPACK_PACKAGE_CONTACT "Quillon maintainers <maintainers@quillon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for the board files of bed-of-nails test fixtures")
# Lines of at most 80 characters, as the package's description is shown.
set(CPACK_PACKAGE_DESCRIPTION [[
Quillon opens a board file (.qln, a Jet 4 database with the tables layout,
pin and Nail) and shows one face of the board: the outline, the pins, the part
boxes and the fixture's nails. It zooms, pans, turns and rotates the board,
finds parts, pins, nails and nets, prints the outline and the part boxes
(previewed, or fitted to the paper), and exports the board picture as PNG, SVG
or PDF.
.
qlntool, its command-line companion, dumps, loads and makes board files, runs
the viewer's own operations on them with no window, and renders their picture.]])
# Among the shared libraries dpkg-shlibdeps finds: libqt6svg6, for the SVG export.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin of Qt, and the font that stands in for "MS Sans Serif".
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# The desktop's print system, for File > Print (without it the page can be saved as a PDF).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
include(CPack)
