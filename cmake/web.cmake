# The browser build (Emscripten): the programs as WebAssembly, and the page that runs them as
# the launcher does, all in <build>/page, ready to be put on a web server as it is.
#
# The disk's data files are made by the encoders of a desktop build, which run on the build
# machine: QB_WEB_DISK names that build's disk folder (scripts/web.sh builds both).
set(QB_WEB_DISK "" CACHE PATH "The disk folder of a desktop build, whose data files the page gets")
if(NOT IS_DIRECTORY "${QB_WEB_DISK}")
  message(FATAL_ERROR "QB_WEB_DISK: the disk folder of a desktop build is needed (scripts/web.sh)")
endif()

include(cmake/disk.cmake)
include(cmake/program.cmake)

set(QB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
file(MAKE_DIRECTORY ${QB_PAGE_DIR})
set(QB_LAUNCH_TABLE ${QB_PAGE_DIR}/quillabee.tab)

# Every wait and empty poll of a program hands the browser its turn: Asyncify unwinds the program's
# stack there and winds it back after. Each program is a factory the page calls once per run; its
# exit ends the run (and removes its event handlers) and hands the page its exit code.
add_link_options(
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE=1 -sEXIT_RUNTIME=1
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=['FS']")

foreach(dir runtime graphics input suite ${QB_PROGRAM_FOLDERS})
  add_subdirectory(${dir})
endforeach()

get_property(QB_WEB_PROGRAMS GLOBAL PROPERTY QB_PROGRAMS)
foreach(prog ${QB_WEB_PROGRAMS})
  string(TOUPPER ${prog} factory)
  set_target_properties(${prog} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QB_PAGE_DIR})
  target_link_options(${prog} PRIVATE -sEXPORT_NAME=QUILLABEE_${factory})
endforeach()

# The page, its style and scripts, as they are; its icons from the suite's icon.
set(QB_PAGE_SOURCES quillabee.html quillabee.css quillabee.js store.js printouts.js keystrip.js
  speech.js quillabee.webmanifest)
set(pagefiles "")
foreach(file ${QB_PAGE_SOURCES})
  set(src ${CMAKE_SOURCE_DIR}/runtime/web/${file})
  add_custom_command(OUTPUT ${QB_PAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${QB_PAGE_DIR}/${file}
    DEPENDS ${src} VERBATIM)
  list(APPEND pagefiles ${QB_PAGE_DIR}/${file})
endforeach()
set(icon ${CMAKE_SOURCE_DIR}/content/shared/icon/quillabee.svg)
add_custom_command(OUTPUT ${QB_PAGE_DIR}/quillabee.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${QB_PAGE_DIR}/quillabee.svg
  DEPENDS ${icon} VERBATIM)
list(APPEND pagefiles ${QB_PAGE_DIR}/quillabee.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size 192 512)
  add_custom_command(OUTPUT ${QB_PAGE_DIR}/quillabee-${size}.png
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} -o ${QB_PAGE_DIR}/quillabee-${size}.png ${icon}
    DEPENDS ${icon} VERBATIM)
  list(APPEND pagefiles ${QB_PAGE_DIR}/quillabee-${size}.png)
endforeach()
add_custom_target(webpage ALL DEPENDS ${pagefiles})

# The disk's data files in one tar archive, which the page unpacks into each program's file
# system; the programs are the page's own. Made again on every build: the desktop build may have
# changed them.
add_custom_target(webdisk ALL
  COMMAND ${CMAKE_COMMAND} -DDISK=${QB_WEB_DISK} -DOUT=${QB_PAGE_DIR}/disk.tar
          "-DPROGRAMS=${QB_WEB_PROGRAMS};quillabee;quillabee.tab" -P ${CMAKE_SOURCE_DIR}/cmake/webdisk.cmake
  VERBATIM)

# Last, the service worker's file list and the compressed copies of every file. The programs'
# modules and the disk are what the page asks for compressed.
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli)
set(packed disk.tar)
foreach(prog ${QB_WEB_PROGRAMS})
  list(APPEND packed ${prog}.js ${prog}.wasm)
endforeach()
add_custom_target(webfinish ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE=${QB_PAGE_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/runtime/web/sw.js
          "-DPACKED=${packed}" -DGZIP=${GZIP} -DBROTLI=${BROTLI} -P ${CMAKE_SOURCE_DIR}/cmake/webfinish.cmake
  VERBATIM)
add_dependencies(webfinish webpage webdisk ${QB_WEB_PROGRAMS})
