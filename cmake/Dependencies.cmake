# Every library the project links, found once and bundled into one interface
# target so the folder libraries stay short.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(simdjson REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)

add_library(quarn_third_party INTERFACE)
target_link_libraries(quarn_third_party INTERFACE
  Threads::Threads nlohmann_json::nlohmann_json fmt::fmt
  OpenSSL::Crypto OpenSSL::SSL SQLite::SQLite3
  PkgConfig::XLSXWRITER ${CMAKE_DL_LIBS})
# The drawing stack (cairo, Pango) is opened at the first drawing call
# (platform/graphics/DrawingLibrary.cpp) on x86-64 Linux, so only its headers
# are used at build time there; elsewhere it is linked.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  foreach(_drawing CAIRO PANGOCAIRO)
    target_include_directories(quarn_third_party SYSTEM INTERFACE
      $<TARGET_PROPERTY:PkgConfig::${_drawing},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(quarn_third_party INTERFACE
      $<TARGET_PROPERTY:PkgConfig::${_drawing},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
else()
  target_link_libraries(quarn_third_party INTERFACE PkgConfig::CAIRO PkgConfig::PANGOCAIRO)
endif()
# libcurl is opened at the first request (model/protocol/CurlTransport.cpp),
# so only its header is used at build time.
target_include_directories(quarn_third_party INTERFACE
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
