# Compiles through ccache when it is installed. Paths below the source folder reach the
# cache relative to it and the debug information names them relative to it too, so a
# second clone of the tree in another folder builds from what the first one compiled.

find_program(CCACHE_PROGRAM ccache)
if(NOT CCACHE_PROGRAM)
  return()
endif()

set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE_PROGRAM})
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
