// The interface texts of one language, from the `KEY = text` lines of content/languages/<code>/interface/, set as the
// language sets its punctuation.
#pragma once

#include <map>
#include <string>

namespace pack {

class Job;

class InterfaceTexts {
public:
    InterfaceTexts(Job& job, std::string code);

    const std::string& code() const { return code_; }

    /// Refuses keys that only one of the two has, texts whose placeholders differ, plural fields that lack a form that
    /// the language's counts take (`culture` is its locale), and a typewriter's apostrophe in a language whose texts
    /// write the typeset one.
    void checkAgainst(Job& job, const InterfaceTexts& english, const std::string& culture) const;

    std::string toJson() const;

private:
    struct Entry {
        std::string text;
        std::string file;
        int line = 0;
    };

    void add(Job& job, const std::string& key, Entry entry);

    std::string code_;
    std::map<std::string, Entry> entries_;
};

}  // namespace pack
