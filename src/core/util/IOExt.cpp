/*
 * Reads packaged files by adding a fixed extension to the caller's path, so "levels/1" becomes
 * "levels/1.json" or "levels/1.bytes".
 */
#include "core/util/IOExt.h"

#include "core/util/Util.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"

namespace {

std::optional<std::string> importResource(const std::string& path, const char* extension, bool silent) {
    const engine::Content& content = engine::platform().content();
    // Used in the log only; the read below takes the path without the content's root.
    const std::string displayPath = content.root() + "/" + path + extension;
    // `silent` mutes this line alone. The path and the warning about a failed read are logged in
    // either case.
    if (!silent) Util::debug("import resource bytes: [{0}]", displayPath);
    Util::debug("path : " + path);
    auto bytes = content.read(path + extension);
    if (!bytes) Util::warn("unable to import resource bytes: [{0}]", displayPath);
    return bytes;
}

}  // namespace

std::optional<std::string> IOExt::importResourceBytes(const std::string& path, bool silent) {
    return importResource(path, ".bytes", silent);
}

std::optional<std::string> IOExt::importResourceJson(const std::string& path, bool silent) {
    return importResource(path, ".json", silent);
}
