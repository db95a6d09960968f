/*
 * Answers screen readers from dynamic properties kept on the widgets themselves. The two setters
 * store a value or a picked-up flag and then announce the change, while the interface that the
 * factory builds for a picture or panel reads the properties back at each query.
 */
#include "ui/boardaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "widgets/bevelpanel.h"
#include "widgets/picturebox.h"

namespace tarv {
namespace {

// A property never set reads as an empty string or as false.
constexpr const char* ValueProperty = "tarvAccessibleValue";
constexpr const char* PickedUpProperty = "tarvAccessiblePickedUp";

class BoardElementInterface : public QAccessibleWidget {
public:
    BoardElementInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        // Screen readers on the Linux desktop pass on the description but not
        // a text value, so an element without a description of its own
        // describes itself by its value.
        const QString value = widget()->property(ValueProperty).toString();
        if (t == QAccessible::Value)
            return value;
        // A picked-up cell with the value "rot" gives "rot, aufgenommen"; the value query above
        // still gives plain "rot".
        if (t == QAccessible::Description && own.isEmpty())
            return widget()->property(PickedUpProperty).toBool() ? value + QStringLiteral(", aufgenommen") : value;
        return own;
    }
};

// Pictures with a number are the cells and rotors, which the player presses.
QAccessibleInterface* boardElementFactory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    // Qt passes the class name with its namespace, and the cast relies on this match. The role is
    // fixed here, so the tag must be set before the interface is first requested.
    if (className == QLatin1String("tarv::PictureBox"))
        return new BoardElementInterface(
            w, static_cast<PictureBox*>(w)->tag() > 0 ? QAccessible::Button : QAccessible::Graphic);
    if (className == QLatin1String("tarv::BevelPanel"))
        return new BoardElementInterface(w, QAccessible::StaticText);
    // Null lets Qt go on to other factories and base classes.
    return nullptr;
}

} // namespace

void installBoardAccessibility()
{
    // The static initialiser runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(boardElementFactory);
        return true;
    }();
    (void)installed;
}

void setAccessibleValue(QWidget* w, const QString& value)
{
    if (w->property(ValueProperty).toString() == value)
        return;
    w->setProperty(ValueProperty, value);
    // Stored first, because a listener may query the value while handling the event.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(w, value);
        QAccessible::updateAccessibility(&event);
    }
}

void setAccessiblePickedUp(QWidget* cell, bool pickedUp)
{
    if (cell->property(PickedUpProperty).toBool() == pickedUp)
        return;
    cell->setProperty(PickedUpProperty, pickedUp);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(cell, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tarv
