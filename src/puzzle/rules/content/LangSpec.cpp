#include "puzzle/rules/content/LangSpec.h"

const LangList& supportedLanguages() {
    static const LangList languages{
        {"en", "en-US", "English", "English"},      {"es", "es-ES", "Spanish", "Español"},
        {"pt", "pt-PT", "Portuguese", "Português"}, {"de", "de-DE", "German", "Deutsche"},
        {"it", "it-IT", "Italian", "Italiano"},     {"fr", "fr-FR", "French", "Français"},
        {"ru", "ru-RU", "Russian", "русский"},      {"tr", "tr-TR", "Turkish", "Türkçe"},
        {"id", "id-ID", "Indonesian", "Indonesia"},
    };
    return languages;
}
