# cmake --install: the libraries, their headers, the command-line renderer and the form
# compiler, and a package configuration for find_package that also gives shimmerkit_embed_forms.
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
