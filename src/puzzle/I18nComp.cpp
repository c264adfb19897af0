/*
 * Keeps labels translated, either at each showing or after a language change. Both behaviours
 * derive their full key with `I18n::keyFromSceneText` and leave the label alone until a first
 * language has loaded.
 */
#include "puzzle/I18nComp.h"

#include "core/Main.h"
#include "core/util/Ext.h"
#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "puzzle/I18n.h"

namespace {

/// Null for a screen that is shown before the first language has loaded.
const I18n* loadedLanguages() {
    const Main* main = Main::Instance();
    return main && main->i18n && main->i18n->now ? main->i18n.get() : nullptr;
}

}  // namespace

void I18nComp::onCreate() {
    // The key must be taken before `onEnable` first replaces the text it comes from.
    key = I18n::keyFromSceneText(node().require<Text>().text());
}

void I18nComp::onEnable() {
    if (const I18n* i18n = loadedLanguages()) node().require<Text>().setText(i18n->translate(key, args));
}

void I18nComp2::translateTemplates() {
    engine::scene().templates().onTextKey = [](Text& text, const std::string& key, std::string_view letterCase) {
        I18nComp2& translation = text.node().add<I18nComp2>(I18n::keyFromSceneText(key));
        translation.forceUppercaseFirst = letterCase == "first";
        translation.forceUppercase = letterCase == "upper";
        // Now rather than when it is first shown, or it would undo a text that its screen has set by then.
        translation.refresh();
    };
}

void I18nComp2::refresh() {
    const I18n* i18n = loadedLanguages();
    if (!i18n) return;
    Text& label = node().require<Text>();
    // Done at most once for a given label text, while it is still the template's: after the first
    // translation it is no longer a key.
    if (key.empty()) key = I18n::keyFromSceneText(label.text());
    // Without a language change the label keeps its present text, even one set by code, but the
    // letter case below is still applied.
    std::string text = !dirtyLanguageChecked() ? label.text() : count_ ? Ext::tr(key, *count_) : i18n->translate(key);
    if (forceUppercaseFirst) text = Ext::uppercaseFirst(Ext::lowercase(text));
    // Runs last, so it wins when both flags are set.
    if (forceUppercase) text = engine::unicode::toUpper(text, i18n->now->spec.code);
    label.setText(std::move(text));
}

void I18nComp2::count(Text& label, std::int64_t count) {
    auto* translation = label.node().get<I18nComp2>();
    if (!translation) {
        engine::log::error("{} has no key to count with", label.node().name());
        return;
    }
    translation->count_ = count;
    // A new count changes the text though the language is the same; without this mark `refresh`
    // would keep the old text.
    translation->dirtyLanguage = true;
    translation->refresh();
}
