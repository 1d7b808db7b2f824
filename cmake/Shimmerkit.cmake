# Build helpers shared by every folder: warnings, sanitizers, and one static library per folder.

set(SHIMMER_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
set(SHIMMER_WARNINGS -Wall -Wextra)
# CI's builds make every warning in our own code an error (scripts/build.sh turns it on).
option(SHIMMER_WERROR "Treat warnings in the project's own code as errors" OFF)
if(SHIMMER_WERROR)
  list(APPEND SHIMMER_WARNINGS -Werror)
endif()

if(SHIMMER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer can only steer by coverage of the code it fuzzes: instrument every library, not
# just the fuzz targets' own files.
if(SHIMMER_LIBFUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The version header, made from the project's version; every library can include it.
set(SHIMMER_GENERATED_INCLUDE ${CMAKE_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ShimmerkitVersion.h.in
  ${SHIMMER_GENERATED_INCLUDE}/ShimmerkitVersion.h @ONLY)

include(${CMAKE_CURRENT_LIST_DIR}/InternalHeaders.cmake)

# Every library the project builds, in dependency order, for the install step.
set_property(GLOBAL PROPERTY SHIMMER_LIBRARIES "")

# sk_library(NAME <short> [DIRS dir...] [DEPS target...] [PRIVATE_DEPS target...])
# Builds libsk_<short>.a from every .cpp in the given folders (default: the calling folder);
# the headers of those folders, less the internal ones, are installed under
# include/shimmerkit/<path from the root>.
function(sk_library)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources "")
  set(headers "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB dir_headers CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND sources ${dir_sources})
    list(APPEND headers ${dir_headers})
  endforeach()
  if(NOT sources)
    return()  # a folder without sources yet builds nothing
  endif()
  set(target sk_${ARG_NAME})
  add_library(${target} STATIC ${sources})
  add_library(Shimmerkit::${ARG_NAME} ALIAS ${target})
  target_compile_options(${target} PRIVATE ${SHIMMER_WARNINGS})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${SHIMMER_ROOT}>
    $<BUILD_INTERFACE:${SHIMMER_GENERATED_INCLUDE}>
    $<INSTALL_INTERFACE:include/shimmerkit>)
  # Public, so that an installed library brings what it needs (the export names the project's
  # libraries by their exported names); static libraries carry their private ones for linking.
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${ARG_NAME})
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel ${SHIMMER_ROOT} ${header})
    if(NOT rel IN_LIST SHIMMER_INTERNAL_HEADERS AND NOT rel MATCHES "Internal\\.h$")
      get_filename_component(rel_dir ${rel} DIRECTORY)
      install(FILES ${header} DESTINATION include/shimmerkit/${rel_dir})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SHIMMER_LIBRARIES ${target})
endfunction()

# sk_program(NAME <name> SOURCES ... DEPS ...): a program with the project's warnings.
function(sk_program)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_compile_options(${ARG_NAME} PRIVATE ${SHIMMER_WARNINGS})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS})
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/FormEmbedding.cmake)
