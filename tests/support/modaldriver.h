#pragma once

// Answers the modal windows that the code under test opens. exec() does not
// return to the test until its window closes, so a timer does the answering.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

#include "widgets/screencursor.h"

namespace tarv::test {

// Every modal window that shows while the driver lives is handled once per
// showing and recorded. It works in one of two ways:
//  - scripted, ModalDriver({step, ...}): each window goes to the next step, in
//    order. A window after the last step fails the test, and so does a window
//    still open ten seconds after the driver started; either is closed.
//  - standing, ModalDriver(): every message box is answered by `answers` (the
//    button to press, by the box's text) or else by `defaultButton`, and
//    rejected when it has no such button; other windows go to the first rule
//    given with on() that takes them. A window nothing takes fails the test
//    and is closed.
class ModalDriver : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    // Handles the window and returns true, or leaves it and returns false.
    using Rule = std::function<bool(QWidget*)>;

    struct Seen {
        QString kind; // "box" for a message box, else the rule's name ("window" in a script)
        QString caption;
        QString text; // a box's text
        QStringList buttons; // a box's buttons
        int cursor = 0; // the screen cursor while the window was open
        QString probe; // what `probe` returned while the window was open
        QMessageBox::Icon icon = QMessageBox::NoIcon; // a box's icon
    };

    ModalDriver() : scripted_(false) { start(); }
    explicit ModalDriver(std::vector<Step> steps) : steps_(std::move(steps)), scripted_(true) { start(); }

    std::map<QString, QString> answers;
    QString defaultButton = QStringLiteral("OK");
    std::function<QString()> probe = [] { return QString(); };
    void on(QString kind, Rule rule) { rules_.emplace_back(std::move(kind), std::move(rule)); }

    // Every step of a script has run.
    bool finished() const { return next_ == steps_.size(); }

    const std::vector<Seen>& seen() const { return seen_; }
    std::vector<Seen> boxes() const
    {
        std::vector<Seen> out;
        std::copy_if(seen_.begin(), seen_.end(), std::back_inserter(out), [](const Seen& s) { return s.kind == box; });
        return out;
    }
    int count(const QString& kind) const
    {
        return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.kind == kind; }));
    }
    // A box's text, or the kind of any other window, in order.
    QStringList texts() const
    {
        QStringList out;
        for (const Seen& s : seen_)
            out << (s.kind == box ? s.text : s.kind);
        return out;
    }
    void clear() { seen_.clear(); }

    static QAbstractButton* buttonWithText(QMessageBox* box, const QString& text)
    {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private:
    static inline const QString box = QStringLiteral("box");

    void start()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        timer_.start(5);
    }

    void tick()
    {
        if (scripted_ && clock_.elapsed() > 10000 && QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal window was left open";
            timer_.stop();
            while (QWidget* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_ || !modal->isVisible())
            return;
        // Handled once on top for a whole tick: a window that opens a box as
        // it shows hands over to it first, whether the event loop delivers
        // the box's event or this timer's first (under Wine it took either).
        if (modal != candidate_) {
            candidate_ = modal;
            return;
        }
        candidate_ = nullptr;
        handled_ = modal;
        modal->installEventFilter(this);
        if (scripted_)
            runStep(modal);
        else
            answer(modal);
    }

    // Hidden, the window is done with: shown again, it is handled again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == handled_ && event->type() == QEvent::Hide)
            handled_ = nullptr;
        return false;
    }

    Seen record(QWidget* modal, QString kind)
    {
        Seen s{std::move(kind), modal->windowTitle(), {}, {}, ScreenCursor::current(), probe()};
        if (auto* b = qobject_cast<QMessageBox*>(modal)) {
            s.kind = box;
            s.text = b->text();
            s.icon = b->icon();
            for (QAbstractButton* button : b->buttons())
                s.buttons << button->text();
        }
        return s;
    }

    void runStep(QWidget* modal)
    {
        if (finished()) {
            unexpected(modal);
            return;
        }
        seen_.push_back(record(modal, QStringLiteral("window")));
        steps_[next_++](modal);
    }

    void answer(QWidget* modal)
    {
        if (auto* b = qobject_cast<QMessageBox*>(modal)) {
            seen_.push_back(record(modal, box));
            const auto it = answers.find(b->text());
            if (QAbstractButton* chosen = buttonWithText(b, it == answers.end() ? defaultButton : it->second))
                chosen->click();
            else
                b->reject();
            return;
        }
        for (const auto& [kind, rule] : rules_) {
            seen_.push_back(record(modal, kind));
            if (rule(modal))
                return;
            seen_.pop_back();
        }
        unexpected(modal);
    }

    void unexpected(QWidget* modal)
    {
        ADD_FAILURE() << "an unexpected modal window: " << modal->windowTitle().toStdString();
        modal->close();
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    const bool scripted_;
    std::vector<std::pair<QString, Rule>> rules_;
    std::vector<Seen> seen_;
    QPointer<QWidget> handled_; // null again once destroyed
    QPointer<QWidget> candidate_; // on top since the last tick
    QTimer timer_;
    QElapsedTimer clock_;
};

// A scripted step for a message box: presses the button with this text.
inline ModalDriver::Step answerBox(const QString& button)
{
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "expected a message box, got " << w->windowTitle().toStdString();
        if (QAbstractButton* b = ModalDriver::buttonWithText(box, button)) {
            b->click();
            return;
        }
        ADD_FAILURE() << "no button " << button.toStdString();
        box->close();
    };
}

} // namespace tarv::test
