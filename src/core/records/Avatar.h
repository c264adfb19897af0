// A player's picture: one of the built-in ones by index, or the picture of a social account.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Lifetime;
}  // namespace engine

/// A plain value: the pictures themselves are kept by `Colors` and `SocialPictures`, and are given by name.
class Avatar {
public:
    static constexpr int customAvatarIndex = -1;
    static constexpr int defaultAvatarIndex = 0;
    static constexpr int maleAvatarOffset = 10000;
    static constexpr int femaleAvatarOffset = 20000;
    static constexpr std::string_view DBAvatarFacebookPrefix = "fb:";

    int _idx = defaultAvatarIndex;
    std::string facebookId;
    /// The picture may come from the cache file. Not stored.
    bool checkCache = false;

    int idx() const { return _idx; }
    void idx(int index);
    void setAvatarByIndex(int index) { idx(index); }
    void setAvatarByFacebookId(std::string fbId);

    bool isCustom() const { return isCustomAvatar(_idx, facebookId); }
    static bool isCustomAvatar(int idx, std::string_view facebookId) {
        return idx == customAvatarIndex && !facebookId.empty();
    }
    /// Only an id of ASCII letters and digits may go into a file name or an address.
    static bool isSafeSocialId(std::string_view id);

    /// The form in which a picture travels: "10003", or "fb:" and the social id.
    std::string asDBInfo() const { return toDBInfo(_idx, facebookId); }
    static std::string toDBInfo(int idx, const std::string& facebookId);

    /// Starts to fetch the social picture when it is needed and not known yet.
    void prepareAvatar(bool forceDownload = false) const;
    /// The picture to show now: the default one while a social picture is on its way.
    std::string sprite() const;
    /// The social picture once it has arrived, else empty.
    std::string customAvatar() const;
    /// Shows the picture in `image`, and the social picture when it arrives, unless the image has another avatar by
    /// then.
    void setImage(engine::Image& image) const;
    /// Answers the picture that a travelling form names: a built-in one at once, a social one if its download succeeds.
    static void fromDBInfo(const engine::Lifetime& owner, std::function<void(const std::string& picture)> callback,
                           std::string_view info);
};
