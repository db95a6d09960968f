/*
 * Turns text into filled outlines with fonts read from files. loadFaces has to succeed first: it
 * fills a cache indexed by Face, from which textPath takes its font before laying the glyph
 * outlines side by side. fitText then scales and moves a finished outline into a box.
 */
#include "text.h"

#include <QRawFont>
#include <QTransform>
#include <array>
#include <cstdio>

namespace {

std::array<QRawFont, 4>& faces()
{
    static std::array<QRawFont, 4> loaded;
    return loaded;
}

const char* fileOf(Face face)
{
    switch (face) {
    case Face::Serif:
        return TARV_FONT_SERIF;
    case Face::SansBold:
        return TARV_FONT_SANS_BOLD;
    case Face::SansBoldItalic:
        return TARV_FONT_SANS_BOLD_ITALIC;
    case Face::Typewriter:
        return TARV_FONT_TYPEWRITER;
    }
    return "";
}

} // namespace

bool loadFaces()
{
    for (Face face : {Face::Serif, Face::SansBold, Face::SansBoldItalic, Face::Typewriter}) {
        // The 100 pixels are only a starting size, since textPath sets its own on each call.
        QRawFont font(QString::fromUtf8(fileOf(face)), 100.0, QFont::PreferNoHinting);
        if (!font.isValid()) {
            std::fprintf(stderr, "cannot load font %s\n", fileOf(face));
            return false;
        }
        faces()[std::size_t(face)] = font;
    }
    return true;
}

QPainterPath textPath(Face face, qreal pixelSize, const QString& text, qreal letterSpacing)
{
    // Works on a copy, so the new pixel size leaves the cached face alone.
    QRawFont font = faces()[std::size_t(face)];
    font.setPixelSize(pixelSize);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    // Neighbouring glyphs may overlap (italics, tight spacing): fill their union.
    path.setFillRule(Qt::WindingFill);
    QPointF pen(0.0, 0.0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i] + QPointF(letterSpacing, 0.0);
    }
    return path;
}

QPainterPath fitText(const QPainterPath& path, const QRectF& box, bool keepAspect)
{
    const QRectF r = path.boundingRect();
    qreal sx = box.width() / r.width(), sy = box.height() / r.height();
    if (keepAspect)
        sx = sy = std::min(sx, sy);
    // The last call acts on the points first: centre to origin, scale, then out to the box's
    // centre. A 200 by 50 outline in a 100 by 100 box gets min(0.5, 2) = 0.5 and becomes 100 by
    // 25.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}
