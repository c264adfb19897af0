// A word in a plain list: struck through when found, and highlighted while it has a hint.
#pragma once

#include <string>

#include "core/MonoBehave.h"
#include "core/values/MinMax2.h"

class WordListWord : public MonoBehave {
public:
    Text& txt = find<Text>("txt");

    /// Of its text at full size.
    float width() const { return txt.preferredWidth(); }
    /// Takes its place in `mm`, measured from the parent's top left corner. `align` is 0.5 to centre it there and 1
    /// for the right edge. A word that is too long shrinks.
    void make(const MinMax2& mm, float align = 0.5f);
    void setInk(Color ink);
    void markFound();
    /// Fades away, to make room for the next word of a limited list.
    void markFoundRemote();
    void ShowHintOverlay(bool yes) { hintImage.setActive(yes); }

private:
    Image& trLine = find<Image>("trLine");
    Node& hintImage = find("hintImage");
};
