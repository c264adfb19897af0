// The rules of random matchmaking: every player builds the same list of candidates from the channel, and each
// candidate invites the one listed after it. It sends nothing itself: it answers with what to publish or whom to ask.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"

/// All times are UTC.
class Matchmaker {
public:
    /// A record this old no longer counts: by then its writer has met the bot.
    static constexpr double kCandidateSeconds = 40;
    /// How long an invitation waits for its answer. A player who searches answers within the second in which it hears
    /// it; one who does not is passed over for the rest of the search.
    static constexpr double kAnswerSeconds = 3;
    /// How long a candidate may keep declining, while it waits on an invitation of its own, before it is passed over
    /// too. Its own invitation is answered or given up in `kAnswerSeconds`.
    static constexpr double kDeclineSeconds = 3 * kAnswerSeconds;

    /// Starts a search. Returns the text to publish.
    std::string join(std::string localId, engine::DateTime now);
    /// Ends the search: on cancelling, meeting the bot, or an accepted invitation of our own. Returns the text to
    /// publish, or none when there was no search.
    std::optional<std::string> leave(engine::DateTime now);
    /// Ends the search by accepting an invitation. Returns the text to publish, with a record for each of the two.
    std::string leaveWith(std::string_view inviter, engine::DateTime now);
    bool searching() const { return searching_; }

    /// Takes in one channel message. A record counts only from the player it names.
    void read(std::string_view sender, std::string_view message, engine::DateTime now);

    /// The candidate to send an invitation to now, if any; it becomes `mmLower`. Call it often while searching. That is
    /// the first one listed after the local player who has not been passed over.
    std::optional<std::string> invite(engine::DateTime now);
    /// An answer of busy or rejected. From the invited candidate it frees the way for the next invitation.
    void onDeclined(std::string_view sender, engine::DateTime now);

    /// The invited candidate whose answer is awaited, or empty.
    const std::string& mmLower() const { return mmLower_; }
    /// The candidates, ordered by their latest record.
    std::vector<std::string> mmSorted() const;
    engine::DateTime mmJoinedAt() const { return mmJoinedAt_; }

private:
    struct Candidate {
        std::string id;
        engine::DateTime since;
    };

    std::vector<Candidate>::const_iterator find(std::string_view id) const;
    void remove(std::string_view id);
    void dropExpired(engine::DateTime now);

    std::vector<Candidate> candidates_;
    std::string localId_;
    bool searching_ = false;
    engine::DateTime mmJoinedAt_;
    std::string mmLower_;
    engine::DateTime invitedAt_;
    /// The first invitation to each candidate in this search: one that never accepts must not hold the search.
    std::map<std::string, engine::DateTime, std::less<>> firstInvited_;
    std::set<std::string, std::less<>> passedOver_;
};
