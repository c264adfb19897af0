// The entries of the category screens: tiles of word categories and cards of story categories.
#pragma once

#include <functional>
#include <string>

#include "core/MonoBehave.h"
#include "core/records/Stats2.h"

struct StoryCategory;

/// A word category's picture and name.
class MosaicSubCatGridItem : public MonoBehave {
public:
    /// `poName` is the mode's name in the analytics event of a click.
    void load(const std::string& icon, const std::string& name, std::function<void()> action, std::string poName);

private:
    void click();

    Image& img = find<Image>("img");
    Text& txtName = find<Text>("txtName");
    std::string iconName;
    std::string poNameAn;
    std::function<void()> fn;
};

/// The same with the category's best time, or a play mark while it has none.
class SubCatGridItem : public MosaicSubCatGridItem {
public:
    void load(const std::string& icon, const std::string& name, int millis, std::function<void()> action,
              Color themeColor, std::string poName);

private:
    Image& imgPlaycon = find<Image>("imgPlaycon");
    Node& layScore = find("layScore");
    Text& txtScore = find<Text>("txtScore");
};

class StoryCatItem : public MonoBehave {
public:
    void load(const StoryCategory& subCat, const Stats2::BySubCat& bySubCat, std::function<void()> fn);

private:
    void reloadData(const StoryCategory& subCat, const Stats2::BySubCat& bySubCat);

    Button& btn = node().require<Button>();
    Image& img = find<Image>("img");
    Image& imgBanner = find<Image>("imgBanner");
    Node& imgComplete = find("imgComplete");
    Text& txtName = find<Text>("txtName");
    Text& txtProgress = find<Text>("txtProgress");
    Text& txtProgressHint = find<Text>("txtProgressHint");
    Image& progress = find<Image>("progress");
    const Color colorFinished = imgComplete.require<Image>().color();
};
