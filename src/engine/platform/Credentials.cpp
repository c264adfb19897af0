/*
 * Keeps named secrets in the desktop's keyring through libsecret, and in a JSON file when there is
 * no keyring to use or it refuses one. `inFile_` mirrors that file: the constructor loads it, and
 * `set` and `remove` write it out whole after changing it. Random hex strings come from libsodium.
 */
#include "engine/platform/Credentials.h"

#include <libsecret/secret.h>
#include <sodium.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Disk.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr const char* kFile = "credentials.json";
constexpr const char* kAttribute = "name";
const SecretSchema kSchema{"lumigrid.credentials", SECRET_SCHEMA_NONE, {{kAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

Credentials::Credentials(Files& files, bool useKeyring) : files_(files), useKeyring_(useKeyring) {
    loadFile();
}

std::optional<std::string> Credentials::get(const std::string& name) const {
    // The file comes first: it holds a name only when the keyring refused its latest value.
    if (const auto found = inFile_.find(name); found != inFile_.end()) return found->second;
    if (!useKeyring_) return std::nullopt;
    // The looked-up string has to be given back to libsecret, which the pointer does after it was
    // copied into the result. An error and an unknown name both come as null.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, kAttribute, name.c_str(), nullptr),
        secret_password_free);
    if (!secret) return std::nullopt;
    return secret.get();
}

bool Credentials::set(const std::string& name, const std::string& secret) {
    if (useKeyring_ && secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Lumigrid", secret.c_str(),
                                                  nullptr, nullptr, kAttribute, name.c_str(), nullptr)) {
        // An older value in the file has to go, as `get` would find it before the new one. Without
        // one, nothing is written.
        return inFile_.erase(name) == 0 || saveFile();
    }
    inFile_[name] = secret;
    return saveFile();
}

void Credentials::remove(const std::string& name) {
    if (useKeyring_) secret_password_clear_sync(&kSchema, nullptr, nullptr, kAttribute, name.c_str(), nullptr);
    if (inFile_.erase(name) > 0) saveFile();
}

void Credentials::deleteAll() {
    // With no attribute named, this clears what is stored under the schema, whatever its name.
    if (useKeyring_) secret_password_clear_sync(&kSchema, nullptr, nullptr, nullptr);
    inFile_.clear();
    files_.remove(kFile);
}

void Credentials::loadFile() {
    if (!files_.exists(kFile)) return;
    const Json stored = json::parse(files_.read(kFile).value_or(""));
    if (!stored.is_object()) {
        // Moved away because the next `saveFile` would write over it.
        const std::string aside = disk::asideName(files_.path(kFile));
        std::rename(files_.path(kFile).c_str(), aside.c_str());
        log::error("The credentials could not be read and were set aside as {}", aside);
        return;
    }
    for (const auto& [name, secret] : stored.items()) {
        // Entries of other types are left out, and so are gone from the file after the next save.
        if (secret.is_string()) inFile_[name] = secret.get<std::string>();
    }
}

bool Credentials::saveFile() {
    return files_.write(kFile, json::dump(Json(inFile_)));
}

std::string secureRandomHex(std::size_t bytes) {
    // 1 means that it was initialised before, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("The secure random generator is not available");
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    std::string hex(bytes * 2, '\0');
    // The size includes the closing zero, which falls on the string's own: 16 bytes give 32 digits
    // and a size of 33.
    sodium_bin2hex(hex.data(), hex.size() + 1, random.data(), random.size());
    return hex;
}

}  // namespace engine
