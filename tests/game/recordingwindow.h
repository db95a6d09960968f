/*
 * Stands in for the window, the board display and the score list, and turns each effect into a
 * short text in one shared log. The doubles hold only a reference, so the log must outlive them.
 * The window also keeps the last value of what it was told, which answers the game's queries and
 * lets tests read the final state. Yes/no questions are answered from a queue, and an error can be
 * raised at a chosen entry to see where the game stops.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/error.h"
#include "game/gamewindow.h"
#include "game/scorekeeper.h"
#include "recordingdisplay.h"

namespace tarv::test {

// One log for the window, the board display and the highscore list, so a
// test can check the order of everything the game does.
using Log = std::vector<std::string>;

class LoggingDisplay : public RecordingDisplay {
public:
    explicit LoggingDisplay(Log& log) : log_(log) {}
    void ShowCell(int cell, PieceColor color) override
    {
        // Updates the stored picture as well, so CellIsEmpty keeps up with the log.
        RecordingDisplay::ShowCell(cell, color);
        log_.push_back("cell" + std::to_string(cell) + "=" + std::to_string(color));
    }
    void ShowTargets(const Targets& t) override
    {
        RecordingDisplay::ShowTargets(t);
        log_.push_back("targets");
    }

private:
    Log& log_;
};

class RecordingWindow : public GameWindow {
public:
    explicit RecordingWindow(Log& log) : log_(log) {}

    void ShowCounter(Counter c, int value) override
    {
        const std::string text = std::to_string(value);
        // Any counter other than Zug and Pkt is taken as durch, here and in the assignment below;
        // the two choices must agree.
        const char* name = c == Counter::Zug ? "zug" : c == Counter::Pkt ? "pkt" : "durch";
        (c == Counter::Zug ? zug : c == Counter::Pkt ? pkt : durch) = text;
        record(std::string(name) + "=" + text);
    }
    void SetWeiterVisible(bool v) override
    {
        // Stored before it is recorded, as in the other setters, because record may throw: after a
        // raised error the window already holds the new value.
        weiter = v;
        record(v ? "weiter shown" : "weiter hidden");
    }
    // Queries write nothing, so the log holds effects only and does not depend on how often the
    // game asks.
    bool WeiterVisible() const override { return weiter; }
    void SetUndoEnabled(bool e) override
    {
        undo = e;
        record(e ? "undo on" : "undo off");
    }
    bool UndoEnabled() const override { return undo; }
    // One stored value stands for all the menu items, so exactly one difficulty is checked at a
    // time.
    bool DifficultyChecked(Difficulty d) const override { return checked == d; }
    void CheckDifficulty(Difficulty d) override
    {
        checked = d;
        record("check " + std::to_string(static_cast<int>(d)));
    }
    void SetScreenCursor(int n) override
    {
        cursorNumber = n;
        record("cursor " + std::to_string(n));
    }
    int ScreenCursor() const override { return cursorNumber; }
    void Krach(unsigned kind, bool play) override
    {
        // The suffix appears only when play is false, so tests that expect a plain "sound 2" also
        // check that it was played.
        record("sound " + std::to_string(kind) + (play ? "" : " silent"));
    }
    void XY() override { record("clip XY"); }
    void Z() override { record("clip Z"); }
    void Bereit() override { record("clip Bereit"); }
    void Geloest() override { record("clip Geloest"); }
    void Hoppla() override { record("clip Hoppla"); }
    void SelectClip(const std::string& name) override { record("select " + name); }
    void ShowMessage(const std::string& text) override { record("message " + text); }
    void InformationBox(const std::string& text) override { record("info " + text); }
    bool WarningYesNo(const std::string& text) override
    {
        // Logged before the answer is fetched, so an unexpected question can still be read in the
        // log.
        record("warning " + text);
        return answer();
    }
    bool ConfirmationYesNo(const std::string& text) override
    {
        record("confirm " + text);
        return answer();
    }

    std::string zug, pkt, durch;
    bool weiter = false;
    bool undo = false;
    Difficulty checked = Difficulty::Leicht;
    int cursorNumber = 0;
    std::deque<bool> answers;  // for the yes/no boxes, in order
    std::string failOn;        // a log entry that raises an error instead

private:
    void record(const std::string& entry)
    {
        // The entry goes in before the error is raised, so the failing step is the last one
        // logged. The whole text must match, and the error comes back each time until the test
        // resets failOn.
        log_.push_back(entry);
        if (!failOn.empty() && entry == failOn)
            throw Error("Testfehler");
    }
    bool answer()
    {
        // Throws when no answer is queued, so a test that queues none also proves that nothing was
        // asked.
        if (answers.empty())
            throw std::logic_error("unexpected question");
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }

    Log& log_;
};

class RecordingScores : public ScoreKeeper {
public:
    explicit RecordingScores(Log& log) : log_(log) {}
    void Checkscore(int points) override
    {
        // Logged first here too, so a failing score list still leaves its entry.
        log_.push_back("checkscore " + std::to_string(points));
        if (fail)
            throw Error("Datei nicht gefunden");
    }
    bool fail = false;

private:
    Log& log_;
};

} // namespace tarv::test
