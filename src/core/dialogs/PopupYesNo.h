// A dialog that asks a question with two answers.
#pragma once

#include <functional>
#include <string>

#include "core/dialogs/PopupBase.h"

class PopupYesNo : public PopupBase {
public:
    static constexpr int kHappy = 1;
    static constexpr int kSad = 2;
    static constexpr int kThinking = 3;

    /// What saying yes does: only a destructive yes, which cannot be undone, is drawn in the warning colour.
    enum class Yes { plain, destructive };

    /// `answer` is not called when the back key or the backdrop closes the dialog.
    void load(const std::string& upper, const std::string& lower, const std::string& yes, const std::string& no,
              std::function<void(bool)> answer, Yes kind = Yes::plain);
    /// The face stays for later questions. An unknown number leaves it as it is.
    void changeFaceImage(int face);

private:
    void onCreate() override;
    void choose(bool yes);

    Image& imgDesc = find<Image>("imgDesc");
    Text& txtUpper = find<Text>("txtUpper");
    Text& txtLower = find<Text>("txtLower");
    Button& btnNo = find<Button>("btnNo");
    Button& btnYes = find<Button>("btnYes");
    std::function<void(bool)> fn;
};
