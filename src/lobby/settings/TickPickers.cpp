/*
 * Runs two dialogs that list choices as rows with a single tick. TickPicker makes the rows and
 * moves the tick, while each subclass supplies the entries and what a choice does. A font takes
 * effect at once, a language only behind the circle wipe. open empties the list, so load has to
 * call it before adding rows.
 */
#include "lobby/settings/TickPickers.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/CircularAnim.h"
#include "core/look/Colors.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "lobby/settings/MainSettings.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "services/Analytics.h"

namespace {

/// How long the wipe stays closed after the switch.
constexpr float kCoveredSeconds = 1;
}  // namespace

void LanguageMenuItem::onCreate() {
    Ext::onClickAdd(node().require<Button>(), [this] { click(); });
}

void LanguageMenuItem::load(bool isOn, std::function<void()> choose) {
    fn = std::move(choose);
    setState(isOn);
}

void LanguageMenuItem::setState(bool isOn) {
    imgTick.setActive(isOn);
    imgChosen.setActive(isOn);
    txt.setColor(isOn ? colorCheckedText : colorUncheckedText);
}

void LanguageMenuItem::click() {
    if (!imgTick.activeSelf()) fn();
}

void TickPicker::onCreate() {
    Ext::onClickAdd(find<Button>("btnClose"), hideAnimated);
}

void TickPicker::open() {
    Ext::destroyChildren(stack);
    showAnimated();
}

LanguageMenuItem& TickPicker::addRow(const std::string& name, const std::string& label, bool ticked,
                                     std::function<void()> choose) {
    auto& row = stack.make<LanguageMenuItem>("lobby/LanguageMenuItem");
    row.node().setName(name);
    row.txt.setText(label);
    // The row stores this callback itself, so the captured reference to the row lasts as long as
    // the callback.
    row.load(ticked, [this, &row, choose = std::move(choose)] {
        offExcept(row);
        choose();
    });
    return row;
}

void TickPicker::offExcept(const LanguageMenuItem& chosen) {
    // Sets every row, so nothing has to remember which one was ticked before.
    for (const Node* row : stack.children()) row->require<LanguageMenuItem>().setState(row == &chosen.node());
}

void PopupLanguages::load() {
    open();
    if (txtPicked) txtPicked->setText(main().i18n->now->spec.label);
    for (const std::string& code : Conf::supportedLanguages()) {
        // Each supported code must have a spec, and the spec must outlive the row, whose callback
        // keeps the pointer.
        const LangSpec* spec = I18n::langSpecByCode(code);
        addRow(code, spec->label, code == Ext::languageCode(), [this, spec] { replace(*spec); });
    }
}

void PopupLanguages::replace(const LangSpec& spec) {
    // A negative index means that the language's font is not on offer, and the selected font then
    // stays.
    if (const int font = hierarchy().colors->fontIndexByName(spec.font); font >= 0) {
        hierarchy().colors->selectedFontIndex(font);
        hierarchy().settings().onChangeFont();
    }
    Analytics::evSetLanguage(spec.code);
    if (txtPicked) txtPicked->setText(spec.label);
    // A saved round is made of the old language's words.
    for (PuzzleOption& option : hierarchy().logic->puzzleModes) option.datPersistent("");

    // Captures the code by value, because it runs when the wipe has closed, after replace has
    // returned.
    const auto switchLanguage = [code = spec.code] {
        main().setLanguage(code, false);
        // Here too, as the back key can close the picker before the wipe has closed.
        hierarchy().settings().onChangeLang();
    };
    hierarchy().circularAnim->blink(hierarchy().colors->colorGradientUpper, guard(switchLanguage), {},
                                    Conf::circularAnimShowDurInSeconds, Conf::circularAnimHideDurInSeconds, 0,
                                    kCoveredSeconds);
}

// The rows are made at every opening: the font also changes with the language and with a deleted account.
void PopupFonts::load() {
    open();
    int index = 0;
    for (const Colors::FontSpec& font : hierarchy().colors->availableFonts) {
        // index is captured by value, as the loop goes on counting. It has to equal the font's
        // position in availableFonts, since that is what selectedFontIndex stores.
        const auto choose = [index, desc = font.desc] {
            Analytics::evSetFont(desc);
            hierarchy().colors->selectedFontIndex(index);
        };
        addRow(font.desc, font.desc, index == hierarchy().colors->selectedFontIndex(), choose).txt.setFont(font.font);
        ++index;
    }
}
