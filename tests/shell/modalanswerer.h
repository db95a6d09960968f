/*
 * Lets a test call code that blocks in a message box. A timer fires every 5 ms, also inside the
 * box's own event loop, and looks for the active modal widget. The object must therefore exist
 * before the box opens.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

// Answers every message box that opens while it lives, by the text of a button,
// and remembers what each box said.
class ModalAnswerer {
public:
    struct Box {
        QString caption;
        QString text;
        QStringList buttons;
    };

    explicit ModalAnswerer(QString answer = QStringLiteral("OK")) : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }

    const std::vector<Box>& boxes() const { return boxes_; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        Box seen{box->windowTitle(), box->text(), {}};
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons << b->text();
            // The text is compared as the button holds it, with its "&": "Ja" does not match
            // "&Ja", and the box is then rejected.
            if (b->text() == answer_)
                answer = b;
        }
        // Recorded before the click, which may close the box.
        boxes_.push_back(seen);
        if (answer)
            answer->click();
        else
            box->reject();
    }

    QString answer_;
    QTimer timer_;
    std::vector<Box> boxes_;
};
