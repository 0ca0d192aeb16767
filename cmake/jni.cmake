# The target `jni`: <jni.h>, and the headers that `javac -h` makes from java/.

find_program(JAVAC javac HINTS $ENV{JAVA_HOME}/bin REQUIRED)
file(REAL_PATH ${JAVAC} javac_path)
cmake_path(SET jdk_include NORMALIZE ${javac_path}/../../include)
set(header_folder ${PROJECT_BINARY_DIR}/jni)
file(MAKE_DIRECTORY ${header_folder})

add_library(jni INTERFACE)
target_include_directories(jni INTERFACE ${header_folder})
target_include_directories(jni SYSTEM INTERFACE ${jdk_include}
                           $<IF:$<BOOL:${WIN32}>,${PROJECT_SOURCE_DIR}/cmake/windows,${jdk_include}/linux>)

file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/java/*.java)
set(headers)
foreach(source IN LISTS java_sources)
  file(STRINGS ${source} natives REGEX "^ *[a-z ]* native " LIMIT_COUNT 1)
  if(natives)
    file(STRINGS ${source} package REGEX "^package " LIMIT_COUNT 1)
    string(REGEX REPLACE "^package ([a-zA-Z0-9_.]+).*" "\\1." package "${package}")
    cmake_path(GET source STEM class)
    string(REPLACE "." "_" header "${package}${class}")
    list(APPEND headers ${header}.h)
  endif()
endforeach()

if(headers)
  # A header is replaced only when its text changes, so that editing a Java class recompiles no C++.
  set(scratch ${PROJECT_BINARY_DIR}/javac)
  list(TRANSFORM headers PREPEND ${scratch}/ OUTPUT_VARIABLE fresh_headers)
  list(TRANSFORM headers PREPEND ${header_folder}/)
  add_custom_command(
    OUTPUT ${scratch}/done
    BYPRODUCTS ${headers}
    COMMAND ${JAVAC} -encoding UTF-8 -proc:none -d ${scratch} -h ${scratch} ${java_sources}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fresh_headers} ${header_folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${scratch}/done
    DEPENDS ${java_sources}
    COMMENT "Generating the JNI headers")
  # The Java names of the arguments that each entry point hands on, for the error entry of a refused one.
  file(GLOB_RECURSE entry_points CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*natives.cpp)
  find_program(PYTHON python3 REQUIRED)
  add_custom_command(
    OUTPUT ${scratch}/arguments
    BYPRODUCTS ${header_folder}/native_arguments.inc
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/scripts/list-natives --arguments ${header_folder}/native_arguments.inc
    COMMAND ${CMAKE_COMMAND} -E touch ${scratch}/arguments
    DEPENDS ${java_sources} ${entry_points} ${PROJECT_SOURCE_DIR}/scripts/list-natives
    COMMENT "Listing the names of the natives' arguments")
  add_custom_target(jni_headers DEPENDS ${scratch}/done ${scratch}/arguments)
  add_dependencies(jni jni_headers)
endif()
