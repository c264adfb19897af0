// One line of text that the player can edit. It shows it in the text node named "value" below it.
#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/ui/Button.h"

namespace engine {

class TextField : public Button {
public:
    TextField();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// In characters.
    void setMaxLength(int length) { maxLength_ = length; }

    bool editing() const;
    void beginEditing();
    void endEditing();

    void insert(const std::string& typed);
    void eraseLast();

    Signal<const std::string&> changed;
    /// Enter, the back key or a press elsewhere.
    Signal<const std::string&> edited;

    void onPointerUp(const PointerEvent& event) override;

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    Text& value_;
    Node& caret_;
    std::string text_;
    int maxLength_ = 24;
};

}  // namespace engine
