#pragma once

#include <QPointer>
#include <QWidget>

#include "highscore/namedialogs.h"

namespace tarv {

// The name dialogs of a highscore entry on screen: the input dialog
// "Highscoreeintrag", centred on the screen, and the box "Bestätigen".
class NameEntryDialogs final : public NameDialogs {
public:
    explicit NameEntryDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::string> askName(const std::string& proposal) override;
    bool confirm(const std::string& text) override;
    bool quitting() const override { return quitting_; }

private:
    QPointer<QWidget> parent_;
    bool quitting_ = false;
};

} // namespace tarv
