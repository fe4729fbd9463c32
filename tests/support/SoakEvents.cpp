/*
 * Turns a soak event into a log line and into a Qt mouse event delivered to the table picture.
 * Describe and SendMouse both read the same Event fields. SendMouse sends an event to ImageStol,
 * or to the game's other picture when the point lies at or past otherImageX; an action button
 * event sends nothing.
 */
#include "support/SoakEvents.h"

#include "support/SoakDriver.h"

#include "foundation/TableSurface.h"
#include "platform/PictureControl.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace soak {

QString Describe(const Event& e)
{
    // Any button other than left or right reads as "middle", including the NoButton a move
    // carries, but the move text never uses it.
    const char* b = e.button == Qt::LeftButton ? "left" : e.button == Qt::RightButton ? "right" : "middle";
    switch (e.kind) {
    case Kind::Press:
        return QStringLiteral("press %1 at (%2,%3)").arg(QLatin1String(b)).arg(e.at.x()).arg(e.at.y());
    case Kind::Move:
        return QStringLiteral("move to (%1,%2)").arg(e.at.x()).arg(e.at.y());
    case Kind::Release:
        return QStringLiteral("release %1 at (%2,%3)").arg(QLatin1String(b)).arg(e.at.x()).arg(e.at.y());
    case Kind::DoubleClick:
        return QStringLiteral("double click %1 at (%2,%3)").arg(QLatin1String(b)).arg(e.at.x()).arg(e.at.y());
    case Kind::Button:
        return QStringLiteral("action button %1").arg(e.buttonIndex);
    }
    return {};
}

void SendMouse(const Event& e, const TSoakGame& game)
{
    QWidget* table = Form1->ImageStol;
    QPointF local(e.at);
    // Points at or right of otherImageX go to the other picture, shifted into its own coordinates:
    // with otherImageX 400, a point at (450, 80) arrives as (50, 80). An otherImageX of zero or
    // less, or no getter, keeps every event on ImageStol.
    if (game.otherImageX > 0 && e.at.x() >= game.otherImageX && game.otherImage) {
        table = game.otherImage();
        local.rx() -= game.otherImageX;
    }
    // The global position is taken from the chosen widget after the shift, so local and global
    // name the same screen point.
    const QPointF global = table->mapToGlobal(local);
    switch (e.kind) {
    case Kind::Press: {
        // A press reports its button both as the cause and as held.
        QMouseEvent ev(QEvent::MouseButtonPress, local, global, e.button, e.button, Qt::NoModifier);
        // sendEvent delivers at once, so the widget's handlers have run before this returns.
        QCoreApplication::sendEvent(table, &ev);
        break;
    }
    case Kind::DoubleClick: {
        QMouseEvent ev(QEvent::MouseButtonDblClick, local, global, e.button, e.button, Qt::NoModifier);
        QCoreApplication::sendEvent(table, &ev);
        break;
    }
    case Kind::Release: {
        // A release reports its button as the cause but nothing held, as once the button is up.
        QMouseEvent ev(QEvent::MouseButtonRelease, local, global, e.button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table, &ev);
        break;
    }
    case Kind::Move: {
        // Moves report no button, either as cause or as held, even between a press and its
        // release.
        QMouseEvent ev(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table, &ev);
        break;
    }
    case Kind::Button:
        break;
    }
}

} // namespace soak
