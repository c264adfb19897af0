// The game's look as data: board fonts, avatars, emotes, the palettes of word lines and the theme colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/MonoBehave.h"
#include "core/look/ColorProfile.h"
#include "core/records/Avatar.h"

/// Pictures and fonts are names, as `Image::setPicture` and `Text::setFont` take them.
class Colors : public MonoBehave {
public:
    struct FontSpec {
        std::string font;
        std::string desc;
    };

    static constexpr int customAvatarIndex = Avatar::customAvatarIndex;
    static constexpr int defaultAvatarIndex = Avatar::defaultAvatarIndex;
    static constexpr int maleAvatarOffset = Avatar::maleAvatarOffset;
    static constexpr int femaleAvatarOffset = Avatar::femaleAvatarOffset;
    static constexpr const char* keyPreferredFont = "preferred-font";

    /// Reads scene/colors.json.
    Colors();

    std::vector<FontSpec> availableFonts;
    std::vector<std::string> avatarsMale;
    std::vector<std::string> avatarsFemale;
    std::string defaultAvatar;
    /// An emote's index is what travels between the players, so the order is fixed.
    std::vector<std::string> emotes;

    /// Given to every palette colour when above 0.
    float lineColorAlpha = 0.8f;
    std::vector<Color> lineColors;
    std::vector<Color> lineColorsCBFriendly;
    /// The enabled colours of the current palette.
    std::vector<Color> pickedLineColors;
    Color multiplayerColorLocal;
    Color multiplayerColorRemote;

    Color colorGradientUpper;
    Color colorGradientLower;
    Color completedDailyGameColor;
    Color leaderboardLadderColorForPlayer;
    Color leaderboardTotalPlayerPlayableColor;
    Color leaderboardTotalPlayerCompletedColor;
    Color profileMenuBGColor;
    /// By the number of the `Difficulty`.
    std::vector<Color> difficultyColor;

    void init();

    const FontSpec& selectedFont() const { return availableFonts.at(static_cast<std::size_t>(_selectedFontIndex)); }
    int selectedFontIndex() const { return _selectedFontIndex; }
    /// An index outside the list selects the default font.
    void selectedFontIndex(int index);
    /// The index in `availableFonts` of the font of that name, or -1.
    int fontIndexByName(std::string_view font) const;

    static constexpr bool isAvatarUnisex(int idx) { return idx == defaultAvatarIndex; }
    static constexpr bool isAvatarMale(int idx) { return idx >= maleAvatarOffset && idx < femaleAvatarOffset; }
    static constexpr bool isAvatarFemale(int idx) { return idx >= femaleAvatarOffset; }
    /// The default picture for an index that names none.
    const std::string& avatarByIdx(int idx) const;
    int randomAvatarIndex() const;
    int randomEmoteIndex() const;

    /// Cycles through the picked colours, across rounds.
    Color nextLineColor();
    /// The normal or the colour-blind palette, as the preference says.
    ColorProfile currentColorProfile() const;
    /// Picks the enabled colours (the second when there is none) and keeps the flags in the interface cache, unsaved.
    void currentColorProfile(ColorProfile profile);
    void syncBlindMode(bool value);

private:
    int validFontIndex(int index) const;

    int _selectedFontIndex = 0;
    std::size_t lineColorIndex = 0;
};
