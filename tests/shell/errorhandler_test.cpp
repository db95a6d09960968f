/*
 * Throws exceptions out of event handlers, slots, mouse handlers and paint handlers and checks
 * that each ends up in a message box while the event loop carries on. Nothing happens at the
 * moment an event is posted or a timer is set: the QTRY macros run the event loop until the
 * expected boxes have been recorded. Most tests let a ModalDriver answer the boxes, one polls for
 * them itself, and one swaps the application's errorBox hook and has to put it back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QMessageBox>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>

#include "game/error.h"
#include "shell/tarvapplication.h"
#include "tests/support/modaldriver.h"
#include "widgets/deferrederrors.h"
#include "widgets/messageboxes.h"

namespace tarv::test {
namespace {

// A handler that runs one step, fails, and would run a second step after it.
class FailingHandler : public QObject {
public:
    explicit FailingHandler(std::function<void()> fail) : fail_(std::move(fail)) {}

    // Only QEvent::User runs the steps. When fail_ throws, the exception leaves event() itself, so
    // the second counter stays at 0 and no result is returned to Qt.
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++stepsBefore;
        fail_();
        ++stepsAfter;
        return true;
    }

    int stepsBefore = 0;
    int stepsAfter = 0;

private:
    std::function<void()> fail_;
};

class ClickFailingWidget : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override { throw tarv::Error("Dateizugriff verweigert"); }
};

class PaintFailingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The count goes up before the throw, so only the first paint fails. If later ones failed
        // too, each repaint would bring up another box.
        if (++paints == 1)
            throw tarv::Error("Bild kann nicht gezeichnet werden");
    }
};

struct ThrownCase {
    const char* name;
    std::function<void()> fail;
    QString shown;
};

void PrintTo(const ThrownCase& c, std::ostream* os) { *os << c.name; }

class ErrorHandlerTest : public testing::TestWithParam<ThrownCase> {};

TEST_P(ErrorHandlerTest, ShowsTheErrorBoxAndTheEventLoopGoesOn)
{
    // Has to exist before the event loop runs: the error box is modal, and nothing else in this
    // test would close it.
    ModalDriver answerer;
    FailingHandler handler(GetParam().fail);
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));

    bool laterEventRan = false;
    QTimer::singleShot(0, [&] { laterEventRan = true; });
    // Waits for both conditions because their order is open: the timer may also fire in the event
    // loop of the box, before the box has been answered.
    QTRY_VERIFY_WITH_TIMEOUT(laterEventRan && !answerer.seen().empty(), 5000);

    ASSERT_EQ(answerer.seen().size(), 1u);
    const ModalDriver::Seen& box = answerer.seen().front();
    EXPECT_EQ(box.caption, QStringLiteral("Fehler"));
    EXPECT_EQ(box.text, GetParam().shown);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(handler.stepsBefore, 1);
    EXPECT_EQ(handler.stepsAfter, 0);

    // The same handler works again afterwards.
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    // A second count shows that the receiver still gets events after its exception, and the second
    // box that the error is reported again, not just the first time.
    QTRY_COMPARE_WITH_TIMEOUT(handler.stepsBefore, 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), size_t{2}, 5000);
}

// std::bad_alloc is a std::exception too, so its row fails if it is shown with its what() text
// like the length_error. The thrown int carries no text at all and needs the general message. The
// names become part of the test names and so must be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Thrown, ErrorHandlerTest,
    testing::Values(
        ThrownCase{"GameError", [] { throw tarv::Error("AVI kann nicht geöffnet werden"); },
                   QStringLiteral("AVI kann nicht geöffnet werden")},
        ThrownCase{"StandardException", [] { throw std::length_error("zu lang"); }, QStringLiteral("zu lang")},
        ThrownCase{"OutOfMemory", [] { throw std::bad_alloc(); }, QStringLiteral("Zu wenig Arbeitsspeicher.")},
        ThrownCase{"AnythingElse", [] { throw 42; },
                   QStringLiteral("Ein unbekannter Fehler ist aufgetreten.")}),
    [](const testing::TestParamInfo<ThrownCase>& info) { return info.param.name; });

// The cast is unchecked: the test program must have created a TarvApplication as its application
// object before this is called.
tarv::TarvApplication& application() { return *static_cast<tarv::TarvApplication*>(QCoreApplication::instance()); }

// Deferred errors and warnings wait for the handler, even through a box it
// opens, and come before the error that ends it, each in its own box.
TEST(ErrorHandler, DeferredErrorsShowOnceTheHandlerIsDoneInTheOrderTheyCameBeforeTheOneThatEndedIt)
{
    bool handlerDone = false;
    QStringList shown; // each box's caption and text, and whether the handler was done then
    QTimer poll;
    // Polling lets the test note the state of handlerDone at the moment each box is up. The timer
    // keeps firing while a box is open because a modal box runs an event loop of its own.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Recorded before the click below, which closes the box. The entries read like "Fehler
        // eins after".
        shown << box->windowTitle() + u' ' + box->text() + (handlerDone ? QStringLiteral(" after") : QStringLiteral(" during"));
        EXPECT_EQ(box->icon(), box->windowTitle() == QLatin1String("Warnung") ? QMessageBox::Warning
                               : box->windowTitle() == QLatin1String("Fehler") ? QMessageBox::Critical
                                                                              : QMessageBox::Information);
        box->buttons().front()->click();
    });
    poll.start(5);

    FailingHandler handler([&] {
        tarv::deferredErrors::add("eins");
        // This box opens an event loop inside the handler while "eins" is already waiting, which
        // would be the chance for "eins" to come up too early.
        tarv::boxes::inform(nullptr, QStringLiteral("Zwischendurch"));
        tarv::deferredErrors::add("zwei", tarv::deferredErrors::Severity::Warning);
        tarv::deferredErrors::add("drei");
        // Set as the last step before the throw, so " after" marks the boxes that come up once the
        // handler has been left.
        handlerDone = true;
        throw tarv::Error("vier");
    });
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    // Five boxes: the one the handler opens itself, the three deferred ones and the one for the
    // thrown error.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 5, 5000);
    EXPECT_EQ(shown, (QStringList{"Information Zwischendurch during", "Fehler eins after", "Warnung zwei after",
                                  "Fehler drei after", "Fehler vier after"}));
}

// The last resort: even a failing error box ends nothing but that handler.
TEST(ErrorHandler, AnErrorWhileTheErrorBoxIsShownDoesNotEndTheProgram)
{
    // The replacements below capture local variables by reference, so the real hook must be back
    // in place before this test returns.
    const auto realBox = application().errorBox;
    int attempts = 0;
    application().errorBox = [&](const QString&) {
        ++attempts;
        throw std::bad_alloc();
    };
    FailingHandler handler([] { throw tarv::Error("Datei nicht gefunden"); });
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    bool laterEventRan = false;
    QTimer::singleShot(0, [&] { laterEventRan = true; });
    // Exactly one attempt: the bad_alloc thrown by the hook must not lead to another call of the
    // hook.
    QTRY_VERIFY_WITH_TIMEOUT(laterEventRan && attempts == 1, 5000);

    // An error from a handler that runs while the box is open gets a box of its own.
    QStringList texts;
    application().errorBox = [&](const QString& text) {
        texts << text;
        // The timer is set before the real box opens, so "zweiter Fehler" is thrown inside that
        // box's event loop. Without the size check each box would start a further error and the
        // boxes would never end.
        if (texts.size() == 1)
            QTimer::singleShot(0, [] { throw tarv::Error("zweiter Fehler"); });
        realBox(text);
    };
    ModalDriver answerer;
    QTimer::singleShot(0, [] { throw tarv::Error("erster Fehler"); });
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), size_t{2}, 5000);
    application().errorBox = realBox;
    EXPECT_EQ(texts, (QStringList{"erster Fehler", "zweiter Fehler"}));
}

TEST(ErrorHandler, ErrorFromASlotIsShown)
{
    ModalDriver answerer;
    QTimer::singleShot(0, [] { throw tarv::Error("Datei nicht gefunden"); });
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), size_t{1}, 5000);
    EXPECT_EQ(answerer.seen().front().text, QStringLiteral("Datei nicht gefunden"));
}

TEST(ErrorHandler, ErrorFromAMouseHandlerIsShownAndTheWindowStillTakesInput)
{
    ModalDriver answerer;
    ClickFailingWidget window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(&window, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), size_t{1}, 5000);
    EXPECT_EQ(answerer.seen().front().text, QStringLiteral("Dateizugriff verweigert"));

    // The first box was modal and blocked this window, so a second box shows that it is closed and
    // clicks reach the widget again.
    QTest::mouseClick(&window, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), size_t{2}, 5000);
}

TEST(ErrorHandler, ErrorWhilePaintingIsShownAndPaintingGoesOn)
{
    ModalDriver answerer;
    PaintFailingWidget window;
    window.resize(100, 100);
    window.show();

    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), size_t{1}, 5000);
    EXPECT_EQ(answerer.seen().front().text, QStringLiteral("Bild kann nicht gezeichnet werden"));
    // Asks for a further paint in case closing the box did not cause one. That paint no longer
    // throws, so the count can pass 1 without another box.
    window.update();
    QTRY_VERIFY_WITH_TIMEOUT(window.paints > 1, 5000);
}

} // namespace
} // namespace tarv::test
