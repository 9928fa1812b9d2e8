# Flags shared by every target of ours.
add_library(quarn_flags INTERFACE)
target_compile_options(quarn_flags INTERFACE -Wall -Wextra)
if(QUARN_WERROR)
  target_compile_options(quarn_flags INTERFACE -Werror)
endif()
if(QUARN_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(quarn_flags INTERFACE ${_san})
  target_link_options(quarn_flags INTERFACE ${_san})
endif()
target_include_directories(quarn_flags INTERFACE "${CMAKE_SOURCE_DIR}/src" "${QUARN_GENERATED_DIR}")

# quarn_library(folder DEPS ...): every .cpp under src/<folder> becomes the
# static library quarn_<folder>. Folders without code yet give an interface
# target, so later folders can already name them.
function(quarn_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
  if(_sources)
    add_library(quarn_${folder} STATIC ${_sources})
    target_link_libraries(quarn_${folder} PUBLIC quarn_flags quarn_third_party ${ARG_DEPS})
  else()
    add_library(quarn_${folder} INTERFACE)
    target_link_libraries(quarn_${folder} INTERFACE quarn_flags quarn_third_party ${ARG_DEPS})
  endif()
endfunction()
