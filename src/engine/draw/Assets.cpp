/*
 * Loads fonts and pictures when first asked for and keeps them by name, so that a name gives the
 * same object until addPicture() replaces it. A null entry in pictures_ records a name that
 * picture() failed to load, so whatever reads the map has to allow for null. Icon pictures draw on
 * the same font cache.
 */
#include "engine/draw/Assets.h"

#include "engine/base/Log.h"
#include "engine/draw/Font.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr std::string_view kIconPrefix = "icon/";

}  // namespace

Assets::Assets() : atlas_(std::make_unique<Atlas>()) {}
Assets::~Assets() = default;

// Also those no longer on screen, whose pixels would otherwise stay in memory for good.
void Assets::collectDrawnPictures() {
    for (const auto& [name, picture] : pictures_) {
        if (picture) picture->collect(*atlas_);
    }
}

Font& Assets::font(const std::string& name) {
    std::unique_ptr<Font>& font = fonts_[name];
    if (!font) font = std::make_unique<Font>(platform().content().path("fonts/" + name + ".ttf"));
    return *font;
}

std::unique_ptr<Picture> Assets::loadPicture(const std::string& name) {
    // "icon/home" asks the font at fonts/icons.ttf for "home"; no picture file is tried for such
    // names.
    if (name.starts_with(kIconPrefix)) return Picture::fromIcon(font("icons"), name.substr(kIconPrefix.size()));
    const Content& content = platform().content();
    // An SVG file wins over a PNG, and a PNG over a JPEG; the first file found decides, even if it
    // yields no picture.
    if (auto svg = content.read("pictures/" + name + ".svg")) return Picture::fromSvg(std::move(*svg));
    for (const char* extension : {".png", ".jpg"}) {
        if (const auto bytes = content.read("pictures/" + name + extension)) return Picture::fromPngOrJpeg(*bytes);
    }
    return nullptr;
}

bool Assets::hasPicture(const std::string& name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second != nullptr;
    std::unique_ptr<Picture> picture = loadPicture(name);
    // A failed load is not stored, so that a later picture() still tries it and logs the error.
    return picture && pictures_.emplace(name, std::move(picture)).second;
}

Picture* Assets::picture(const std::string& name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second.get();
    Picture* loaded = (pictures_[name] = loadPicture(name)).get();
    if (!loaded) log::error("missing picture \"{}\"", name);
    return loaded;
}

bool Assets::addPicture(const std::string& name, std::string_view bytes) {
    std::unique_ptr<Picture> picture = Picture::fromPngOrJpeg(bytes);
    if (!picture) return false;
    // The atlas knows pictures by their address.
    if (std::exchange(pictures_[name], std::move(picture))) atlas_->clear();
    // A new name leaves the atlas and its revision alone, so the addition has to be counted here.
    ++picturesAdded_;
    return true;
}

std::uint64_t Assets::revision() const {
    return picturesAdded_ + atlas_->revision();
}

std::string Assets::pictureAsPng(const std::string& name) {
    // Asking hasPicture() first keeps a missing name from being logged and stored as null.
    const Picture* found = hasPicture(name) ? picture(name) : nullptr;
    return found ? found->bitmap(found->naturalSize()).toPng(true) : std::string();
}

}  // namespace engine
