# CMake refuses a target without sources.
set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

set(all_sides windows linux simulated)

# Parsing these is half of what a small source costs.
set(standard_headers <algorithm> <array> <expected> <functional> <map> <memory> <optional> <set> <span> <string>
                     <unordered_map> <variant> <vector>)
add_library(precompiled STATIC EXCLUDE_FROM_ALL ${empty_source})
target_precompile_headers(precompiled PRIVATE ${standard_headers})

# add_folder(<name> [USES <folder>...] [SIDES <side>...] [LIBRARIES <library>...])
#
# Makes a static library of every source below src/<name>. Of the subfolders that belong to one build only, those
# named in SIDES take part.
function(add_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SIDES;LIBRARIES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  foreach(side IN LISTS all_sides)
    if(arg_SIDES AND NOT side IN_LIST arg_SIDES)
      list(FILTER sources EXCLUDE REGEX "^src/${name}/${side}/")
    endif()
  endforeach()

  add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources} ${empty_source})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY FOLDER_OBJECTS $<TARGET_OBJECTS:${name}>)

  # A native with the wrong signature conflicts with its generated declaration; one with the wrong name has none.
  list(FILTER sources INCLUDE REGEX "natives\\.cpp$")
  set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -Wmissing-declarations)
endfunction()
