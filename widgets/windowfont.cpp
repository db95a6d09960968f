/*
 * Builds a font from families tried in order, sized in pixels so that screen DPI does not scale
 * it.
 */
#include "widgets/windowfont.h"

#include <QStringList>

namespace tarv {

QFont windowFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace tarv
