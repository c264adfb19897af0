#include "core/util/Ext.h"

std::string Ext::languageCode() {
    return "en";  // PENDING: ask I18n
}

std::string Ext::translate(std::string_view key, const std::vector<std::string>& args) {
    return TextFormat::fill(key, args);  // PENDING: ask I18n
}
