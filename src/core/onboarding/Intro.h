// The onboarding pagers of the first run: one for new players, one for those who come from the earlier version.
#pragma once

#include <string>
#include <vector>

#include "core/frames/Pager.h"

/// What the two share. Each page of the template names its texts in `data-upper` and `data-lower`.
class IntroPager : public Pager {
public:
    struct Page {
        std::string strUpper;
        std::string strLower;
    };

    static void skip() { asFramePop(); }

protected:
    /// The skip button goes once the position passes `skipUntil`.
    explicit IntroPager(float skipUntil);

    void onCreate() override;
    void hscrollAt(float x) override;
    void atPage() override { btnLower.setInteractable(pageIndex == pageCount - 1); }

private:
    std::vector<Page> pages;
    Text& txtUpper = find<Text>("txtUpper");
    Text& txtLower = find<Text>("txtLower");
    /// The start button.
    Button& btnLower = find<Button>("btnLower");
    Button& btnSkip = find<Button>("btnSkip");
    Node& trSwipeHint = find("trSwipeHint");
    const float skipUntil_;
};

class Intro : public IntroPager {
public:
    Intro() : IntroPager(kSkipUntil) {}

private:
    static constexpr float kSkipUntil = 0.85f;
};

class IntroExistingUsers : public IntroPager {
public:
    IntroExistingUsers() : IntroPager(kSkipUntil) {}

private:
    static constexpr float kSkipUntil = 0.766f;
};
