/*
 * Opens libcurl with dlopen, looks up each function by name into a table of pointers, and runs the
 * global initialisation before the table is handed out. Later calls to Curl() return the same
 * table.
 */
#include "platform/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "platform/Errors.h"

namespace Platform {

namespace {

// The cast takes its type from the target, and dlsym cannot check it, so name and target must
// belong to the same function.
template <typename Function>
void Find(void* library, const char* name, Function& target) {
  target = reinterpret_cast<Function>(dlsym(library, name));
  if (!target) throw InvalidOperation(std::string("the HTTP client library has no ") + name);
}

CurlLibrary Load() {
  // Kept open for the life of the process, as a linked library would be.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror() clears its message when read, so it is called once and kept.
    const char* why = dlerror();
    throw InvalidOperation(std::string("the HTTP client library could not be loaded: ") + (why ? why : "libcurl.so.4"));
  }
  CurlLibrary curl;
  Find(library, "curl_easy_init", curl.easy_init);
  Find(library, "curl_easy_cleanup", curl.easy_cleanup);
  Find(library, "curl_easy_reset", curl.easy_reset);
  Find(library, "curl_easy_setopt", curl.easy_setopt);
  Find(library, "curl_easy_getinfo", curl.easy_getinfo);
  Find(library, "curl_easy_perform", curl.easy_perform);
  Find(library, "curl_easy_strerror", curl.easy_strerror);
  Find(library, "curl_slist_append", curl.slist_append);
  Find(library, "curl_slist_free_all", curl.slist_free_all);
  decltype(&::curl_global_init) globalInit = nullptr;
  Find(library, "curl_global_init", globalInit);
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw InvalidOperation("the HTTP client library could not start");
  return curl;
}

}  // namespace

const CurlLibrary& Curl() {
  // A static whose initialiser throws stays uninitialised, which is what makes the next call try
  // again.
  static const CurlLibrary curl = Load();
  return curl;
}

}  // namespace Platform
