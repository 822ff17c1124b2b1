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

# The menu's icons from the suite's icon, at the sizes the desktops ask for, and the icon itself for
# the sizes between.
set(QB_ICON_SOURCE ${CMAKE_SOURCE_DIR}/content/shared/icon/quillabee.svg)
set(QB_ICON_SIZES 16 22 24 32 48 64 128 256)
set(qb_icons)
foreach(size ${QB_ICON_SIZES})
  set(png ${QB_PACKAGING_OUT}/icons/${size}x${size}/quillabee.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QB_PACKAGING_OUT}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} -o ${png} ${QB_ICON_SOURCE}
    DEPENDS ${QB_ICON_SOURCE} VERBATIM)
  list(APPEND qb_icons ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QB_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page: its option list is the Guide's --help, so the two cannot drift apart.
set(QB_MANPAGE ${QB_PACKAGING_OUT}/quillabee.6.gz)
add_custom_command(OUTPUT ${QB_MANPAGE}
  COMMAND ${CMAKE_COMMAND} -DQBG=$<TARGET_FILE:qbg> -DIN=${QB_PACKAGING_DIR}/quillabee.6.in
          -DOUT=${QB_PACKAGING_OUT}/quillabee.6 -DVERSION=${PROJECT_VERSION}
          -P ${QB_CMAKE_DIR}/manpage.cmake
  DEPENDS qbg ${QB_PACKAGING_DIR}/quillabee.6.in ${QB_CMAKE_DIR}/manpage.cmake VERBATIM)
# The changelog, gzipped for the package's documentation folder. The maintainer's address is the
# owner's to give when building for a distribution (README).
set(QB_PACKAGE_MAINTAINER "The Quillabee developers <quillabee@localhost>" CACHE STRING
  "The package's Maintainer field")
find_program(GZIP gzip REQUIRED)
configure_file(${QB_PACKAGING_DIR}/changelog.in ${QB_PACKAGING_OUT}/changelog @ONLY)
set(QB_CHANGELOG ${QB_PACKAGING_OUT}/changelog.gz)
add_custom_command(OUTPUT ${QB_CHANGELOG}
  COMMAND ${GZIP} -9n -c ${QB_PACKAGING_OUT}/changelog > ${QB_CHANGELOG}
  DEPENDS ${QB_PACKAGING_OUT}/changelog)
# The copyright file in Debian's machine-readable form, its licence text the one of LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission is hereby granted" start)
string(SUBSTRING "${license}" ${start} -1 license)
string(REGEX REPLACE "\n+$" "" license "${license}")
string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
string(REGEX REPLACE "\n" "\n " QB_LICENSE_TEXT " ${license}")
configure_file(${QB_PACKAGING_DIR}/copyright.in ${QB_PACKAGING_OUT}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
add_custom_target(packaging ALL DEPENDS ${qb_icons} ${QB_MANPAGE} ${QB_CHANGELOG})
install(FILES ${QB_CHANGELOG} ${QB_PACKAGING_OUT}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillabee)
install(FILES ${QB_PACKAGING_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME quillabee)

# The software centres' screenshots: made by the build from headless runs of the Guide and each
# program, installed with the documentation. AppStream takes them only from the web: with
# QB_SCREENSHOT_URL, the folder where the owner publishes them, the metadata names them there.
set(QB_SCREENSHOT_URL "" CACHE STRING
  "The web folder (https://...) that holds the screenshots of share/doc/quillabee/screenshots")
set(QB_SCREENSHOTS qbg kiv arux mk vs)
set(QB_SCREENSHOT_CAPTION_qbg "The Guide: the Hand points to the programs, letters and help")
set(QB_SCREENSHOT_CAPTION_kiv "The states database: an entry found by the state's location")
set(QB_SCREENSHOT_CAPTION_arux "The department-store adventure: the first room")
set(QB_SCREENSHOT_CAPTION_mk "The picture-focus puzzle: a famous place coming into focus")
set(QB_SCREENSHOT_CAPTION_vs "The detective mystery: the scene searched with a magnifying glass")
# The metadata to OUT, naming the screenshots in the web folder URL when there is one.
function(qb_metainfo URL OUT)
  set(QB_APPSTREAM_SCREENSHOTS "")
  if(URL)
    string(REGEX REPLACE "/+$" "" url "${URL}")
    string(APPEND QB_APPSTREAM_SCREENSHOTS "\n  <screenshots>")
    foreach(prog ${QB_SCREENSHOTS})
      set(kind "")
      if(prog STREQUAL qbg)
        set(kind " type=\"default\"")
      endif()
      string(APPEND QB_APPSTREAM_SCREENSHOTS "
    <screenshot${kind}>
      <caption>${QB_SCREENSHOT_CAPTION_${prog}}</caption>
      <image type=\"source\" width=\"640\" height=\"480\">${url}/${prog}.png</image>
    </screenshot>")
    endforeach()
    string(APPEND QB_APPSTREAM_SCREENSHOTS "\n  </screenshots>")
  endif()
  configure_file(${QB_PACKAGING_DIR}/org.quillabee.Quillabee.metainfo.xml.in ${OUT} @ONLY)
endfunction()
qb_metainfo("${QB_SCREENSHOT_URL}" ${QB_PACKAGING_OUT}/org.quillabee.Quillabee.metainfo.xml)
# The same with screenshots for the validator's test, whatever this build's URL.
qb_metainfo(https://example.org/quillabee/screenshots
  ${QB_PACKAGING_OUT}/check/org.quillabee.Quillabee.metainfo.xml)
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
  # Stripped (cpack, cmake --install --strip) as dh_strip strips: the compilers' .comment too.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(prog ${programs})
        execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QB_INSTALL_PROGRAMS}/\${prog}\"
          RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
          message(FATAL_ERROR \"strip \${prog} ended with \${rc}\")
        endif()
      endforeach()
    endif()")
  install(FILES ${files} DESTINATION ${QB_INSTALL_DISK})
  set(shots)
  foreach(prog ${QB_SCREENSHOTS})
    set(script ${QB_PACKAGING_DIR}/screenshots/${prog}.script)
    set(png ${QB_PACKAGING_OUT}/screenshots/${prog}.png)
    set(options "")
    if(prog STREQUAL vs)
      set(options --mouse=yes)
    endif()
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QB_PACKAGING_OUT}/screenshots
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=${prog} -DDISK=${QB_DISK_DIR} -DSCRIPT=${script}
              -DWORK=${QB_PACKAGING_OUT}/screenshots/run-${prog} -DQBSHOT=$<TARGET_FILE:qbshot>
              -DOUT=${png} -DOPTIONS=${options} -P ${QB_CMAKE_DIR}/appscreenshot.cmake
      DEPENDS ${prog} qbshot ${script} ${files} ${QB_CMAKE_DIR}/appscreenshot.cmake VERBATIM)
    list(APPEND shots ${png})
  endforeach()
  add_custom_target(screenshots ALL DEPENDS ${shots})
  foreach(file ${files})
    get_filename_component(name ${file} NAME)
    qb_needs_disk_files(screenshots ${name})
  endforeach()
  install(FILES ${shots} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillabee/screenshots)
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
# The voice that reads the screen aloud (--speak); the suite runs without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS speech-dispatcher)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
