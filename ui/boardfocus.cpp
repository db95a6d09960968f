/*
 * Draws a frame round one board element and moves it with the arrow keys. The constructor puts
 * event filters on the board and on every widget already beneath it. An arrow key first brings the
 * frame up at the remembered element, and later ones move it through nextPlace. A mouse press
 * hides it but keeps the place for the next arrow.
 */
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

BoardFocus::BoardFocus(QWidget* board, std::vector<PictureBox*> elements)
    : QObject(board), board_(board), frame_(new FocusFrame(board)), elements_(std::move(elements))
{
    // Mouse presses reach the widget under the pointer, not the board.
    for (QWidget* w : board_->findChildren<QWidget*>())
        w->installEventFilter(this);
    board_->installEventFilter(this);
}

void BoardFocus::arrow(Heading heading)
{
    // isVisibleTo ignores whether the window itself is showing, so the answer depends on the
    // frame's own state alone.
    if (frame_->isVisibleTo(board_)) {
        std::vector<QPoint> centres;
        for (const PictureBox* e : elements_)
            centres.push_back(e->geometry().center());
        current_ = nextPlace(centres, current_, heading);
    }
    show();
}

PictureBox* BoardFocus::focused() const
{
    return frame_->isVisibleTo(board_) ? elements_[static_cast<std::size_t>(current_)] : nullptr;
}

void BoardFocus::show()
{
    PictureBox* element = elements_[static_cast<std::size_t>(current_)];
    frame_->setGeometry(element->geometry().adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    frame_->raise();
    frame_->show();
    // The element takes the keyboard focus, so screen readers follow the frame.
    element->setFocus(Qt::OtherFocusReason);
}

void BoardFocus::hide()
{
    if (!frame_->isVisibleTo(board_))
        return;
    frame_->hide();
    // Focus that has meanwhile moved to another widget is left alone.
    if (PictureBox* element = elements_[static_cast<std::size_t>(current_)]; element->hasFocus())
        element->clearFocus();
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        hide();
    return QObject::eventFilter(watched, event);
}

} // namespace tarv
