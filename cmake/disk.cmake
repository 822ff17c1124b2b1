# Assembling <build>/disk: every program and data file of the suite's disk under its DOS name.
set(QB_DISK_DIR ${CMAKE_BINARY_DIR}/disk)
file(MAKE_DIRECTORY ${QB_DISK_DIR})
set(QB_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# One file of the disk, DOSNAME, made by COMMAND from the files and targets in DEPENDS; the
# command's arguments name the file it makes as <OUT>. Every file of the disk has the target
# disk_<DOSNAME> (qb_disk_target_name).
function(qb_disk_rule DOSNAME)
  cmake_parse_arguments(PARSE_ARGV 1 RULE "" "" "COMMAND;DEPENDS")
  set(out ${QB_DISK_DIR}/${DOSNAME})
  list(TRANSFORM RULE_COMMAND REPLACE "<OUT>" "${out}")
  add_custom_command(OUTPUT ${out} COMMAND ${RULE_COMMAND} DEPENDS ${RULE_DEPENDS} VERBATIM)
  qb_disk_target_name(${DOSNAME} tgt)
  add_custom_target(${tgt} ALL DEPENDS ${out})
  # The disk's data files, for the install rules (cmake/install.cmake): only these are installed,
  # never what a run from the build tree left in the folder.
  set_property(GLOBAL APPEND PROPERTY QB_DISK_FILES ${out})
  # Listed under the content folder it belongs to (content/guide for content/guide/texts), so that
  # a program can ask for all of its content.
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^content/([^/]+)")
    set_property(GLOBAL APPEND PROPERTY QB_CONTENT_${CMAKE_MATCH_1} ${tgt})
  endif()
endfunction()

# The target that makes the disk's file DOSNAME, in OUTVAR.
function(qb_disk_target_name DOSNAME OUTVAR)
  string(MAKE_C_IDENTIFIER "disk_${DOSNAME}" tgt)
  set(${OUTVAR} ${tgt} PARENT_SCOPE)
endfunction()

# TARGET needs these files of the disk made first.
function(qb_needs_disk_files TARGET)
  foreach(file ${ARGN})
    qb_disk_target_name(${file} tgt)
    add_dependencies(${TARGET} ${tgt})
  endforeach()
endfunction()

# A program of the disk: the executable lands in the disk folder under NAME.
function(qb_disk_program TARGET NAME)
  set_target_properties(${TARGET} PROPERTIES OUTPUT_NAME ${NAME} RUNTIME_OUTPUT_DIRECTORY ${QB_DISK_DIR})
endfunction()

# A file that goes onto the disk as it is.
function(qb_disk_copy SRC DOSNAME)
  get_filename_component(src ${SRC} ABSOLUTE)
  qb_disk_rule(${DOSNAME} COMMAND ${CMAKE_COMMAND} -E copy ${src} <OUT> DEPENDS ${src})
endfunction()

# A text file, with its lines ended by CR LF as on the original disk.
function(qb_disk_text SRC DOSNAME)
  get_filename_component(src ${SRC} ABSOLUTE)
  qb_disk_rule(${DOSNAME}
    COMMAND ${CMAKE_COMMAND} -DIN=${src} -DOUT=<OUT> -P ${QB_CMAKE_DIR}/crlf.cmake
    DEPENDS ${src} ${QB_CMAKE_DIR}/crlf.cmake)
endfunction()

# SVG -> PNG of W x H pixels in the build tree; the PNG's path is returned in OUTVAR.
function(qb_render_svg SRC W H OUTVAR)
  get_filename_component(src ${SRC} ABSOLUTE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
  set(png ${CMAKE_BINARY_DIR}/rendered/${rel}.png)
  get_filename_component(pngdir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pngdir}
    COMMAND ${RSVG_CONVERT} --width=${W} --height=${H} --background-color=black -o ${png} ${src}
    DEPENDS ${src} VERBATIM)
  set(${OUTVAR} ${png} PARENT_SCOPE)
endfunction()

# A packed 16-colour picture (.Pak) from a 320 x 200 SVG (or PNG) in the 16 palette colours.
function(qb_disk_pak SRC DOSNAME)
  _qb_source_png(${SRC} 320 200 png)
  qb_disk_rule(${DOSNAME} COMMAND qbpak ${png} <OUT> DEPENDS qbpak ${png})
endfunction()

# A packed four-colour screen (.CBF) from a 320 x 200 SVG (or PNG) in CGA palette 1.
function(qb_disk_cbf SRC DOSNAME)
  _qb_source_png(${SRC} 320 200 png)
  qb_disk_rule(${DOSNAME} COMMAND qbcbf ${png} <OUT> DEPENDS qbcbf ${png})
endfunction()

# The focus puzzle's picture file from fifteen 152 x 112 SVGs (or PNGs); light pixels are set bits.
function(qb_disk_focuspics DOSNAME)
  set(pngs)
  foreach(src ${ARGN})
    _qb_source_png(${src} 152 112 png)
    list(APPEND pngs ${png})
  endforeach()
  qb_disk_rule(${DOSNAME} COMMAND qbfocus <OUT> ${pngs} DEPENDS qbfocus ${pngs})
endfunction()

# An icon file (.Icn) from its text-art source.
function(qb_disk_icon SRC DOSNAME)
  get_filename_component(src ${SRC} ABSOLUTE)
  qb_disk_rule(${DOSNAME} COMMAND qbicon ${src} <OUT> DEPENDS qbicon ${src})
endfunction()

# A series of icons in one file (.Icn), each frame taking exactly STRIDE bytes, for a program that
# finds frame k at byte STRIDE * k.
function(qb_disk_iconseries SRC DOSNAME STRIDE)
  get_filename_component(src ${SRC} ABSOLUTE)
  qb_disk_rule(${DOSNAME} COMMAND qbicon --stride ${STRIDE} ${src} <OUT> DEPENDS qbicon ${src})
endfunction()

# The font file from its text-art source.
function(qb_disk_font SRC DOSNAME)
  get_filename_component(src ${SRC} ABSOLUTE)
  qb_disk_rule(${DOSNAME} COMMAND qbfont ${src} <OUT> DEPENDS qbfont ${src})
endfunction()

function(_qb_source_png SRC W H OUTVAR)
  get_filename_component(src ${SRC} ABSOLUTE)
  if(src MATCHES "\\.svg$")
    qb_render_svg(${src} ${W} ${H} png)
  else()
    set(png ${src})
  endif()
  set(${OUTVAR} ${png} PARENT_SCOPE)
endfunction()
