/*
 * Fills one row from a player's record and skips the optional parts that its template lacks. The
 * time variants format the place and the score and end in show(), which prefers this device's name
 * and picture for the player. Another player's picture arrives later through a callback, under a
 * lifetime that the next picture revokes.
 */
#include "daily/rankings/RankRow.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/templates/Templates.h"

RankRow::RankRow(const std::string& scoreName, const std::string& infix)
    : txtPosition(findOptional<Text>("txt" + infix + "Position")),
      txtName(find<Text>("txt" + infix + "Name")),
      txtLevel(findOptional<Text>("txt" + infix + "Level")),
      txtScore(find<Text>("txt" + infix + scoreName)),
      imgAvatar(findOptional<Image>("img" + infix + "Avatar")) {}

bool RankRow::isSamePlayer(const DBParse::RankSpec& row, const DBParse::RankSpec& self) {
    // An unset `self` has an empty id and must match no one, or rows without an id would be marked
    // as the player's.
    return !self.info.id.empty() && row.info.id == self.info.id;
}

void RankRow::show(const DBParse::UserDetailSpec& player, bool isMe, const std::string& position,
                   const std::string& score) {
    txtName.setText(Ext::shownName(isMe ? main().me->name() : player.name));
    txtScore.setText(score);
    if (txtPosition) txtPosition->setText(position);
    if (txtLevel) txtLevel->setText(Ext::tr("NOS#Map Level {0}", player.level));
    if (imgAvatar) showAvatar(player, isMe);
}

void RankRow::showAvatar(const DBParse::UserDetailSpec& player, bool isMe) {
    // Comes first even for the player's own picture, which a download begun for the row's previous
    // player could otherwise overwrite.
    picture_.revoke();
    if (isMe) return main().me->avatar().setImage(*imgAvatar);
    // The default picture stands in until the download answers, and stays if the answer is empty.
    Avatar().setImage(*imgAvatar);
    const auto arrived = [this](const std::string& picture) {
        if (!picture.empty()) imgAvatar->setPicture(picture);
    };
    Avatar::fromDBInfo(picture_, arrived, player.pic);
}

void RankRow::showTime(const DBParse::RankSpec& row, std::int64_t place, bool isMe) {
    show(row.info, isMe, Util::format("{0}.", place), Util::fmtDurLong(static_cast<int>(row.score)));
}

void RankRow::showOwnTime(const DBParse::RankSpec& self, const std::string& positionWhenUnranked) {
    // A copy, because its level is replaced by the one this device knows.
    DBParse::RankSpec own = self;
    own.info.level = main().me->level();
    own.rank > 0 ? showTime(own, own.rank, true) : show(own.info, true, positionWhenUnranked, "-");
}

void RankRow::setInk(Color color) {
    for (Text* text : {txtPosition, &txtName, txtLevel, &txtScore}) {
        if (text) text->setColor(color);
    }
}

Color RankRow::templateColor(std::string_view name) const {
    return engine::namedColor(node().data(name));
}
