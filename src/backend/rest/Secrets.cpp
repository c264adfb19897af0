/*
 * Draws random text with libsodium, and looks up named secrets in the credentials first and the
 * preferences second.
 */
#include "backend/rest/Secrets.h"

#include <sodium.h>

#include "engine/platform/Credentials.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"

namespace secrets {

std::string draw(std::string_view alphabet, int length) {
    std::string text;
    // `alphabet` must not be empty, as even index 0 would lie outside it. A length of zero or less
    // gives an empty string.
    while (std::ssize(text) < length)
        text += alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

std::string load(const std::string& name) {
    engine::Credentials& credentials = engine::platform().credentials();
    if (auto secret = credentials.get(name); secret && !secret->empty()) return *secret;

    engine::Store& store = engine::platform().store();
    std::string legacy = store.getString(name);
    // The old copy is removed only once the new one is stored; if that fails, the next load tries
    // again.
    if (!legacy.empty() && credentials.set(name, legacy)) {
        store.remove(name);
        store.save();
    }
    return legacy;
}

}  // namespace secrets
