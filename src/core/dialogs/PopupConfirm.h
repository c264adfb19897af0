// A dialog that tells something and has one button to go on with.
#pragma once

#include <functional>
#include <string>

#include "core/dialogs/PopupBase.h"

class PopupConfirm : public PopupBase {
public:
    Image& img = find<Image>("img");

    /// `confirmed` may be empty.
    void load(const std::string& upper, const std::string& lower, const std::string& label,
              std::function<void()> confirmed = {});

private:
    void onCreate() override;

    Text& txtUpper = find<Text>("txtUpper");
    Text& txtLower = find<Text>("txtLower");
    Button& btnConfirm = find<Button>("btnConfirm");
    std::function<void()> onConfirm;
};
