/*
 * Opens libcurl at run time and collects the addresses of its functions in one table, which
 * `library` hands out. `load` goes from `dlopen` through the symbol lookups to curl's global
 * start, and a failure on the way leaves the result empty. That outcome is kept for the rest of
 * the process, so a failed load is not tried again.
 */
#include "engine/platform/Curl.h"

#include <dlfcn.h>

#include <optional>
#include <string_view>

#include "engine/base/Log.h"

namespace engine::curl {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <class Function>
bool find(void* handle, Function& function, const char* name) {
    // The field's own type decides the cast, so field and name must denote the same function; a
    // mismatch would compile and go unnoticed here.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

std::optional<Library> load() {
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        log::error("no requests can be sent: {}", dlerror());
        return std::nullopt;
    }
    Library library{};
    const bool complete =
        find(handle, library.global_init, "curl_global_init") && find(handle, library.easy_init, "curl_easy_init") &&
        find(handle, library.easy_setopt, "curl_easy_setopt") &&
        find(handle, library.easy_perform, "curl_easy_perform") &&
        find(handle, library.easy_getinfo, "curl_easy_getinfo") &&
        find(handle, library.easy_strerror, "curl_easy_strerror") &&
        find(handle, library.easy_cleanup, "curl_easy_cleanup") &&
        find(handle, library.slist_append, "curl_slist_append") &&
        find(handle, library.slist_free_all, "curl_slist_free_all") &&
        find(handle, library.multi_init, "curl_multi_init") &&
        find(handle, library.multi_add_handle, "curl_multi_add_handle") &&
        find(handle, library.multi_remove_handle, "curl_multi_remove_handle") &&
        find(handle, library.multi_perform, "curl_multi_perform") &&
        find(handle, library.multi_info_read, "curl_multi_info_read") &&
        find(handle, library.multi_poll, "curl_multi_poll") &&
        find(handle, library.multi_cleanup, "curl_multi_cleanup") && find(handle, library.url, "curl_url") &&
        find(handle, library.url_set, "curl_url_set") && find(handle, library.url_get, "curl_url_get") &&
        find(handle, library.url_cleanup, "curl_url_cleanup") && find(handle, library.free, "curl_free");
    // The order matters: `||` skips the call when a lookup failed, because `global_init` itself
    // may then be null.
    if (!complete || library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        log::error("no requests can be sent: {} lacks a function or does not start", kLibrary);
        return std::nullopt;
    }
    return library;
}

}  // namespace

const Library* library() {
    // Initialisation of a local static runs once, and threads that arrive meanwhile wait for it.
    static const std::optional<Library> loaded = load();
    return loaded ? &*loaded : nullptr;
}

}  // namespace engine::curl
