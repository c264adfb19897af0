// Two behaviours that keep the text on their node translated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoBehave.h"

/// Translates, with arguments, each time it is shown. Its key is the text that its node starts with.
class I18nComp : public MonoBehave {
public:
    explicit I18nComp(std::vector<std::string> args = {}) : args(std::move(args)) {}

    std::vector<std::string> args;
    std::string key;

private:
    void onCreate() override;
    void onEnable() override;
};

/// Translates only after a language switch, so that code may overwrite the text in between.
class I18nComp2 : public MonoBehave {
public:
    /// Makes every text of a template that has a `key` follow the language.
    static void translateTemplates();

    /// Without a key it takes the text that its node starts with.
    explicit I18nComp2(std::string key = {}) : key(std::move(key)) {}

    bool forceUppercaseFirst = false;
    bool forceUppercase = false;
    std::string key;

    /// Translates if the language has changed since the last time. Showing the node does the same.
    void refresh();
    /// Gives a label's plural fields the count that they speak of, now and after every language switch: the caption
    /// under a number reads "1 Wort", "7 Wörter".
    static void count(Text& label, std::int64_t count);

private:
    std::optional<std::int64_t> count_;
    void onEnable() override { refresh(); }
};
