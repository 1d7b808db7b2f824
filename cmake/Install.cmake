# cmake --install: the libraries, their headers and the version header, the command-line
# renderer and the form compiler, a package configuration for find_package that also gives
# shimmerkit_embed_forms, and a pkg-config file.
include(CMakePackageConfigHelpers)
get_property(shimmer_libraries GLOBAL PROPERTY SHIMMER_LIBRARIES)
install(TARGETS ${shimmer_libraries} shimmer-render form-embed EXPORT ShimmerkitTargets
  ARCHIVE DESTINATION lib
  LIBRARY DESTINATION lib
  RUNTIME DESTINATION bin
  INCLUDES DESTINATION include/shimmerkit)
install(EXPORT ShimmerkitTargets NAMESPACE Shimmerkit:: DESTINATION lib/cmake/Shimmerkit)
configure_package_config_file(cmake/ShimmerkitConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/ShimmerkitConfig.cmake
  INSTALL_DESTINATION lib/cmake/Shimmerkit)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ShimmerkitConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ShimmerkitConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/ShimmerkitConfigVersion.cmake
  cmake/FormEmbedding.cmake
  DESTINATION lib/cmake/Shimmerkit)
install(FILES ${SHIMMER_GENERATED_INCLUDE}/ShimmerkitVersion.h DESTINATION include/shimmerkit)

# pkg-config: the libraries in link order, each before those it needs (the reverse of the order
# they were made in); a sanitizer build also needs the sanitizer runtime.
set(pc_libraries ${shimmer_libraries})
list(REVERSE pc_libraries)
list(TRANSFORM pc_libraries PREPEND "-l")
string(JOIN " " SHIMMER_PC_LIBS ${pc_libraries})
if(SHIMMER_SANITIZE)
  string(APPEND SHIMMER_PC_LIBS " -fsanitize=address,undefined")
endif()
configure_file(cmake/shimmerkit.pc.in ${CMAKE_CURRENT_BINARY_DIR}/shimmerkit.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/shimmerkit.pc DESTINATION lib/pkgconfig)
