#include "ui/boardfocus.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "widgets/picturebox.h"

namespace tarv {
namespace {

// The frame's lines fill this margin exactly: black on pixel 0, white on 1 and 2, black on 3. A 40
// pixel wide element gets a 48 pixel wide frame and stays uncovered.
constexpr int FrameMargin = 4;

// Two lines, light over dark, so the frame shows on the wood as on the gold.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("FocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(rect().adjusted(2, 2, -2, -2));
    }
};

} // namespace

BoardFocus::BoardFocus(QWidget* board, std::vector<PictureBox*> elements, QWidget* button)
    : QObject(board), board_(board), frame_(new FocusFrame(board)), elements_(std::move(elements)), button_(button)
{
    // Mouse presses reach the widget under the pointer, not the board.
    for (QWidget* w : board_->findChildren<QWidget*>())
        w->installEventFilter(this);
    board_->installEventFilter(this);
}

void BoardFocus::arrow(Heading heading)
{
    if (keysInUse_ && !onButton_) {
        std::vector<QPoint> centres;
        for (const PictureBox* e : elements_)
            centres.push_back(e->geometry().center());
        current_ = nextPlace(centres, current_, heading);
    }
    keysInUse_ = true;
    onButton_ = false;
    place();
}

PictureBox* BoardFocus::focused() const
{
    return keysInUse_ && !onButton_ ? elements_[static_cast<std::size_t>(current_)] : nullptr;
}

void BoardFocus::buttonShown()
{
    onButton_ = true;
    place();
}

void BoardFocus::buttonHidden()
{
    if (!onButton_)
        return;
    onButton_ = false;
    if (keysInUse_)
        place();
}

bool BoardFocus::tab()
{
    if (!button_->isVisibleTo(board_))
        return false;
    // The first Tab finds the button, wherever the keyboard was.
    onButton_ = !keysInUse_ || !onButton_;
    keysInUse_ = true;
    place();
    return true;
}

// The framed widget takes the keyboard focus, so screen readers follow the frame.
void BoardFocus::place()
{
    QWidget* target = onButton_ ? button_ : elements_[static_cast<std::size_t>(current_)];
    frame_->setGeometry(target->geometry().adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    frame_->raise();
    frame_->setVisible(keysInUse_);
    target->setFocus(Qt::OtherFocusReason);
}

// The button keeps the keyboard: a screen reader still has it in hand.
void BoardFocus::hide()
{
    if (!keysInUse_)
        return;
    keysInUse_ = false;
    frame_->hide();
    if (PictureBox* element = elements_[static_cast<std::size_t>(current_)]; !onButton_ && element->hasFocus())
        element->clearFocus();
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        hide();
    return QObject::eventFilter(watched, event);
}

} // namespace tarv
