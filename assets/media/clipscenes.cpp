#include "assets/media/clipscenes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/media/aviwriter.h"
#include "assets/media/gempainter.h"

namespace tarv::media {
namespace {

constexpr double Pi = std::numbers::pi;
const QPointF Centre(ClipSide / 2.0, ClipSide / 2.0);

double easeInOut(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(Pi * x);
}

// The clip's time split into four equal moves: which move, and how far it has
// got (the move takes the first two thirds of its share, then a pause).
struct Step {
    int index;
    double progress;
};

Step stepAt(int frame)
{
    const int framesPerStep = ClipFrames / 4;
    const double within = double(frame % framesPerStep) / framesPerStep;
    return {frame / framesPerStep, easeInOut(within * 1.5)};
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

// Faint guide lines of the diamond board's diagonals.
void drawDiagonalGrid(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int k = -2; k <= 2; ++k) {
        const double o = Centre.x() + k * 28;
        p.drawLine(QPointF(o - 100, -100 + Centre.y()), QPointF(o + 100, 100 + Centre.y()));
        p.drawLine(QPointF(o + 100, -100 + Centre.y()), QPointF(o - 100, 100 + Centre.y()));
    }
    p.restore();
}

// Swap phase: four pieces in a diamond; pairs trade places along one
// diagonal, then along the other. Four such swaps bring everyone home.
void drawXY(QPainter& p, int frame)
{
    drawDiagonalGrid(p);
    const double r = 24;
    // North, east, south, west.
    const std::array<QPointF, 4> spot = {Centre + QPointF(0, -r), Centre + QPointF(r, 0),
                                         Centre + QPointF(0, r), Centre + QPointF(-r, 0)};
    const std::array<QColor, 4> colours = {colour::Red, colour::Blue, colour::Yellow, colour::Green};
    // a: north-east and south-west trade ("\"), b: north-west and east-south ("/").
    const std::array<int, 4> swapA = {1, 0, 3, 2};
    const std::array<int, 4> swapB = {3, 2, 1, 0};

    const Step step = stepAt(frame);
    std::array<int, 4> at = {0, 1, 2, 3}; // spot of each piece
    for (int s = 0; s < step.index; ++s)
        for (int& a : at)
            a = (s % 2 == 0 ? swapA : swapB)[a];
    const std::array<int, 4>& moving = step.index % 2 == 0 ? swapA : swapB;

    // Of each pair one piece is lifted over the other, bowing outwards, while
    // its partner slips beneath, bowing inwards; the two pairs never touch.
    struct Drawn {
        QPointF pos;
        double size;
        int piece;
        bool lifted;
    };
    std::array<Drawn, 4> drawn;
    const double arc = std::sin(Pi * step.progress);
    for (int piece = 0; piece < 4; ++piece) {
        const QPointF from = spot[at[piece]];
        const QPointF to = spot[moving[at[piece]]];
        const QPointF along = to - from;
        QPointF outward(-along.y(), along.x());
        if (QPointF::dotProduct(outward, (from + to) / 2 - Centre) < 0)
            outward = -outward;
        const bool lifted = at[piece] < moving[at[piece]];
        const QPointF pos = lerp(from, to, step.progress) + outward * (lifted ? 0.22 : -0.08) * arc;
        drawn[piece] = {pos, 25 * (1 + (lifted ? 0.16 : -0.1) * arc), piece, lifted};
    }
    std::stable_partition(drawn.begin(), drawn.end(), [](const Drawn& d) { return !d.lifted; });
    for (const Drawn& d : drawn)
        drawGem(p, d.pos, d.size, colours[d.piece]);
}

// A ring with arrowheads, turning clockwise round the centre.
void drawTurnRing(QPainter& p, double radius, double angle)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(Centre);
    p.rotate(angle);
    const QColor ring(255, 255, 255, 70);
    p.setPen(QPen(ring, 2.5, Qt::SolidLine, Qt::RoundCap));
    const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
    for (int k = 0; k < 2; ++k) {
        p.drawArc(box, (100 + 180 * k) * 16, 140 * 16);
        // Arrowhead at the clockwise end of the arc.
        const double end = (100 - 0 + 180 * k) * Pi / 180;
        const QPointF tip(radius * std::cos(end), -radius * std::sin(end));
        const QPointF tangent(std::sin(end), std::cos(end)); // clockwise direction
        const QPointF normal(std::cos(end), -std::sin(end));
        QPainterPath head;
        head.moveTo(tip + tangent * 6);
        head.lineTo(tip + normal * 4);
        head.lineTo(tip - normal * 4);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawPath(head);
        p.setPen(QPen(ring, 2.5, Qt::SolidLine, Qt::RoundCap));
    }
    p.restore();
}

// Rotation phase: four pieces round a rotor turn a quarter at a time.
void drawZ(QPainter& p, int frame)
{
    const Step step = stepAt(frame);
    const double angle = 90 * (step.index + step.progress);
    drawTurnRing(p, 42, angle);
    const std::array<QColor, 4> colours = {colour::Orange, colour::Aqua, colour::Purple, colour::Red};
    const double r = 21;
    for (int piece = 0; piece < 4; ++piece) {
        const double a = (angle + 90 * piece - 90) * Pi / 180;
        const QPointF pos = Centre + QPointF(r * std::cos(a), r * std::sin(a));
        drawGem(p, pos, 28, colours[piece]);
    }
    // The rotor's hub.
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient hub(Centre - QPointF(1.5, 1.5), 6);
    hub.setColorAt(0, QColor(235, 235, 245));
    hub.setColorAt(1, QColor(90, 95, 115));
    p.setPen(Qt::NoPen);
    p.setBrush(hub);
    p.drawEllipse(Centre, 5, 5);
}

// A four-pointed star of light.
void drawSparkle(QPainter& p, QPointF at, double size, double strength)
{
    if (strength <= 0.02)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(at);
    QPainterPath star;
    const double w = size * 0.22;
    star.moveTo(0, -size);
    star.quadTo(0, 0, size, 0);
    star.quadTo(0, 0, 0, size);
    star.quadTo(0, 0, -size, 0);
    star.quadTo(0, 0, 0, -size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, int(255 * strength)));
    p.drawPath(star);
    p.drawEllipse(QPointF(), w, w);
    p.restore();
}

