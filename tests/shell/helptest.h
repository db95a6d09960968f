#pragma once

// The help with its file in a fresh current directory and a separate program
// directory of the test's own.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>

#include "shell/help.h"
#include "shell/helpwindow.h"

namespace tarv::test {

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

inline QByteArray helpPage(const char* marker)
{
    return QByteArray("<html><body><h1>") + marker + "</h1><a name=\"inhalt\"></a><p>Inhalt</p></body></html>";
}

class HelpTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cwd_.isValid() && programDir_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(cwd_.path()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QString inCwd() const { return cwd_.filePath(QStringLiteral("Tarv.hlp")); }
    QString inProgramDir() const { return programDir_.filePath(QStringLiteral("Tarv.hlp")); }

    // What stands in the current directory in place of the help is reported
    // like a file that cannot be read, at once.
    void expectReportedAsUnreadable()
    {
        tarv::Help help(&owner_, programDir_.path());
        QElapsedTimer clock;
        clock.start();

        help.showContents();

        // Generous: what it proves is that nothing waits for ever.
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_TRUE(help.window()->browser()->toPlainText().contains(
            QStringLiteral("gefunden oder kann nicht gelesen werden")));
    }

    QTemporaryDir cwd_;
    QTemporaryDir programDir_;
    QString previous_;
    QWidget owner_;
};

} // namespace tarv::test
