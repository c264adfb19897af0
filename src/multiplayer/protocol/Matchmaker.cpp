/*
 * Keeps the local copy of the waiting line for random matches and picks whom to invite. join() and
 * leave() return announcements for the caller to send, and read() applies those that arrive. The
 * player's own place also comes from read(), so invite() yields nobody until the own announcement
 * has come back. Only candidates behind that place are invited, so two players who see the same
 * order never invite each other.
 */
#include "multiplayer/protocol/Matchmaker.h"

#include <algorithm>
#include <utility>

#include "multiplayer/protocol/MatchmakingRecord.h"
#include "multiplayer/protocol/WireFields.h"

using engine::DateTime;

std::string Matchmaker::join(std::string localId, DateTime now) {
    localId_ = std::move(localId);
    searching_ = true;
    mmJoinedAt_ = now;
    mmLower_.clear();
    firstInvited_.clear();
    passedOver_.clear();
    // The place from an earlier search is not the one that the others will see.
    remove(localId_);
    return encodeMM(ChatCode::randomCandidate, localId_, now);
}

std::optional<std::string> Matchmaker::leave(DateTime now) {
    mmLower_.clear();
    // Only the first call after a join() yields an announcement.
    if (!std::exchange(searching_, false)) return std::nullopt;
    return encodeMM(ChatCode::randomCandidateNoLonger, localId_, now);
}

std::string Matchmaker::leaveWith(std::string_view inviter, DateTime now) {
    leave(now);
    return encodeMM(ChatCode::randomCandidateNoLonger, localId_, now) + WireFields::kRecordSeparator +
           encodeMM(ChatCode::randomCandidateNoLonger, inviter, now);
}

void Matchmaker::read(std::string_view sender, std::string_view message, DateTime now) {
    for (WireFields records(message, WireFields::kRecordSeparator); !records.atEnd();) {
        const std::optional<MatchmakingRecord> record = decodeMM(records.text());
        // A record counts only when it names its own sender, so nobody can add or remove another
        // player. An unreadable record is skipped and the rest are still read.
        if (!record || record->id != sender) continue;
        // Done for both codes: a renewed announcement moves the sender to the end of the line, and
        // no id stands in it twice.
        remove(sender);
        // A time in the future must not buy a longer stay.
        if (record->code == ChatCode::randomCandidate) candidates_.push_back({record->id, std::min(record->time, now)});
    }
    dropExpired(now);
}

std::optional<std::string> Matchmaker::invite(DateTime now) {
    if (!searching_) return std::nullopt;
    dropExpired(now);
    if (!mmLower_.empty()) {
        if ((now - invitedAt_).totalSeconds() < kAnswerSeconds) return std::nullopt;
        // No answer in time rules the candidate out until the next join(), and the search goes on
        // at once.
        passedOver_.insert(std::exchange(mmLower_, {}));
    }
    const auto own = find(localId_);
    if (own == candidates_.end()) return std::nullopt;
    const auto next = std::find_if(own + 1, candidates_.cend(),
                                   [&](const Candidate& each) { return !passedOver_.contains(each.id); });
    if (next == candidates_.end()) return std::nullopt;
    mmLower_ = next->id;
    invitedAt_ = now;
    // Keeps the time of the first invitation when the same candidate is invited again;
    // onDeclined() measures from it.
    firstInvited_.try_emplace(mmLower_, now);
    return mmLower_;
}

void Matchmaker::onDeclined(std::string_view sender, DateTime now) {
    if (sender != mmLower_) return;
    const auto first = firstInvited_.find(sender);
    // An early refusal only clears the invitation, so invite() may pick the same candidate again.
    // Once kDeclineSeconds have passed since the first invitation, a refusal rules the candidate
    // out.
    if (first != firstInvited_.end() && (now - first->second).totalSeconds() >= kDeclineSeconds)
        passedOver_.insert(mmLower_);
    mmLower_.clear();
}

std::vector<std::string> Matchmaker::mmSorted() const {
    std::vector<std::string> ids;
    ids.reserve(candidates_.size());
    for (const Candidate& candidate : candidates_) ids.push_back(candidate.id);
    return ids;
}

std::vector<Matchmaker::Candidate>::const_iterator Matchmaker::find(std::string_view id) const {
    return std::find_if(candidates_.begin(), candidates_.end(), [&](const Candidate& each) { return each.id == id; });
}

void Matchmaker::remove(std::string_view id) {
    if (const auto found = find(id); found != candidates_.end()) candidates_.erase(found);
}

void Matchmaker::dropExpired(DateTime now) {
    // This applies to the player's own entry too, after which invite() finds no place to start
    // from.
    std::erase_if(candidates_,
                  [&](const Candidate& each) { return (now - each.since).totalSeconds() >= kCandidateSeconds; });
}
