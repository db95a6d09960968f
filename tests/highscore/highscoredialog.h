#pragma once

// The highscore dialog on a list in a directory of the test's own, opened
// modally with every box answered.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

#include "highscore/Highscore.h"
#include "highscore/highscorelist.h"
#include "highscorebytes.h"
#include "tests/support/modaldriver.h"
#include "tests/support/scratchdir.h"

namespace tarv::test {

class HighscoreDialog : public ::testing::Test {
protected:
    QLabel* label(const QString& name) { return form.findChild<QLabel*>(name); }

    // The ten rows as shown: names 1 to 5, then points 1 to 5.
    QStringList rows()
    {
        QStringList texts;
        for (const char* kind : {"n", "p"})
            for (int place = 1; place <= 5; ++place)
                texts << label(QString("%1%2").arg(kind).arg(place))->text();
        return texts;
    }

    // Opens the dialog modally; `whileOpen` runs on it once any error box is
    // answered, then "OK" closes it. The error boxes that came up are returned.
    std::vector<ModalDriver::Seen> open(const std::function<void()>& whileOpen = {})
    {
        std::vector<ModalDriver::Step> steps;
        if (expectErrorBox)
            steps.push_back(answerBox("OK"));
        steps.push_back([&](QWidget* w) {
            EXPECT_EQ(w, &form);
            if (whileOpen)
                whileOpen();
            form.findChild<QAbstractButton*>("SpeedButton1")->click();
        });
        ModalDriver script(steps);
        form.showModalDialog();
        EXPECT_TRUE(script.finished());
        EXPECT_FALSE(form.isVisible());
        return script.boxes();
    }

    // What makes the list unreadable, and the error it gives.
    struct ReadFault {
        const char* what;
        std::function<void()> make;
        const char* message;
    };
    // Each fault in turn, after a list was shown: the error box comes up with
    // the dialog open behind it, at once, and the rows stay as they were.
    void expectFailedReadsKeepTheRows(std::initializer_list<ReadFault> faults)
    {
        writeBytes(highscoreFile(dir), records({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}));
        open();
        const QStringList shown = rows();
        for (const ReadFault& fault : faults) {
            SCOPED_TRACE(fault.what);
            fault.make();
            expectErrorBox = true;
            bool openedBehindTheBox = false;
            QElapsedTimer clock;
            clock.start();
            const std::vector<ModalDriver::Seen> boxes = open([&] { openedBehindTheBox = form.isVisible(); });
            // Generous: what it proves is that nothing waits for ever.
            EXPECT_LT(clock.elapsed(), 5000);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, "Fehler");
            EXPECT_EQ(boxes[0].text, fault.message);
            EXPECT_TRUE(openedBehindTheBox);
            EXPECT_EQ(rows(), shown);
        }
    }

    ScratchDir dir;
    HighscoreList list{dir.path()};
    TForm7 form{list};
    bool expectErrorBox = false;
};

} // namespace tarv::test
