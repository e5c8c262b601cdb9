# Installing and packaging: `cmake --install` lays out a prefix that the
# desktop finds, `cpack -G DEB` turns it into a Debian package.
#
#   bin/vantora-workout-timer
#   share/vantora-workout-timer/assets/{sounds,pictures}
#   share/applications/<id>.desktop
#   share/icons/hicolor/{scalable,48x48,128x128,256x256}/apps/<id>.{svg,png}
#   share/metainfo/<id>.metainfo.xml
#   share/man/man1/vantora-workout-timer.1.gz   made from the program's --help
#   share/doc/vantora-workout-timer/{copyright,changelog.gz}
#
# The program finds its assets from its own place as
# ../share/vantora-workout-timer/assets (sdl_paths.cpp), so bin/ and share/
# are fixed here rather than taken from GNUInstallDirs: a prefix stays
# relocatable only while the two are siblings.
#
# The fonts are not installed: the installed program opens them in the
# system's folder the build was given (VANTORA_FONT_DIR, Debian's
# fonts-dejavu-core, on which the package depends), as the build tree's
# program opens its copies in assets/fonts (sdl_paths.cpp).

if(NOT VANTORA_BUILD_SDL)
  return()
endif()

# The desktop entry, the icon and the AppStream component are all named by
# the app's package identifier (the top-level CMakeLists.txt sets it).
set(VANTORA_DATA_DESTINATION share/vantora-workout-timer)

install(TARGETS vantora-workout-timer RUNTIME DESTINATION bin)
# The build's assets folder but its fonts: the sounds and pictures the
# program uses in the build tree are the ones it gets installed.
install(DIRECTORY ${VANTORA_ASSET_DIR}/ DESTINATION ${VANTORA_DATA_DESTINATION}/assets
        PATTERN fonts EXCLUDE)

set(VANTORA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${VANTORA_PACKAGING_DIR}/workout-timer.desktop.in
               ${PROJECT_BINARY_DIR}/packaging/${VANTORA_PACKAGE_ID}.desktop @ONLY)
set(PACKAGE_ID ${VANTORA_PACKAGE_ID})
set(WEBSITE_HOST "${VANTORA_WEBSITE_HOST}")
set(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${VANTORA_PACKAGE_ID}.metainfo.xml)
include(${PROJECT_SOURCE_DIR}/cmake/write_metainfo.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${VANTORA_PACKAGING_DIR}/copyright ${VANTORA_PACKAGING_DIR}/workout-timer.metainfo.xml.in)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${VANTORA_PACKAGE_ID}.desktop
        DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${VANTORA_PACKAGE_ID}.metainfo.xml
        DESTINATION share/metainfo)
install(FILES ${VANTORA_PACKAGING_DIR}/workout-timer.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${VANTORA_PACKAGE_ID}.svg)
# The PNG sizes beside it, drawn from it by tools/make_desktop_icons.sh.
foreach(size 48 128 256)
  install(FILES ${VANTORA_PACKAGING_DIR}/icons/workout-timer-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${VANTORA_PACKAGE_ID}.png)
endforeach()

# The Debian package. Its library dependencies come from dpkg-shlibdeps
# (dpkg-dev), which reads them off the binary with the versions the build
# linked against, and are added to the fonts' package; without it they are
# listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantora-workout-timer)
set(CPACK_PACKAGE_VENDOR "Vantora")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "round timer for boxing training that calls out punches and drills")
# One paragraph, wrapped as a Debian control file wants it.
set(CPACK_PACKAGE_DESCRIPTION [=[
Times rounds and rests for boxing and martial-arts training. While a
round runs it calls out random punches, combinations, kicks, movement
and exercises at a pace set by the intensity, rings the round cues and
keeps training statistics.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(VANTORA_PACKAGE_CONTACT "Vantora Workout Timer maintainers <maintainers@vantora.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${VANTORA_PACKAGE_CONTACT})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The desktop opens links through DesktopUrlOpener
# (src/platform/posix/desktop_url_opener.*), which hands them to xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
find_program(VANTORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VANTORA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "dpkg-shlibdeps not found (dpkg-dev): the package's dependencies are listed by hand")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
      ", libsdl2-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, libsystemd0, libstdc++6, libgcc-s1, libc6")
endif()
include(${PROJECT_SOURCE_DIR}/cmake/package_docs.cmake)
include(CPack)
