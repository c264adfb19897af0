#include "pack/languages/Typesetting.h"

#include "engine/base/Utf8.h"

namespace pack {
namespace {

constexpr char32_t kNarrowNoBreakSpace = U'\u202F';
/// The marks that French sets after a narrow space, and the one that it sets before one.
constexpr std::u32string_view kFrenchAfterSpace = U"!?:;»";
constexpr char32_t kFrenchBeforeSpace = U'«';

}  // namespace

std::string typeset(std::string_view text, std::string_view code) {
    if (code != "fr") return std::string(text);
    std::u32string characters = engine::utf8::decode(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] != U' ') continue;
        const bool beforeMark =
            i + 1 < characters.size() && kFrenchAfterSpace.find(characters[i + 1]) != std::u32string_view::npos;
        const bool afterMark = i > 0 && characters[i - 1] == kFrenchBeforeSpace;
        if (beforeMark || afterMark) characters[i] = kNarrowNoBreakSpace;
    }
    return engine::utf8::encode(characters);
}

}  // namespace pack
