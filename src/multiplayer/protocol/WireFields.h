// Reads and writes the fields of a wire record, which are joined by "|" without escaping.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class WireFields {
public:
    static constexpr char kFieldSeparator = '|';
    static constexpr char kRecordSeparator = '#';

    /// The text must outlive the reader.
    explicit WireFields(std::string_view text, char separator = kFieldSeparator) : rest_(text), separator_(separator) {}

    bool atEnd() const { return rest_.empty(); }
    /// The next field; empty when there is none.
    std::string_view text();
    int number() { return toNumber(text()); }

    /// 0 unless the whole text is a 32-bit decimal number.
    static int toNumber(std::string_view text);
    static std::string join(std::initializer_list<int> numbers);
    /// Separators become blanks, so that the text cannot shift the fields behind it.
    static std::string withoutSeparators(std::string_view text);

private:
    std::string_view rest_;
    char separator_;
};
