# tarrow_library(NAME [RECURSE] [USES targets...])
# A library of the sources in the current folder (with RECURSE, of the folders below it too).
# Its headers are reached through a link that only its users have on their include path, so an
# include that points up or across the layers does not compile.
function(tarrow_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "USES" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "(/tests/[^/]*|/main\\.cpp)$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(link ${PROJECT_BINARY_DIR}/include/${name}/${folder})
  cmake_path(GET link PARENT_PATH link_parent)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})
endfunction()

# tarrow_tests(NAME [LABEL label] [SOURCES files...] [USES targets...])
# One test program of the sources in the current folder's tests/, or of those named. The label
# "logic" (the default) is run under the sanitizers; "system" against the optimised programs.
function(tarrow_tests name)
  if(NOT TARROW_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;USES" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL logic)
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
  endif()
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TARROW_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TARROW_BUILD_DIR="${PROJECT_BINARY_DIR}"
    TARROW_PACK_DIR="${TARROW_PACK_DIR}")
  add_dependencies(${ARG_LABEL}-tests ${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 900)
endfunction()

# tarrow_needs_pack(NAME)
# Building the program also brings the pack up to date, where this build bakes one.
# A test program that this build leaves out is passed over.
function(tarrow_needs_pack name)
  if(TARGET ${name} AND NOT TARROW_PREBAKED_PACK)
    add_dependencies(${name} pack)
  endif()
endfunction()
