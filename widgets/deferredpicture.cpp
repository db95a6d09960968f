/*
 * Sizes the label at construction and loads its pixels when it is shown.
 */
#include "widgets/deferredpicture.h"

#include "widgets/pictures.h"

namespace tarv {

DeferredPicture::DeferredPicture(const QString& picture, QWidget* parent) : QLabel(parent), picture_(picture)
{
    resize(pictureSize(picture));
}

void DeferredPicture::showEvent(QShowEvent* event)
{
    // A failed load leaves the pixmap null, so the next show tries again.
    if (pixmap().isNull())
        setPixmap(loadPicture(picture_, devicePixelRatioF()));
    QLabel::showEvent(event);
}

} // namespace tarv
