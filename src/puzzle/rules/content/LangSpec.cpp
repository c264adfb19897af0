/*
 * Builds the language list once, on the first call, and shares it from then on.
 */
#include "puzzle/rules/content/LangSpec.h"

const LangList& supportedLanguages() {
    static const LangList languages{
#include "Languages.inc"
    };
    return languages;
}
