// The least a Qt 6 program needs to look like Tarv's main window: a menu bar,
// a 640 by 480 picture, three counters and a 100 by 100 picture that is
// swapped at a given frame rate. Nothing else: it is the yardstick.
//
//   tarv_baseline [--frame-ms N]     (no swapping without it)
#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <array>

namespace {

// Needs a live QApplication, as framePicture does, because both create pixmaps. The gradient
// covers the whole pixmap, whose contents start out undefined.
QPixmap boardPicture()
{
    QPixmap picture(640, 480);
    QPainter painter(&picture);
    QLinearGradient ground(0, 0, 0, 480);
    ground.setColorAt(0, QColor(40, 60, 110));
    ground.setColorAt(1, QColor(10, 15, 40));
    painter.fillRect(picture.rect(), ground);
    painter.setBrush(QColor(200, 180, 120));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({{320, 40}, {540, 240}, {320, 440}, {100, 240}}));
    return picture;
}

QPixmap framePicture(const QColor& color)
{
    QPixmap frame(100, 100);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.setBrush(color);
    painter.drawEllipse(10, 10, 80, 80);
    return frame;
}

// The parent owns the label. Its filled background keeps the board picture from showing through
// behind the digit.
void counter(QWidget* parent, int x)
{
    auto* label = new QLabel("0", parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(x, 440, 60, 25);
    label->setAutoFillBackground(true);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int frameMs = 0;
    const QStringList args = app.arguments();
    // Index 0 is the program name and -1 means not found, so neither counts, nor does a flag with
    // no value after it. Text that is not a number gives 0, which leaves the timer off.
    if (const auto i = args.indexOf("--frame-ms"); i > 0 && i + 1 < args.size())
        frameMs = args[i + 1].toInt();

    QMainWindow window;
    window.setWindowTitle("Tarv Baseline");
    QMenu* game = window.menuBar()->addMenu("&Spiel");
    game->addAction("&Neu");
    game->addSeparator();
    game->addAction("&Beenden", &app, &QApplication::quit);
    window.menuBar()->addMenu("&Hilfe")->addAction("&Programminfo");

    auto* board = new QLabel;
    board->setFixedSize(640, 480);
    board->setPixmap(boardPicture());
    window.setCentralWidget(board);
    for (int x : {420, 490, 560})
        counter(board, x);

    auto* clip = new QLabel(board);
    clip->setGeometry(5, 5, 100, 100);
    // Both frames are drawn before the timer starts, so a tick only swaps pixmaps.
    const std::array frames{framePicture(Qt::red), framePicture(Qt::green)};
    clip->setPixmap(frames[0]);
    QTimer timer;
    std::size_t frame = 0;
    // Frame 0 is already showing, so the counter is raised first: the ticks show 1, 0, 1. The
    // captured locals outlive exec(), which runs the ticks.
    QObject::connect(&timer, &QTimer::timeout, [&] { clip->setPixmap(frames[++frame % frames.size()]); });
    if (frameMs > 0) {
        // Qt's default coarse timer may stray from the interval by 5 percent.
        timer.setTimerType(Qt::PreciseTimer);
        timer.start(frameMs);
    }

    window.show();
    return app.exec();
}
