# One static library per source folder, its sources found by glob; the tests of a
# folder live in its tests/ subfolder and build into one test program, and each source in
# its bench/ subfolder builds into a benchmark program that prints its figures (run by hand),
# linking the library and its BENCH_DEPS.
# A library marked QT links Qt (automatic moc), and its test program starts the Qt
# application offscreen. A library that links no Qt keeps its Qt tests in tests/qt/, which
# build into a second test program that starts Qt offscreen. A subfolder with a CMakeLists.txt
# of its own is another target, and its sources stay out of this one.

function(zv_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPS;BENCH_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(tests|bench)/")
  file(GLOB_RECURSE subfolders CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(subfolder ${subfolders})
    get_filename_component(folder ${subfolder} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
    zv_unity_build(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_QT)
    zv_tests(${name} QT)
  else()
    zv_tests(${name})
    zv_tests(${name} QT FOLDER tests/qt PROGRAM ${name}_qt_tests DEPS zv_platform_qt)
  endif()
  zv_benchmarks(${name} DEPS ${ARG_BENCH_DEPS})
endfunction()

# Batches of sources share one parse of the headers they have in common and one copy
# of the inline functions and templates those headers make. At 32 sources a batch a cold
# build takes a quarter less CPU than at 8 for libraries and 16 for tests.
function(zv_unity_build target)
  if(NOT ZV_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
  # In a batch every source but the first counts as a header, where gcc warns about
  # types of an anonymous namespace; in a source file of its own they are fine.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

function(zv_tests name)
  cmake_parse_arguments(ARG "QT" "FOLDER;PROGRAM" "DEPS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER tests)
  endif()
  if(NOT ARG_PROGRAM)
    set(ARG_PROGRAM ${name}_tests)
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  if(NOT ARG_QT)
    list(FILTER tests EXCLUDE REGEX "/tests/qt/")
  endif()
  if(NOT tests)
    return()
  endif()
  set(program ${ARG_PROGRAM})
  string(REGEX REPLACE "_tests$" "" test_name ${program})
  add_executable(${program} ${tests})
  target_link_libraries(${program} PRIVATE ${name} ${ARG_DEPS} zv_testsupport GTest::gmock)
  zv_test_path(${program} ZV_TEST_DATA_DIR zvTestDataDir SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
  zv_test_path(${program} ZV_TEST_OUTPUT_DIR zvTestOutputDir BUILD ${CMAKE_CURRENT_BINARY_DIR}/test-output)
  zv_unity_build(${program})
  if(ARG_QT)
    set_target_properties(${program} PROPERTIES AUTOMOC ON)
    target_link_libraries(${program} PRIVATE zv_testsupport_qt)
    zv_test_cases(${test_name} ${program} ENVIRONMENT
      QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96
      LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan-suppressions.txt)
  else()
    target_link_libraries(${program} PRIVATE zv_testmain)
    zv_test_cases(${test_name} ${program} ENVIRONMENT
      LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan-suppressions.txt)
  endif()
endfunction()

# A path the test program reaches at run time: `macro` names `const char* const variable`
# (declared in testsupport/TestPaths.h or by the test), `path` below the source folder
# (`SOURCE`) or the build folder (`BUILD`). Its generated source names only the relative part,
# so it is alike in every clone and a second clone compiles it from the cache.
function(zv_test_path program macro variable root path)
  if(root STREQUAL "SOURCE")
    set(base ${PROJECT_SOURCE_DIR})
    set(root_name zvSourceRoot)
  else()
    set(base ${PROJECT_BINARY_DIR})
    set(root_name zvBuildRoot)
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${program}.${variable}.cpp)
  file(GENERATE OUTPUT ${source} CONTENT
"#include \"testsupport/TestPaths.h\"

#include <string>

extern const char* const ${variable};
static const std::string path = std::string(${root_name}) + \"/$<PATH:RELATIVE_PATH,${path},${base}>\";
const char* const ${variable} = path.c_str();
")
  target_sources(${program} PRIVATE ${source})
  set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_compile_definitions(${program} PRIVATE ${macro}=${variable})
endfunction()

# The program runs once, in parts side by side (gtest's shards), as the tests named after
# the library and the part ("zv_model:1"); each of its tests is listed to ctest on its own
# and passes or fails by what those runs logged for it.
set(ZV_TEST_PARTS 3 CACHE STRING "How many parts each test program runs in, side by side")

function(zv_test_cases name program)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  set(logs "")
  math(EXPR last_index "${ZV_TEST_PARTS} - 1")
  foreach(index RANGE ${last_index})
    math(EXPR part "${index} + 1")
    set(log ${CMAKE_CURRENT_BINARY_DIR}/${program}.${part}.log)
    string(APPEND logs " \"${log}\"")
    add_test(NAME ${name}:${part}
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-test-program ${log} $<TARGET_FILE:${program}>)
    set_tests_properties(${name}:${part} PROPERTIES FIXTURES_SETUP ${name}
      ENVIRONMENT "${ARG_ENVIRONMENT};GTEST_TOTAL_SHARDS=${ZV_TEST_PARTS};GTEST_SHARD_INDEX=${index}")
  endforeach()

  set(cases ${CMAKE_CURRENT_BINARY_DIR}/${program}_cases.cmake)
  set(program_file $<TARGET_FILE:${program}>)
  set(environment "")
  foreach(variable IN LISTS ARG_ENVIRONMENT)
    string(APPEND environment " \"${variable}\"")
  endforeach()
  find_program(AWK_PROGRAM awk REQUIRED)
  set(test_result ${PROJECT_SOURCE_DIR}/cmake/test-result.awk)
  file(READ ${PROJECT_SOURCE_DIR}/cmake/TestCases.cmake.in template)
  string(CONFIGURE "${template}" content @ONLY)
  file(GENERATE OUTPUT ${cases} CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${cases})
endfunction()

function(zv_benchmarks name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB benchmarks CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  foreach(benchmark ${benchmarks})
    get_filename_component(stem ${benchmark} NAME_WE)
    add_executable(${name}_${stem} ${benchmark})
    target_link_libraries(${name}_${stem} PRIVATE ${name} ${ARG_DEPS})
  endforeach()
endfunction()

# Turns a data file into a header of its bytes, `inline constexpr BYTE <symbol>[]`, that the
# target includes as "embedded/<file name without extension>.h".
function(zv_embed_file target file symbol)
  get_filename_component(stem ${file} NAME_WE)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}.h
       CONTENT "#pragma once\n#include \"platform/win32/WinTypes.h\"\ninline constexpr BYTE ${symbol}[] = {${bytes}};\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
