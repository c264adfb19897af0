// The operations of Ext that ask the controller for the current language.
#include "core/Main.h"
#include "core/util/Ext.h"
#include "puzzle/I18n.h"

namespace {

// Null until the controller, its languages and a current language all exist; the callers below
// then use their fallbacks, so they can run during startup.
const I18n* loadedLanguages() {
    const Main* main = Main::Instance();
    return main && main->i18n && main->i18n->now ? main->i18n.get() : nullptr;
}

}  // namespace

std::string Ext::languageCode() {
    const I18n* i18n = loadedLanguages();
    return i18n ? i18n->now->spec.code : "en";
}

std::string Ext::culture() {
    const I18n* i18n = loadedLanguages();
    return i18n ? i18n->now->spec.culture : "en-US";
}

std::string Ext::translate(std::string_view key, const std::vector<FormatArg>& args) {
    const I18n* i18n = loadedLanguages();
    // With no language loaded the key itself is shown: "MAIN#Play" gives "(MAIN#Play nokey)".
    if (!i18n) return TextFormat::format("({0} nokey)", key);
    std::vector<std::string> texts;
    std::vector<std::optional<double>> counts;
    for (const FormatArg& arg : args) {
        // `texts` and `counts` must stay parallel, one entry for each argument, because a plural
        // form is chosen by the count and shown with the text.
        texts.push_back(arg.isWholeNumber() ? grouped(static_cast<std::int64_t>(*arg.number())) : arg.text());
        counts.push_back(arg.number());
    }
    return i18n->translate(std::string(key), texts, counts);
}
