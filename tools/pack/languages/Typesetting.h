// How a language sets its punctuation apart from its words. French keeps ! ? : ; and its guillemets a narrow space
// away from the word they belong to, a space at which no line may break.
#pragma once

#include <string>
#include <string_view>

namespace pack {

/// The text with each blank that the language (`code`) ties to a punctuation mark made a narrow no-break space. One
/// character stands for one, so offsets into the text stay where they were.
std::string typeset(std::string_view text, std::string_view code);

}  // namespace pack