// Ready: four pieces set as one big diamond, breathing, a gleam passing over.
void drawBereit(QPainter& p, int frame)
{
    const double t = double(frame) / ClipFrames;
    const double breathe = 1 + 0.05 * std::sin(2 * Pi * t);
    const double r = 17 * breathe;
    const std::array<QPointF, 4> spot = {Centre + QPointF(0, -r), Centre + QPointF(r, 0),
                                         Centre + QPointF(0, r), Centre + QPointF(-r, 0)};
    const std::array<QColor, 4> colours = {colour::Blue, colour::Yellow, colour::Green, colour::Red};
    for (int i = 0; i < 4; ++i)
        drawGem(p, spot[i], 33 * breathe, colours[i]);

    // The gleam: a soft white band sweeping from upper left to lower right,
    // only over the pieces, out of sight at the loop's seam.
    QPainterPath stones;
    const double h = r + 33 * breathe / 2;
    stones.moveTo(Centre + QPointF(0, -h));
    stones.lineTo(Centre + QPointF(h, 0));
    stones.lineTo(Centre + QPointF(0, h));
    stones.lineTo(Centre + QPointF(-h, 0));
    stones.closeSubpath();
    const double sweep = -70 + 140 * t;
    QLinearGradient band(Centre + QPointF(sweep - 12, sweep - 12), Centre + QPointF(sweep + 12, sweep + 12));
    band.setColorAt(0, QColor(255, 255, 255, 0));
    band.setColorAt(0.5, QColor(255, 255, 255, 110));
    band.setColorAt(1, QColor(255, 255, 255, 0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(stones);
    p.fillRect(QRectF(0, 0, ClipSide, ClipSide), band);
    p.restore();

    drawSparkle(p, QPointF(82, 18), 7, std::pow(std::sin(Pi * t), 4));
    drawSparkle(p, QPointF(16, 80), 5, std::pow(std::sin(Pi * (t + 0.5)), 4));
}

// Solved: all seven colours in a ring, rippling outwards in turn, round a
// green tick, with sparkles coming and going.
void drawGeloest(QPainter& p, int frame)
{
    const double t = double(frame) / ClipFrames;
    const std::array<QColor, 7> colours = {colour::Red,  colour::Orange, colour::Yellow, colour::Green,
                                           colour::Aqua, colour::Blue,   colour::Purple};
    for (int i = 0; i < 7; ++i) {
        const double a = (-90 + 360.0 * i / 7) * Pi / 180;
        const double wave = std::sin(2 * Pi * (t - double(i) / 7));
        const double radius = 36 + 3 * wave;
        drawGem(p, Centre + QPointF(radius * std::cos(a), radius * std::sin(a)), 19 + 2 * wave, colours[i]);
    }

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(Centre + QPointF(-14, 1));
    tick.lineTo(Centre + QPointF(-4, 11));
    tick.lineTo(Centre + QPointF(15, -11));
    const double pulse = 1 + 0.06 * std::sin(2 * Pi * t);
    p.translate(Centre);
    p.scale(pulse, pulse);
    p.translate(-Centre);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x14, 0x4D, 0x1E), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(colour::Green.lighter(115), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(-1, -1.5);
    p.drawPath(tick);
    p.restore();

    const std::array<QPointF, 5> sparkles = {QPointF(14, 14), QPointF(88, 12), QPointF(90, 86),
                                             QPointF(10, 88), QPointF(50, 3)};
    for (int i = 0; i < 5; ++i) {
        const double s = std::sin(2 * Pi * (t + 0.37 * i));
        drawSparkle(p, sparkles[i], 6, std::max(0.0, s) * std::max(0.0, s));
    }
}

// Oops: a piece wobbles, tips over and drops out of sight; a new one falls in
// and bounces to rest where the first stood.
void drawHoppla(QPainter& p, int frame)
{
    const double t = double(frame) / ClipFrames;
    const QPointF rest = Centre + QPointF(0, 4);
    QPointF pos = rest;
    double angle = 0;
    double squash = 1;
    if (t < 0.3) {
        const double u = t / 0.3;
        angle = 14 * u * std::sin(2 * Pi * 2 * u);
    } else if (t < 0.5) {
        const double u = (t - 0.3) / 0.2;
        pos += QPointF(10 * u, 80 * u * u);
        angle = 70 * u;
    } else if (t < 0.8) {
        const double u = (t - 0.5) / 0.3;
        pos = QPointF(rest.x(), -20 + (rest.y() + 20) * u * u);
        squash = 1 + 0.12 * u;
    } else {
        const double u = (t - 0.8) / 0.2;
        pos -= QPointF(0, 10 * std::abs(std::sin(2 * Pi * u)) * (1 - u));
        squash = 1 - 0.12 * std::sin(Pi * u) * (1 - u);
    }

    // The ledge it stands on.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, rest.y() + 20), QPointF(72, rest.y() + 20));
    p.restore();
    drawGem(p, pos, 38, colour::Red, angle, squash);

    // Motion streaks while falling in.
    if (t >= 0.5 && t < 0.8) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.5, Qt::SolidLine, Qt::RoundCap));
        for (int dx : {-10, 0, 10})
            p.drawLine(QPointF(pos.x() + dx, pos.y() - 24), QPointF(pos.x() + dx, pos.y() - 36));
        p.restore();
    }
}

} // namespace

