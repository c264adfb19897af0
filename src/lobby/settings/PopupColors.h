// The dialog in which the player picks the colours of the word lines. The choice counts when it closes.
#pragma once

#include "core/dialogs/PopupBase.h"
#include "core/look/ColorProfile.h"

/// One swatch.
class ColorSelectionItem : public MonoBehave {
public:
    Button& btn = node().require<Button>();
    Image& img = find<Image>("img");

    bool ticked() const { return imgTick.activeSelf(); }
    void ticked(bool value);

private:
    Node& imgTick = find("imgTick");
};

class PopupColors : public PopupBase {
public:
    void show();
    void hide();

    void pressedBackKey() override { keepChoice(); }
    void pressedBackground() override { keepChoice(); }

private:
    void onCreate() override;

    void addSwatch(std::size_t index);
    void keepChoice();

    Node& trStack = find("trStack");
    ColorProfile profile;
};
