#pragma once

#include <QPainterPath>
#include <QString>

// The font files the pictures are lettered with. They are read straight from
// their files, never picked by the font configuration, so the lettering is
// the same wherever the generator runs.
enum class Face { Serif, SansBold, SansBoldItalic, Typewriter };

// Loads every face; false (with a message on stderr) when a file is missing.
bool loadFaces();

// The outline of a line of text, baseline starting at the origin.
QPainterPath textPath(Face face, qreal pixelSize, const QString& text, qreal letterSpacing = 0.0);
// The same, scaled and moved so that its outline fills `box` (keeping the
// aspect ratio when `keepAspect`, then centred).
QPainterPath fitText(const QPainterPath& path, const QRectF& box, bool keepAspect = true);
