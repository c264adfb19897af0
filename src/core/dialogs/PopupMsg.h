// A dialog with a message and one button that closes it.
#pragma once

#include <string>

#include "core/dialogs/PopupBase.h"

class PopupMsg : public PopupBase {
public:
    static constexpr const char* kTemplate = "core/PopupMsg";

    /// While the dialog is up, messages stack with the newest on top.
    void load(const std::string& message);

private:
    void onCreate() override;

    Text& txt = find<Text>("txt");
    Button& btn = find<Button>("btn");
};
