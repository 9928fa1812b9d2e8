# Built-in keys and texts are build settings, never literals in the code.
# They reach the code through one generated header.
set(QUARN_DEFAULT_CIPHER_KEY "QuarnDefaultKey1" CACHE STRING "Key of the bridge's container and key-text cipher")
set(QUARN_IN_PROCESS_LOGIN_TEXT "quarn-in-process" CACHE STRING "Login text of the in-process bridge")
set(QUARN_APP_KIND_TEXT "Quarn" CACHE STRING "The main bundle's text that names the build (AppKindText)")
option(QUARN_BRIDGE_PASSWORD_AS_MD5 "Send the MD5 digest of the bridge password at login" OFF)

if(QUARN_BRIDGE_PASSWORD_AS_MD5)
  set(QUARN_BRIDGE_PASSWORD_AS_MD5_TEXT true)
else()
  set(QUARN_BRIDGE_PASSWORD_AS_MD5_TEXT false)
endif()

set(QUARN_RESOURCE_DIR "${CMAKE_SOURCE_DIR}/resources")
set(QUARN_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in"
               "${QUARN_GENERATED_DIR}/quarn/BuildSettings.h" @ONLY)
