#pragma once

// libcurl is opened at the first transfer, not at launch: with the libraries
// it brings it is the largest part of the dynamic linker's start-up work.
// The header gives the types; its checking macros would call the linked
// functions by name.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace Platform {

// The libcurl functions the app calls, looked up once.
struct CurlLibrary {
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_reset) easy_reset = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// Opens and initialises libcurl on the first call (InvalidOperation when it
// cannot be loaded, and again on the next call).
const CurlLibrary& Curl();

}  // namespace Platform
