# Helpers that give every folder the same shape: one folder, one library.

set(TAVLIN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-gnu-zero-variadic-macro-arguments)

function(tavlin_common_options target)
  target_compile_options(${target} PRIVATE ${TAVLIN_WARNINGS})
  if(TAVLIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

if(TAVLIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# tavlin_library(<name> DEPS <targets...> [PRIVATE_DEPS ...] [PCH <headers...>] [EXCLUDE <files...>])
# Sources are the folder's own .cpp and .h files; the library is tavlin_<name>, aliased tavlin::<name>.
function(tavlin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;PCH;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  string(REPLACE "/" "_" target "tavlin_${name}")
  add_library(${target} STATIC ${sources})
  add_library(tavlin::${name} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  tavlin_common_options(${target})
  if(ARG_PCH)
    target_precompile_headers(${target} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# tavlin_test(<folder> LIBS <targets...> [SOURCES ...] [WRAPPER <command...>] [LABELS ...])
# One test program for a tests/ folder; every GoogleTest case becomes one CTest test labelled with the
# src/ folder it covers.
function(tavlin_test folder)
  cmake_parse_arguments(ARG "" "NAME" "LIBS;SOURCES;WRAPPER;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(ARG_NAME)
    set(target ${ARG_NAME})
  else()
    string(REPLACE "/" "_" target "test_${folder}")
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} tavlin_test_main GTest::gtest GTest::gmock)
  tavlin_common_options(${target})
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <QString> <QCoro/QCoroTask> <vector>)
  include(GoogleTest)
  # Discovered tests take one value for each property, so further labels go on the whole test folder.
  if(ARG_LABELS)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${folder}."
    PROPERTIES LABELS "${folder}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    ${ARG_WRAPPER_ARGS})
endfunction()
