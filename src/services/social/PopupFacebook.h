// Lets the player choose between this device's account and the online one that a social login has found.
#pragma once

#include <functional>

#include "core/dialogs/PopupBase.h"

class FatUser;

class PopupFacebook : public PopupBase {
public:
    /// `fn` gets true for the online account.
    void load(const FatUser& device, const FatUser& online, std::function<void(bool selectOnline)> fn);

private:
    /// One account's column.
    class Profile : public MonoBehave {
    public:
        Button& btnSelect = find<Button>("btnSelect");

        void load(const FatUser& user);
        void mark(bool chosen) { chosenMark.setActive(chosen); }

    private:
        Text& txtArcade = find<Text>("txtArcade");
        Text& txtChallange = find<Text>("txtChallange");
        Text& txtCoins = find<Text>("txtCoins");
        Text& txtWords = find<Text>("txtWords");
        Node& chosenMark = find("chosenMark");
    };

    void onCreate() override;
    void choose(bool online);
    void allowContinue(bool allowed);
    void confirm();

    Profile& local = attach<Profile>("local");
    Profile& other = attach<Profile>("other");
    Button& btnContinue = find<Button>("btnContinue");
    bool selectOther = false;
    std::function<void(bool)> answer_;
};
