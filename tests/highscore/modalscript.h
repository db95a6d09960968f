#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tarv::testing {

// One application for every Qt test of the executable, on the offscreen platform.
inline void ensureApplication()
{
    if (qApp)
        return;
    static int argc = 1;
    static char name[] = "highscore_dialog_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Acts on modal windows as they come up, one step per window, in order: each
// step gets the window that is modal at that moment. Arm it, then start the
// modal code. A window still open after ten seconds is closed and the test fails.
class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        timer_.start();
    }

    bool finished() const { return next_ == steps_.size(); }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > 10000) {
            ADD_FAILURE() << "a modal window was left open";
            timer_.stop();
            while (QWidget* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        if (!modal || modal == lastHandled_ || !modal->isVisible())
            return;
        if (finished()) {
            ADD_FAILURE() << "an unexpected modal window: " << modal->windowTitle().toStdString();
            modal->close();
            return;
        }
        lastHandled_ = modal;
        steps_[next_++](modal);
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> lastHandled_; // a window destroyed since then is null again
    QTimer timer_;
    QElapsedTimer clock_;
};

// Centred within the width of the window frame, which is unknown at the first showing.
inline ::testing::AssertionResult centredOnScreen(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QPoint offset = frame.center() - w->screen()->geometry().center();
    const int slack = frame.width() - w->width() + frame.height() - w->height() + 1;
    if (offset.manhattanLength() <= slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "off the screen's centre by " << offset.x() << "," << offset.y();
}

// Answers a message box by the text of one of its buttons; what it showed is kept.
struct BoxSeen {
    QString caption;
    QString text;
};

inline ModalScript::Step answerBox(const QString& button, std::vector<BoxSeen>* seen)
{
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "expected a message box, got " << w->windowTitle().toStdString();
        seen->push_back({box->windowTitle(), box->text()});
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << button.toStdString();
        box->close();
    };
}

} // namespace tarv::testing
