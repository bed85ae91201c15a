# Shared build helpers.

# mv_library(name SOURCES ... LIBS ...): one static library per src/ folder.
function(mv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/src/forms)
endfunction()

# mv_test(name SOURCES ... LIBS ...): a QtTest executable under CTest. The test
# itself moves into a fresh temporary working folder (tests/common/testmain.h).
function(mv_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} mv_testcommon Qt5::Test)
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/src/forms)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MVDRIVER_APP_DIR=${MVDRIVER_APP_DIR};MVDRIVER_SOURCE_DIR=${CMAKE_SOURCE_DIR};MVDRIVER_DRIVESIM=$<TARGET_FILE:drivesim>;${MV_SANITIZER_TEST_ENV}")
endfunction()

# mv_folder_library(name LIBS ...): a static library of every source in the
# current folder.
function(mv_folder_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  mv_library(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()
