// The short scripted lesson over the live board of a mode's first round. It keeps touches off the board while it runs,
// waits while the pause menu is open, and stops when its round ends or is left.
#pragma once

#include <string_view>
#include <vector>

#include "board/tutorial/TutorialBox.h"
#include "core/MonoBehave.h"

class Board;
class Puzzle;

class Tutorial : public MonoBehave {
public:
    void StartInitialClassicGameTutorial();
    /// The lesson of the board's mode, unless the mode has none, the player has seen it, or the round is a daily.
    void StartTutorialForGameModes();

private:
    using Place = TutorialBox::Place;

    /// One sentence in the box.
    struct Line {
        std::string_view key;
        /// The template's `data-` attribute that names the picture.
        std::string_view icon;
        Place place = Place::center;
        /// Seconds that it stays once it is typed.
        float pause = 1.5f;
        bool loud = false;
    };
    /// How a script speaks.
    struct Voice {
        Color backgroundColor;
        /// Added to the seconds that each letter takes.
        float slowness = 0;
        float popOutDur = 0.4f;
    };

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    // Running a script (Tutorial.cpp).
    static Board& board();
    void begin(Routine script);
    Routine run(Routine script);
    void postComplete();
    void suspend(bool suspended);
    void HighlightObject(Node& object);
    void DeleteCurrentCanvas(Node& object);
    void swell(Node& object, float scale);

    // The steps of a script.
    Routine wait(float seconds);
    void popIn(const Line& line);
    std::vector<TutorialBox::Subject> subjects();
    Routine type();
    Routine popOutAfter(float pause);
    Routine say(Line line);
    /// Says it while `subject` is highlighted and `swelling` grows and shrinks back.
    Routine sayAbout(Line line, Node* subject, Node* swelling);

    // The scripts (TutorialScripts.cpp).
    Routine ClassicTutorial();
    Routine ZenModeTutorial();
    Routine StoryTutorial();
    Routine FreedrawTutorial();
    Routine MosaicTutorial();
    Routine MarathonTutorial();
    Routine BlitzTutorial();
    Routine straightLesson(Line first, Line second);
    Routine bendingLesson(std::string_view key, int (Board::*demonstrate)());
    Routine demonstrateWord(int wordIndex, float duration);

    Node& stage = find("stage");
    Image& veil = find<Image>("veil");
    TutorialBox& tutorialPopup = attach<TutorialBox>("imgTutorialBoxOut");
    const Color dayVeil_ = veil.color();
    /// Seconds for each letter.
    const float delay = node().dataNumber("delay", 0.02f);

    Voice voice_;
    Handle<Puzzle> round_;
    Handle<Node> pauseButton_;
    std::vector<Handle<Node>> highlighted_;
    std::vector<Handle<Node>> swollen_;
};
