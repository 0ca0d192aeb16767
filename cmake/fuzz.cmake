# One libFuzzer program for each tests/fuzz/*_fuzz.cpp.

# Beside base, only the parsers themselves are compiled.
add_library(fuzzed STATIC EXCLUDE_FROM_ALL
            src/grouppolicy/gp_link.cpp
            src/grouppolicy/sysvol_files.cpp
            src/platform/directory/attribute_names.cpp
            src/platform/directory/bind_path.cpp
            src/platform/directory/controls.cpp
            src/platform/simulated/policy_files.cpp
            tests/fuzz/target.cpp)
target_include_directories(fuzzed PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(fuzzed PUBLIC base)

file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
foreach(source IN LISTS fuzz_sources)
  cmake_path(GET source STEM program)
  add_executable(${program} EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${program} PRIVATE fuzzed)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
endforeach()
