/*
 * Asks a question with two buttons, both of which lead to choose, where the stored callback gets
 * true for yes and false for no.
 */
#include "core/dialogs/PopupYesNo.h"

#include "core/util/Ext.h"
#include "engine/templates/Templates.h"

void PopupYesNo::onCreate() {
    Ext::onClickAdd(btnYes, [this] { choose(true); });
    Ext::onClickAdd(btnNo, [this] { choose(false); });
}

void PopupYesNo::load(const std::string& upper, const std::string& lower, const std::string& yes, const std::string& no,
                      std::function<void(bool)> answer, Yes kind) {
    fn = std::move(answer);
    txtUpper.setText(upper);
    // An empty text switches its label off, and a later load with text brings it back.
    txtUpper.setActive(!upper.empty());
    txtLower.setText(lower);
    txtLower.setActive(!lower.empty());
    btnYes.label().setText(yes);
    btnNo.label().setText(no);
    btnYes.image().setColor(engine::namedColor(kind == Yes::destructive ? "bad" : "accent"));
    showAnimated();
}

void PopupYesNo::changeFaceImage(int face) {
    // A face that is none of the three leaves the present picture as it is.
    const char* picture = face == kHappy ? "happy" : face == kSad ? "sad" : face == kThinking ? "thinking" : nullptr;
    if (picture) imgDesc.setPicture(std::string(node().data(picture)));
}

void PopupYesNo::choose(bool yes) {
    // The hide starts first, so a dialog shown by the answer cuts it short and is not itself
    // hidden.
    hideAnimated();
    // A copy: the answer may ask the next question.
    if (const auto answer = fn) answer(yes);
}
