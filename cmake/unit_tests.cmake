# One program, unit/<folder>_tests, for each folder of tests/unit; the target `unit_tests` builds them all.

set(GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, compiled with this build's compiler")
if(NOT EXISTS ${GOOGLETEST_SOURCE})
  return()
endif()

set(gtest ${GOOGLETEST_SOURCE}/googletest)
set(gmock ${GOOGLETEST_SOURCE}/googlemock)
add_library(googletest STATIC EXCLUDE_FROM_ALL ${gtest}/src/gtest-all.cc ${gmock}/src/gmock-all.cc
                                               ${gtest}/src/gtest_main.cc)
target_include_directories(googletest SYSTEM PUBLIC ${gtest}/include ${gmock}/include PRIVATE ${gtest} ${gmock})
# Tests take far longer to optimise than to run.
target_compile_options(googletest PUBLIC -O0 PRIVATE -w)

add_library(precompiled_for_tests STATIC EXCLUDE_FROM_ALL ${empty_source})
target_link_libraries(precompiled_for_tests PRIVATE googletest)
target_precompile_headers(precompiled_for_tests PRIVATE ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>)

add_custom_target(unit_tests)
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/unit/*.cpp)
set(programs)
foreach(source IN LISTS test_sources)
  if(NOT source MATCHES "^tests/unit/([^/]+)/")
    message(FATAL_ERROR "${source} belongs in a folder of tests/unit")
  endif()
  set(folder ${CMAKE_MATCH_1})
  # Tests directly in a folder that is named for a side, at any depth, belong to that side's build.
  cmake_path(GET source PARENT_PATH parent)
  cmake_path(GET parent FILENAME side)
  if(side IN_LIST all_sides AND NOT side IN_LIST platform_sides)
    continue()
  endif()

  set(program ${folder}_tests)
  if(NOT TARGET ${program})
    add_executable(${program} EXCLUDE_FROM_ALL)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/unit)
    target_include_directories(${program} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_precompile_headers(${program} REUSE_FROM precompiled_for_tests)
    # A folder that is not named after one of src/ tests a subfolder of src/platform.
    target_link_libraries(${program} PRIVATE googletest $<IF:$<TARGET_EXISTS:${folder}>,${folder},platform>)
    if(folder STREQUAL "simulated")
      # What core does when a machine fails can only be tested on a simulated one.
      target_link_libraries(${program} PRIVATE core)
    endif()
    add_dependencies(unit_tests ${program})
    string(APPEND programs "${program}\n")
  endif()
  target_sources(${program} PRIVATE ${source})
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/unit/programs.txt "${programs}")
