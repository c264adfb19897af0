/*
 * Gathers the game's fonts, pictures, scenes and screens through a Job, which does the reading,
 * writing and refusing. Pictures are collected by name in one map, from the art folder, the list
 * of extra names and the emoji that copied files mention, and are written out only at the end.
 * Names used in screens are checked against that map, so a missing picture is refused while
 * packing.
 */
#include "pack/Assets.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/base/Json.h"
#include "engine/base/Unicode.h"
#include "pack/EmojiSet.h"
#include "pack/Job.h"

namespace pack {
namespace {

constexpr std::string_view kContent = "content/";
constexpr std::string_view kArt = "content/art/";
constexpr std::string_view kSvg = ".svg";
constexpr std::string_view kEmoji = "emoji/";
constexpr const char* kPictureNames = "content/art/pictures.txt";
constexpr const char* kEmojiSet = "node_modules/@iconify-json/fluent-emoji-flat/icons.json";

struct Font {
    const char* output;
    const char* source;
};

// Sources come from node_modules and from the system's font folders, so both have to be in place
// where the packer runs.
constexpr std::array<Font, 6> kFonts{{
    {"fonts/bold.ttf", "node_modules/@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf"},
    {"fonts/regular.ttf", "node_modules/@expo-google-fonts/nunito/600SemiBold/Nunito_600SemiBold.ttf"},
    {"fonts/icons.ttf", "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"},
    {"fonts/andika.ttf", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"},
    {"fonts/manrope.ttf", "/usr/share/fonts/truetype/manrope/Manrope-Bold.ttf"},
    {"fonts/lato.ttf", "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"},
}};

/// SVG elements that the game's loader would skip without a word.
constexpr const char* kUndrawable = "//use | //text | //style | //image | //filter | //mask | //clipPath | //pattern";

// Does one packing run. Its methods share `pictures_`, and most problems are passed to the job as
// refusals with a source and a line.
class AssetPacker {
public:
    explicit AssetPacker(Job& job) : job_(job), emoji_(job.read(kEmojiSet)) {}

    // The order matters. Art comes first because the list of names refers to it, and both come
    // before the scenes and screens that are checked against them. Pictures are written after all
    // of these, because copying a file can still add emoji.
    void run() {
        for (const Font& font : kFonts) job_.write(font.output, job_.read(font.source));
        for (const std::string& source : job_.list("content/art", kSvg)) addArt(source);
        for (const Line& line : job_.readLines(kPictureNames)) addPictureName(line);
        for (const std::string& source : job_.list("content/scene")) addScene(source);
        for (const std::string& source : job_.list("content/CustomSubCategoryOrderDB")) addScene(source);
        for (const std::string& source : job_.list("content/screens")) addScreen(source);
        for (const auto& [name, svg] : pictures_) job_.write(fmt::format("pictures/{}{}", name, kSvg), svg);
        // Comes last, when everything that belongs in these folders has been written.
        for (const char* folder : {"fonts", "pictures", "scene", "screens"}) job_.removeStale(folder);
    }

private:
    void addArt(const std::string& source) {
        const std::string text = job_.read(source);
        const pugi::xml_document document = parseXml(source, text);
        // Each such element is refused on its own, with its own line, so one run shows them all.
        for (const pugi::xpath_node& found : document.select_nodes(kUndrawable)) {
            job_.refuse(source, lineAt(text, found.node().offset_debug()),
                        fmt::format("the game cannot draw <{}>", found.node().name()));
        }
        // The folder and the ending are cut off, and subfolders stay in the name:
        // content/art/animals/cat.svg becomes animals/cat.
        pictures_[source.substr(kArt.size(), source.size() - kArt.size() - kSvg.size())] = text;
    }

    // Gives a picture a second name. The SVG is copied under the new name and so becomes a file of
    // its own. Lines are taken in order, so a target may be a name from an earlier line but not
    // from a later one.
    void addPictureName(const Line& line) {
        const std::size_t equals = line.text.find('=');
        if (equals == std::string::npos) return job_.refuse(kPictureNames, line.number, "expected \"name = picture\"");
        const std::string name = engine::unicode::trim(line.text.substr(0, equals));
        const std::string target = engine::unicode::trim(line.text.substr(equals + 1));
        // emplace leaves an existing entry alone, so a repeated name is refused and the first
        // picture stays.
        if (require(target, kPictureNames, line.number) && !pictures_.emplace(name, pictures_[target]).second) {
            job_.refuse(kPictureNames, line.number, fmt::format("there is already a picture \"{}\"", name));
        }
    }

    void addScene(const std::string& source) {
        const std::string text = copy(source);
        std::string error;
        // Given a place for the error, the parse reports failure through a discarded value. Only
        // its message is at hand here, so the line is given as 0.
        if (source.ends_with(".json") && engine::json::parse(text, &error).is_discarded())
            job_.refuse(source, 0, error);
    }

    void addScreen(const std::string& source) {
        const std::string text = copy(source);
        if (!source.ends_with(".xml")) return;
        const pugi::xml_document document = parseXml(source, text);
        // Matches elements at any depth whose picture attribute is there and not empty.
        for (const pugi::xpath_node& found : document.select_nodes("//*[@picture != '']")) {
            const std::string name = found.node().attribute("picture").value();
            // Emoji were already looked up by `copy`, and asking again would refuse a missing one
            // twice.
            if (!name.starts_with(kEmoji)) require(name, source, lineAt(text, found.node().offset_debug()));
        }
    }

    /// Copies a source to the same place in the output, and takes every emoji that it names.
    std::string copy(const std::string& source) {
        std::string text = job_.read(source);
        // Only the leading folder goes: content/scene/a.json is written to scene/a.json.
        job_.write(source.substr(kContent.size()), text);
        for (std::size_t at = text.find(kEmoji); at != std::string::npos; at = text.find(kEmoji, at + 1)) {
            // A name runs up to the next quote, bracket, separator or white space, or to the end
            // of the text if none follows. The bare prefix with nothing after it is skipped.
            const std::size_t end = text.find_first_of("\"'<>,;) \t\r\n", at);
            if (end != at + kEmoji.size()) require(text.substr(at, end - at), source, lineAt(text, at));
        }
        return text;
    }

    // Tells whether a name can be used, and adds an emoji to the pictures when it is first asked
    // for. Later mentions find it in the map.
    bool require(const std::string& name, std::string_view source, int line) {
        // A template parameter is checked where it is given, and an icon when its template is built.
        if (name.find('$') != std::string::npos || name.starts_with("icon/")) return true;
        if (pictures_.contains(name)) return true;
        // The set is asked without the prefix, but the map keeps it: emoji/cat is looked up as cat
        // and written to pictures/emoji/cat.svg. Any other name that is not in the map is refused.
        const auto svg = name.starts_with(kEmoji) ? emoji_.svg(name.substr(kEmoji.size())) : std::nullopt;
        if (svg) {
            pictures_[name] = *svg;
        } else {
            job_.refuse(source, line, fmt::format("there is no picture \"{}\"", name));
        }
        return svg.has_value();
    }

    pugi::xml_document parseXml(const std::string& source, const std::string& text) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        // The document is returned even after an error. It then holds what was parsed up to that
        // point, so the callers can go on and check that much.
        if (!result) job_.refuse(source, lineAt(text, result.offset), result.description());
        return document;
    }

    Job& job_;
    EmojiSet emoji_;
    // SVG text by picture name, without folder or ending. The map is sorted, so pictures are
    // written in the same order on every run.
    std::map<std::string, std::string> pictures_;
};

}  // namespace

void packAssets(Job& job) {
    AssetPacker(job).run();
}

}  // namespace pack
