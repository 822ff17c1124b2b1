# Installed like a desktop game (GNUInstallDirs):
#
#   bin/quillabee                      the command: makes the pupil's copy of the disk, runs the loop
#   libexec/quillabee/                 the programs and the launcher's loop, run by that command only
#   share/quillabee/disk/              the disk's data files, read-only, copied per user on start
#   share/applications/, share/icons/hicolor/*/apps/, share/metainfo/, share/man/man6/
#
# The programs find their data files in the current folder, as on the disk; the installed tree is
# never written: bin/quillabee runs them in $XDG_DATA_HOME/quillabee/disk (launcher/installed.in).
include(GNUInstallDirs)
set(QB_INSTALL_PROGRAMS ${CMAKE_INSTALL_LIBEXECDIR}/quillabee)
set(QB_INSTALL_DISK ${CMAKE_INSTALL_DATADIR}/quillabee/disk)
set(QB_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(QB_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${QB_PACKAGING_OUT})

# The menu's icons from the suite's icon, at the sizes the desktops ask for.
set(QB_ICON_SIZES 48 64 128 256)
set(qb_icons)
foreach(size ${QB_ICON_SIZES})
  set(png ${QB_PACKAGING_OUT}/icons/${size}x${size}/quillabee.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QB_PACKAGING_OUT}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} -o ${png}
            ${CMAKE_SOURCE_DIR}/content/shared/icon/quillabee.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/content/shared/icon/quillabee.svg VERBATIM)
  list(APPEND qb_icons ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page: its option list is the Guide's --help, so the two cannot drift apart.
set(QB_MANPAGE ${QB_PACKAGING_OUT}/quillabee.6.gz)
add_custom_command(OUTPUT ${QB_MANPAGE}
  COMMAND ${CMAKE_COMMAND} -DQBG=$<TARGET_FILE:qbg> -DIN=${QB_PACKAGING_DIR}/quillabee.6.in
          -DOUT=${QB_PACKAGING_OUT}/quillabee.6 -DVERSION=${PROJECT_VERSION}
          -P ${QB_CMAKE_DIR}/manpage.cmake
  DEPENDS qbg ${QB_PACKAGING_DIR}/quillabee.6.in ${QB_CMAKE_DIR}/manpage.cmake VERBATIM)
# The changelog, gzipped for the package's documentation folder.
set(QB_PACKAGE_MAINTAINER "The Quillabee developers <quillabee@localhost>" CACHE STRING
  "The package's Maintainer field")
find_program(GZIP gzip REQUIRED)
configure_file(${QB_PACKAGING_DIR}/changelog.in ${QB_PACKAGING_OUT}/changelog @ONLY)
set(QB_CHANGELOG ${QB_PACKAGING_OUT}/changelog.gz)
add_custom_command(OUTPUT ${QB_CHANGELOG}
  COMMAND ${GZIP} -9n -c ${QB_PACKAGING_OUT}/changelog > ${QB_CHANGELOG}
  DEPENDS ${QB_PACKAGING_OUT}/changelog)
add_custom_target(packaging ALL DEPENDS ${qb_icons} ${QB_MANPAGE} ${QB_CHANGELOG})
install(FILES ${QB_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillabee)
install(FILES ${QB_PACKAGING_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME quillabee)

configure_file(${QB_PACKAGING_DIR}/org.quillabee.Quillabee.metainfo.xml.in
  ${QB_PACKAGING_OUT}/org.quillabee.Quillabee.metainfo.xml @ONLY)
install(FILES ${QB_PACKAGING_DIR}/quillabee.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QB_PACKAGING_OUT}/org.quillabee.Quillabee.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QB_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The loop, and the command that runs it on the pupil's disk. The command is written at install
# time, when the prefix (cmake --install --prefix) is known.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/launcher/quillabee DESTINATION ${QB_INSTALL_PROGRAMS})
install(FILES ${QB_LAUNCH_TABLE} DESTINATION ${QB_INSTALL_PROGRAMS})
install(CODE "
  set(QB_WRAPPER_IN [[${CMAKE_SOURCE_DIR}/launcher/installed.in]])
  set(QB_WRAPPER_OUT [[${QB_PACKAGING_OUT}/bin/quillabee]])
  set(QB_INSTALL_PROGRAMS [[${QB_INSTALL_PROGRAMS}]])
  set(QB_INSTALL_DISK [[${QB_INSTALL_DISK}]])
  include([[${QB_CMAKE_DIR}/installwrapper.cmake]])")
install(PROGRAMS ${QB_PACKAGING_OUT}/bin/quillabee DESTINATION ${CMAKE_INSTALL_BINDIR})

# The programs and the data files are known once every folder is read.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _qb_install_disk)
function(_qb_install_disk)
  get_property(programs GLOBAL PROPERTY QB_PROGRAMS)
  get_property(files GLOBAL PROPERTY QB_DISK_FILES)
  install(TARGETS ${programs} RUNTIME DESTINATION ${QB_INSTALL_PROGRAMS})
  install(FILES ${files} DESTINATION ${QB_INSTALL_DISK})
endfunction()

# cpack -G DEB: the package for the classroom machines. The run-time libraries come from
# dpkg-shlibdeps. The command is written with the final prefix (/usr), hence DESTDIR.
set(CPACK_PACKAGE_NAME quillabee)
set(CPACK_PACKAGE_VENDOR "The Quillabee developers")
set(CPACK_PACKAGE_CONTACT "${QB_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "floppy-disk magazine for school classrooms")
set(CPACK_PACKAGE_DESCRIPTION "One issue of Quillabee, a magazine on floppy disk for school classrooms,
for today's desktops: a guide to the issue, a database of the fifty states
with a puzzles game, an adventure in a department store after closing time,
a picture-focus puzzle of famous places and a detective mystery, at
320 x 200 in EGA or CGA colours.")
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
