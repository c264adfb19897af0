// One player in a ranking: a list row, a place on a podium, or the player's own row under a list.
#pragma once

#include <string>

#include "backend/DBParse.h"
#include "core/MonoBehave.h"

/// Its template has the name and the score, and as many of the other parts as it likes.
class RankRow : public MonoBehave {
public:
    /// The score is the node "txt" + `scoreName`. With the `infix` "Player" the name is "txtPlayerName", and so on.
    explicit RankRow(const std::string& scoreName = "Time", const std::string& infix = "");

    /// Ranks and names are shared; only the id tells the player from the others.
    static bool isSamePlayer(const DBParse::RankSpec& row, const DBParse::RankSpec& self);

    /// `isMe` shows the name and the picture that this device has for the player.
    void show(const DBParse::UserDetailSpec& player, bool isMe, const std::string& position, const std::string& score);
    /// A row of a daily table, at its place in the list.
    void showTime(const DBParse::RankSpec& row, std::int64_t place, bool isMe);
    /// The player's own row of a daily table, which has no rank before the puzzle is won.
    void showOwnTime(const DBParse::RankSpec& self, const std::string& positionWhenUnranked = "-");

    Text* const txtPosition;
    Text& txtName;
    Text* const txtLevel;
    Text& txtScore;

protected:
    void setInk(Color color);
    /// The colour that the template's `data-NAME` names.
    Color templateColor(std::string_view name) const;

private:
    void showAvatar(const DBParse::UserDetailSpec& player, bool isMe);

    Image* const imgAvatar;
    /// Owns the download of a picture, which must not land on the row's next player.
    engine::Lifetime picture_;
};
