# Icons and pictures: the SVG drawings in Pictures/ and shared/res/ are
# published as they are; the drawings in raster/ are rendered at build time
# into the PNG resources of the same name, and raster/Pictures/MorvuConverter.svg
# into the program icon ":/Pictures/MorvuConverter.ico".
add_executable(mv_resgen ${CMAKE_CURRENT_SOURCE_DIR}/tools/resgen.cpp)
target_link_libraries(mv_resgen PRIVATE Qt5::Gui Qt5::Svg)
set_target_properties(mv_resgen PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

set(MV_PNG_SIZE 64)
set(MV_ICO_SIZES 16 24 32 48 64 128 256)
set(_mv_pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)

file(GLOB _mv_svg_pictures CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/Pictures/*.svg ${CMAKE_CURRENT_SOURCE_DIR}/shared/res/*.svg)
file(GLOB _mv_raster_sources CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/raster
  ${CMAKE_CURRENT_SOURCE_DIR}/raster/Pictures/*.svg ${CMAKE_CURRENT_SOURCE_DIR}/raster/shared/res/*.svg)
list(SORT _mv_svg_pictures)
list(SORT _mv_raster_sources)

set(_mv_qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
foreach(rel IN LISTS _mv_svg_pictures)
  string(APPEND _mv_qrc "  <file alias=\"${rel}\">${CMAKE_CURRENT_SOURCE_DIR}/${rel}</file>\n")
endforeach()

foreach(rel IN LISTS _mv_raster_sources)
  set(_src ${CMAKE_CURRENT_SOURCE_DIR}/raster/${rel})
  string(REGEX REPLACE "\\.svg$" "" _stem ${rel})
  if(rel STREQUAL "Pictures/MorvuConverter.svg")
    set(_pngs)
    foreach(size IN LISTS MV_ICO_SIZES)
      set(_png ${_mv_pictures_dir}/ico/MorvuConverter_${size}.png)
      add_custom_command(OUTPUT ${_png}
        COMMAND ${MV_BUILD_TOOL_LAUNCHER} $<TARGET_FILE:mv_resgen> png ${_src} ${_png} ${size}
        DEPENDS mv_resgen ${_src}
        VERBATIM)
      list(APPEND _pngs ${_png})
    endforeach()
    set(_out ${_mv_pictures_dir}/${_stem}.ico)
    add_custom_command(OUTPUT ${_out}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/makeico.py ${_out} ${_pngs}
      DEPENDS ${_pngs} ${CMAKE_CURRENT_SOURCE_DIR}/tools/makeico.py
      COMMENT "Writing the program icon"
      VERBATIM)
    string(APPEND _mv_qrc "  <file alias=\"${_stem}.ico\">${_out}</file>\n")
  else()
    set(_out ${_mv_pictures_dir}/${_stem}.png)
    add_custom_command(OUTPUT ${_out}
      COMMAND ${MV_BUILD_TOOL_LAUNCHER} $<TARGET_FILE:mv_resgen> png ${_src} ${_out} ${MV_PNG_SIZE}
      DEPENDS mv_resgen ${_src}
      COMMENT "Rendering ${_stem}.png"
      VERBATIM)
    string(APPEND _mv_qrc "  <file alias=\"${_stem}.png\">${_out}</file>\n")
  endif()
endforeach()
string(APPEND _mv_qrc "</qresource>\n</RCC>\n")

set(_mv_pictures_qrc ${CMAKE_CURRENT_BINARY_DIR}/pictures.qrc)
file(WRITE ${_mv_pictures_qrc}.in "${_mv_qrc}")
configure_file(${_mv_pictures_qrc}.in ${_mv_pictures_qrc} COPYONLY)
list(APPEND MV_RESOURCE_QRC_FILES ${_mv_pictures_qrc})
