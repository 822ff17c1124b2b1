# Assembling <build>/disk: every program and data file of the suite's disk under its DOS name.
set(QB_DISK_DIR ${CMAKE_BINARY_DIR}/disk)
file(MAKE_DIRECTORY ${QB_DISK_DIR})
set(QB_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(_qb_disk_target DOSNAME OUT)
  string(MAKE_C_IDENTIFIER "disk_${DOSNAME}" tgt)
  add_custom_target(${tgt} ALL DEPENDS ${OUT})
endfunction()

# A program of the disk: the executable lands in the disk folder under NAME.
function(qb_disk_program TARGET NAME)
  set_target_properties(${TARGET} PROPERTIES OUTPUT_NAME ${NAME} RUNTIME_OUTPUT_DIRECTORY ${QB_DISK_DIR})
endfunction()

# A text file, with its lines ended by CR LF as on the original disk.
function(qb_disk_text SRC DOSNAME)
  get_filename_component(src ${SRC} ABSOLUTE)
  set(out ${QB_DISK_DIR}/${DOSNAME})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${src} -DOUT=${out} -P ${QB_CMAKE_DIR}/crlf.cmake
    DEPENDS ${src} ${QB_CMAKE_DIR}/crlf.cmake VERBATIM)
  _qb_disk_target(${DOSNAME} ${out})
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
  set(out ${QB_DISK_DIR}/${DOSNAME})
  add_custom_command(OUTPUT ${out} COMMAND qbpak ${png} ${out} DEPENDS qbpak ${png} VERBATIM)
  _qb_disk_target(${DOSNAME} ${out})
endfunction()

# A packed four-colour screen (.CBF) from a 320 x 200 SVG (or PNG) in CGA palette 1.
function(qb_disk_cbf SRC DOSNAME)
  _qb_source_png(${SRC} 320 200 png)
  set(out ${QB_DISK_DIR}/${DOSNAME})
  add_custom_command(OUTPUT ${out} COMMAND qbcbf ${png} ${out} DEPENDS qbcbf ${png} VERBATIM)
  _qb_disk_target(${DOSNAME} ${out})
endfunction()

# The focus puzzle's picture file from fifteen 152 x 112 SVGs (or PNGs); light pixels are set bits.
function(qb_disk_focuspics DOSNAME)
  set(pngs)
  foreach(src ${ARGN})
    _qb_source_png(${src} 152 112 png)
    list(APPEND pngs ${png})
  endforeach()
  set(out ${QB_DISK_DIR}/${DOSNAME})
  add_custom_command(OUTPUT ${out} COMMAND qbfocus ${out} ${pngs} DEPENDS qbfocus ${pngs} VERBATIM)
  _qb_disk_target(${DOSNAME} ${out})
endfunction()

# An icon file (.Icn) from its text-art source.
function(qb_disk_icon SRC DOSNAME)
  get_filename_component(src ${SRC} ABSOLUTE)
  set(out ${QB_DISK_DIR}/${DOSNAME})
  add_custom_command(OUTPUT ${out} COMMAND qbicon ${src} ${out} DEPENDS qbicon ${src} VERBATIM)
  _qb_disk_target(${DOSNAME} ${out})
endfunction()

# The font file from its text-art source.
function(qb_disk_font SRC DOSNAME)
  get_filename_component(src ${SRC} ABSOLUTE)
  set(out ${QB_DISK_DIR}/${DOSNAME})
  add_custom_command(OUTPUT ${out} COMMAND qbfont ${src} ${out} DEPENDS qbfont ${src} VERBATIM)
  _qb_disk_target(${DOSNAME} ${out})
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
