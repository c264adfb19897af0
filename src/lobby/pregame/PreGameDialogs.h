// The announcement of a level mode's next level. The layout groups differ in which of the two templates they show.
#pragma once

#include <string>

#include "core/dialogs/PopupBase.h"

class CategoryItem;

class PreGameDialog : public PopupBase {
public:
    /// Starts the level.
    static void toAdventureMode();
    static void hide() { hideAnimated(); }

protected:
    /// `levelName` names the text that shows the level.
    explicit PreGameDialog(std::string_view levelName);

    void show(int level, const std::string& mainTxt, const std::string& trDesc, const std::string& picture);

    Text& txtMode = find<Text>("txtMode");
    Button& btnConfirm = find<Button>("btnConfirm");

private:
    Text& levelText;
    Text& txtDesc = find<Text>("txtDesc");
    Image& imgMode = find<Image>("imgMode");
};

/// In every layout group but Baseline.
class PopupPreGameForProgress : public PreGameDialog {
public:
    PopupPreGameForProgress() : PreGameDialog("levelText") {}

    void load(int level, const std::string& mainTxt, const std::string& trDesc, const CategoryItem& mode);
};

/// In layout group Baseline.
class PopupAdventureNew : public PreGameDialog {
public:
    PopupAdventureNew() : PreGameDialog("txtlwl") {}

    void load(int lwl, Color mainColor, const std::string& mainTxt, const std::string& trDesc,
              const CategoryItem& mode);
};
