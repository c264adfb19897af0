// The two dialogs in which one row of a list is ticked: the language and the board's font.
#pragma once

#include <functional>
#include <string>

#include "core/dialogs/PopupBase.h"

struct LangSpec;

/// One row of either list.
class LanguageMenuItem : public MonoBehave {
public:
    Text& txt = find<Text>("txt");

    void load(bool isOn, std::function<void()> choose);
    void setState(bool isOn);
    /// Choosing the row that is ticked does nothing.
    void click();

private:
    void onCreate() override;

    Image& imgTick = find<Image>("imgTick");
    Node& imgChosen = find("imgChosen");
    const Color colorCheckedText = imgTick.color();
    const Color colorUncheckedText = txt.color();
    std::function<void()> fn;
};

class TickPicker : public PopupBase {
protected:
    /// Shows the dialog with an empty list.
    void open();
    /// `choose` runs once the tick has moved to the row.
    LanguageMenuItem& addRow(const std::string& name, const std::string& label, bool ticked,
                             std::function<void()> choose);

private:
    void onCreate() override;

    void offExcept(const LanguageMenuItem& chosen);

    Node& stack = find("stack");
};

class PopupLanguages : public TickPicker {
public:
    /// The label that names the language in use; the opener hands over its own. May be null.
    Text* txtPicked = nullptr;

    void load();

private:
    /// Switches the game to that language, under the circle wipe.
    void replace(const LangSpec& spec);
};

class PopupFonts : public TickPicker {
public:
    void load();
};
