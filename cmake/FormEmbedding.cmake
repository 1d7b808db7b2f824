# Pictures drawn at build time and text form files embedded into programs.

# sk_picture_generator(NAME <program target> FILES <file>...)
# Runs the program with a directory of the build tree as its one argument to make the files
# (target <NAME>-files); sk_embed_forms finds them through PICTURES_FROM <NAME>. Call it before
# the sk_embed_forms that use it.
function(sk_picture_generator)
  cmake_parse_arguments(ARG "" "NAME" "FILES" ${ARGN})
  set(dir ${CMAKE_BINARY_DIR}/pictures/${ARG_NAME})
  set(outputs "")
  foreach(file IN LISTS ARG_FILES)
    list(APPEND outputs ${dir}/${file})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${ARG_NAME} ${dir}
    DEPENDS ${ARG_NAME}
    COMMENT "Drawing the pictures of ${ARG_NAME}"
    VERBATIM)
  add_custom_target(${ARG_NAME}-files ALL DEPENDS ${outputs})
  set_property(GLOBAL PROPERTY SHIMMER_PICTURES_${ARG_NAME}_DIR ${dir})
  set_property(GLOBAL PROPERTY SHIMMER_PICTURES_${ARG_NAME}_FILES ${outputs})
endfunction()

# sk_picture_directory(<variable> <generator>): the directory a picture generator writes to.
function(sk_picture_directory variable generator)
  get_property(dir GLOBAL PROPERTY SHIMMER_PICTURES_${generator}_DIR)
  if(NOT dir)
    message(FATAL_ERROR "${generator} is no picture generator made by sk_picture_generator (or it comes later)")
  endif()
  set(${variable} ${dir} PARENT_SCOPE)
endfunction()

# sk_embed_forms(TARGET <target> FORMS <form.txt>... [PICTURES_FROM <generator>])
# Compiles the form texts into the target, each registered under its root class at start-up
# (RegisterFormResource); `Name = @picture(TClass, file)` and `Name = @graphic(TClass, file)`
# lines take their binary value from the generator's pictures. Call it in the folder that
# defines the target.
function(sk_embed_forms)
  cmake_parse_arguments(ARG "" "TARGET;PICTURES_FROM" "FORMS" ${ARGN})
  get_target_property(embedded ${ARG_TARGET} SHIMMER_FORMS_EMBEDDED)
  if(embedded)
    message(FATAL_ERROR "sk_embed_forms: give all the forms of ${ARG_TARGET} in one call")
  endif()
  set_target_properties(${ARG_TARGET} PROPERTIES SHIMMER_FORMS_EMBEDDED ON)
  set(forms "")
  foreach(form IN LISTS ARG_FORMS)
    get_filename_component(path ${form} ABSOLUTE)
    list(APPEND forms ${path})
  endforeach()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(pictures "")
  if(ARG_PICTURES_FROM)
    sk_picture_directory(dir ${ARG_PICTURES_FROM})
    get_property(pictures GLOBAL PROPERTY SHIMMER_PICTURES_${ARG_PICTURES_FROM}_FILES)
    add_dependencies(${ARG_TARGET} ${ARG_PICTURES_FROM}-files)
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_forms.cpp)
  # Shimmerkit::form-embed is the tree's tool, or the installed pack's in an outside project.
  add_custom_command(OUTPUT ${out}
    COMMAND Shimmerkit::form-embed --pictures ${dir} --output ${out} ${forms}
    DEPENDS Shimmerkit::form-embed ${forms} ${pictures}
    COMMENT "Embedding the forms of ${ARG_TARGET}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE ${out})
endfunction()

# shimmerkit_embed_forms(<target> <form.txt>...): the name applications use, inside the tree
# as against an installed pack; pictures named by the forms are looked up in the calling folder.
function(shimmerkit_embed_forms target)
  sk_embed_forms(TARGET ${target} FORMS ${ARGN})
endfunction()
