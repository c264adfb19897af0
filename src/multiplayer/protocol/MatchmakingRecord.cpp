/*
 * Writes and reads the records by which players enter or leave the candidate list, the chat code
 * holding which of the two it is. Both directions share writeTime(), which also serves as the
 * check on a time that was read.
 */
#include "multiplayer/protocol/MatchmakingRecord.h"

#include <fmt/core.h>

#include "multiplayer/protocol/WireFields.h"

namespace {

std::string writeTime(engine::DateTime time) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month(), time.day(), time.year(), time.hour(),
                       time.minute(), time.second());
}

// Cuts the numbers out by their place in kForm: "dd" sits at 3, so two characters from there are
// the day.
std::optional<engine::DateTime> readTime(std::string_view text) {
    constexpr std::string_view kForm = "MM/dd/yyyy HH:mm:ss";
    if (text.size() != kForm.size()) return std::nullopt;
    const auto part = [&](std::string_view name) {
        return WireFields::toNumber(text.substr(kForm.find(name), name.size()));
    };
    const engine::DateTime time(part("yyyy"), part("MM"), part("dd"), part("HH"), part("mm"), part("ss"));
    // Writing it back shows stray characters and days that do not exist.
    if (writeTime(time) != text) return std::nullopt;
    return time;
}

}  // namespace

std::string encodeMM(ChatCode code, std::string_view id, engine::DateTime time) {
    return encodeChatCode(code, fmt::format("|{}|{}", WireFields::withoutSeparators(id), writeTime(time)));
}

std::optional<MatchmakingRecord> decodeMM(std::string_view record) {
    WireFields fields(record);
    // These reads must stay in written order, as each text() call moves on to the next field.
    const std::optional<CodedChatMessage> head = decodeChatCode(fields.text());
    const std::string_view id = fields.text();
    const std::optional<engine::DateTime> time = readTime(fields.text());
    if (!head || id.empty() || !time) return std::nullopt;
    return MatchmakingRecord{head->code, std::string(id), *time};
}