std::vector<ClipFile> clipFiles()
{
    return {
        {"XY_Achse.avi", Clip::XY}, {"Z_Achse.avi", Clip::Z},     {"Bereit.avi", Clip::Bereit},
        {"Geloest.avi", Clip::Geloest}, {"Hoppla.avi", Clip::Hoppla},
    };
}

QImage renderClipFrame(Clip clip, int frame)
{
    QImage image(ClipSide, ClipSide, QImage::Format_RGB32);
    QPainter p(&image);
    drawBackdrop(p, ClipSide);
    switch (clip) {
    case Clip::XY: drawXY(p, frame); break;
    case Clip::Z: drawZ(p, frame); break;
    case Clip::Bereit: drawBereit(p, frame); break;
    case Clip::Geloest: drawGeloest(p, frame); break;
    case Clip::Hoppla: drawHoppla(p, frame); break;
    }
    return image;
}

QByteArray clipAvi(Clip clip, int side, int frames)
{
    AviVideo video;
    video.width = side;
    video.height = side;
    video.microSecondsPerFrame = ClipMicroSecondsPerFrame;
    for (int i = 0; i < frames; ++i) {
        const QImage frame = renderClipFrame(clip, i);
        video.frames.push_back(dib24(side == ClipSide ? frame : frame.scaled(side, side)));
    }
    return aviFile(video);
}

} // namespace tarv::media
