# SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
# Helpers that give every folder the same shape: one folder, one library.

# std::stable_sort of libstdc++ 12 calls a function it marks deprecated itself, which clang 19 reports at
# every use; deprecated Qt API is kept out by QT_DISABLE_DEPRECATED_UP_TO instead.
set(TAVLIN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-gnu-zero-variadic-macro-arguments -Wno-deprecated-declarations)

function(tavlin_common_options target)
  target_compile_options(${target} PRIVATE ${TAVLIN_WARNINGS})
  if(TAVLIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)
endfunction()

if(TAVLIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TAVLIN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# With Ninja, moc's stamp does not notice a header added to a target, so a new Q_OBJECT class would
# link without its meta-object. When the list of sources changes, drop the stamp so moc scans again.
function(tavlin_rescan_moc_on_new_headers target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources)
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
    if(NOT previous STREQUAL "${sources}")
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
  endif()
  file(WRITE ${list_file} "${sources}")
endfunction()

# tavlin_library(<name> DEPS <targets...> [PRIVATE_DEPS ...] [PCH <headers...>] [EXCLUDE <files...>])
# Sources are the folder's own .cpp and .h files; the library is tavlin_<name>, aliased tavlin::<name>
# (with "/" as "_").
function(tavlin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;PCH;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  # A subfolder with a CMakeLists.txt of its own is a library of its own (ui/shared/office).
  file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    get_filename_component(subfolder ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${subfolder}/")
  endforeach()
  string(REPLACE "/" "_" target "tavlin_${name}")
  add_library(${target} STATIC ${sources})
  set_property(GLOBAL APPEND PROPERTY TAVLIN_LIBRARIES ${target})
  tavlin_rescan_moc_on_new_headers(${target} "${sources}")
  # A library of a subfolder (ui/kit) is tavlin::ui_kit.
  string(REPLACE "/" "_" alias "${name}")
  add_library(tavlin::${alias} ALIAS ${target})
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
  tavlin_rescan_moc_on_new_headers(${target} "${ARG_SOURCES}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} tavlin_test_main GTest::gtest GTest::gmock)
  tavlin_common_options(${target})
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <QString> <QCoro/QCoroTask> <vector>
    ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
  # A wrapper (a script that prepares the environment, then runs the program it is given) is used for
  # listing the cases as well as for running each of them.
  if(ARG_WRAPPER)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${ARG_WRAPPER}")
  endif()
  include(GoogleTest)
  # Discovered tests take one value for each property, so further labels go on the whole test folder.
  if(ARG_LABELS)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${folder}."
    PROPERTIES LABELS "${folder}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
