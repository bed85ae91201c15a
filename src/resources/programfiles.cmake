# Files of the program folder that come with the resources: the help folder
# "pdf" with the user guide, typeset from help/userguide.html at build time,
# the third-party licence page and the update script.
set(_mv_guide_source ${CMAKE_CURRENT_SOURCE_DIR}/help/userguide.html)
set(_mv_guide_pdf ${MVDRIVER_APP_DIR}/pdf/MVDriver_User_Guide.pdf)
add_custom_command(OUTPUT ${_mv_guide_pdf}
  COMMAND ${MV_BUILD_TOOL_LAUNCHER} $<TARGET_FILE:mv_resgen> pdf ${_mv_guide_source} ${_mv_guide_pdf} "MVDriver User Guide"
  DEPENDS mv_resgen ${_mv_guide_source}
  COMMENT "Typesetting the user guide"
  VERBATIM)

set(_mv_licence_source ${CMAKE_CURRENT_SOURCE_DIR}/help/third-party-license.html)
set(_mv_licence_dir "${MVDRIVER_APP_DIR}/Third_Party Licenses")
set(_mv_licence_page "${_mv_licence_dir}/third-party-license.html")
add_custom_command(OUTPUT ${_mv_licence_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_mv_licence_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${_mv_licence_source} ${_mv_licence_page}
  DEPENDS ${_mv_licence_source}
  COMMENT "Copying the third-party licence page"
  VERBATIM)

# The update script that installs a staged update after the program quits.
set(_mv_update_script_source ${CMAKE_SOURCE_DIR}/src/update/update_restart.sh)
set(_mv_update_script ${MVDRIVER_APP_DIR}/update_restart.sh)
add_custom_command(OUTPUT ${_mv_update_script}
  COMMAND ${CMAKE_COMMAND} -E copy ${_mv_update_script_source} ${_mv_update_script}
  DEPENDS ${_mv_update_script_source}
  COMMENT "Copying the update script"
  VERBATIM)

add_custom_target(program_files ALL DEPENDS ${_mv_guide_pdf} ${_mv_licence_page} ${_mv_update_script})
