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
  # Bounds checks of the standard containers (operator[], front, back) turn
  # an out-of-range read into an abort the tests see.
  target_compile_definitions(quarn_flags INTERFACE _GLIBCXX_ASSERTIONS)
endif()
target_include_directories(quarn_flags INTERFACE "${CMAKE_SOURCE_DIR}/src" "${QUARN_GENERATED_DIR}")

# quarn_library(name [FOLDERS f...] [EXCLUDE f...] DEPS ...): every .cpp under
# src/<folder> for each folder (default: src/<name>), less the EXCLUDE folders,
# becomes the static library quarn_<name>. A sub-folder can so be a library
# of its own below its parent. Folders without code yet give an interface
# target, so later folders can already name them.
function(quarn_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;DEPS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS ${name})
  endif()
  set(_sources "")
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
    list(APPEND _sources ${_found})
  endforeach()
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER _sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${folder}/")
  endforeach()
  if(_sources)
    add_library(quarn_${name} STATIC ${_sources})
    target_link_libraries(quarn_${name} PUBLIC quarn_flags quarn_third_party ${ARG_DEPS})
  else()
    add_library(quarn_${name} INTERFACE)
    target_link_libraries(quarn_${name} INTERFACE quarn_flags quarn_third_party ${ARG_DEPS})
  endif()
endfunction()
