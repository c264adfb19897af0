/*
 * Loads the look from the scene values, then joins it with the player's preferences. The
 * constructor only reads data; init must follow, as it fills pickedLineColors and the selected
 * font. Palette choices run through the two currentColorProfile overloads: one builds a profile
 * from the palette and its cached flags, the other turns a profile into the picked colours and
 * stores the flags. nextLineColor then deals out those picks.
 */
#include "core/look/Colors.h"

#include <algorithm>

#include "core/Main.h"
#include "core/records/CachedState.h"
#include "core/settings/Prefs.h"
#include "core/settings/SceneValues.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

constexpr int kDefaultFont = 0;
/// Enabled when the player has switched every colour off.
constexpr std::size_t kLastResortColor = 1;

// Returns a reference into the cached state, so assigning to it replaces the flags of whichever
// palette the blind mode preference selects at that moment.
std::vector<bool>& storedFlags() {
    CachedState& cached = *MonoBehave::main().cached;
    return Prefs::blindMode() ? cached.lineColorsCBFriendly : cached.lineColors;
}

int drawIndex(const std::vector<std::string>& list) {
    return GlobalRandom::draw(0, static_cast<int>(list.size()));
}

}  // namespace

Colors::Colors() {
    const SceneValues values("colors");
    for (const SceneValues& font : values.objects("availableFonts")) {
        availableFonts.push_back({font.text("font"), font.text("desc")});
    }
    avatarsMale = values.texts("avatarsMale");
    avatarsFemale = values.texts("avatarsFemale");
    defaultAvatar = values.text("defaultAvatar");
    emotes = values.texts("emotes");

    lineColorAlpha = values.number("lineColorAlpha");
    lineColors = values.colors("lineColors");
    lineColorsCBFriendly = values.colors("lineColorsCBFriendly");
    multiplayerColorLocal = values.color("multiplayerColorLocal");
    multiplayerColorRemote = values.color("multiplayerColorRemote");

    colorGradientUpper = values.color("colorGradientUpper");
    colorGradientLower = values.color("colorGradientLower");
    completedDailyGameColor = values.color("completedDailyGameColor");
    leaderboardLadderColorForPlayer = values.color("leaderboardLadderColorForPlayer");
    leaderboardTotalPlayerPlayableColor = values.color("leaderboardTotalPlayerPlayableColor");
    leaderboardTotalPlayerCompletedColor = values.color("leaderboardTotalPlayerCompletedColor");
    profileMenuBGColor = values.color("profileMenuBGColor");
    difficultyColor = values.colors("difficultyColor");
}

void Colors::init() {
    // Has to run before the profile is applied, because pickedLineColors holds copies of the
    // palette colours.
    if (lineColorAlpha > 0) {
        for (Color& color : lineColors) color.a = lineColorAlpha;
        for (Color& color : lineColorsCBFriendly) color.a = lineColorAlpha;
    }
    // Reading the profile and setting it again rebuilds the picks from the stored flags.
    currentColorProfile(currentColorProfile());
    // The stored index may not fit the present font list, so it is checked like any other.
    _selectedFontIndex = validFontIndex(Prefs::getInt(keyPreferredFont, kDefaultFont));
}

int Colors::validFontIndex(int index) const {
    return index >= 0 && index < std::ssize(availableFonts) ? index : kDefaultFont;
}

int Colors::fontIndexByName(std::string_view font) const {
    const auto found = std::ranges::find(availableFonts, font, &FontSpec::font);
    return found == availableFonts.end() ? -1 : static_cast<int>(found - availableFonts.begin());
}

void Colors::selectedFontIndex(int index) {
    _selectedFontIndex = Prefs::setInt(keyPreferredFont, validFontIndex(index));
}

const std::string& Colors::avatarByIdx(int idx) const {
    // Catches the custom index -1 and the default 0 too, so the subtraction below cannot go
    // negative before its cast. 10003 gives avatarsMale[3] and 20000 gives avatarsFemale[0].
    if (idx < maleAvatarOffset) return defaultAvatar;
    const auto& list = isAvatarFemale(idx) ? avatarsFemale : avatarsMale;
    const auto position = static_cast<std::size_t>(idx - (isAvatarFemale(idx) ? femaleAvatarOffset : maleAvatarOffset));
    return position < list.size() ? list[position] : defaultAvatar;
}

int Colors::randomAvatarIndex() const {
    const bool male = GlobalRandom::unit() < 0.5f;
    // The offset makes the drawn position an index that avatarByIdx can resolve: position 3
    // becomes 10003 or 20003.
    return male ? maleAvatarOffset + drawIndex(avatarsMale) : femaleAvatarOffset + drawIndex(avatarsFemale);
}

int Colors::randomEmoteIndex() const {
    return drawIndex(emotes);
}

Color Colors::nextLineColor() {
    if (pickedLineColors.empty()) return colorGradientUpper;
    // The counter is not reset when the picks change; the remainder keeps it in range. With three
    // picks, a counter of 4 gives the second colour.
    return pickedLineColors[lineColorIndex++ % pickedLineColors.size()];
}

ColorProfile Colors::currentColorProfile() const {
    return {Prefs::blindMode() ? lineColorsCBFriendly : lineColors, storedFlags()};
}

void Colors::currentColorProfile(ColorProfile profile) {
    auto& enabled = profile.enabled;
    // Callers can change the profile's fields after its constructor has matched the sizes, so they
    // are matched again here; added flags are on.
    enabled.resize(profile.colors.size(), true);
    // Needs a palette of at least two colours when no flag is set, as at() throws otherwise.
    if (std::count(enabled.begin(), enabled.end(), true) == 0) enabled.at(kLastResortColor) = true;

    pickedLineColors.clear();
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        if (enabled[i]) pickedLineColors.push_back(profile.colors[i]);
    }
    // Comes last, since the move empties the flags that the loop reads.
    storedFlags() = std::move(enabled);
}

void Colors::syncBlindMode(bool /*value*/) {
    // The argument is ignored and the preference is read instead, so the preference must already
    // have its new value when this is called.
    currentColorProfile(currentColorProfile());
}
