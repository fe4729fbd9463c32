#pragma once
// The single events a soak sends to the table: the random run's gestures and the
// probe's are made of them, and both go through the real dispatch.
#include <QPoint>
#include <QString>

namespace soak {

struct TSoakGame;

enum class Kind { Press, Move, Release, DoubleClick, Button };

struct Event {
    Kind kind = Kind::Move;
    Qt::MouseButton button = Qt::LeftButton;
    QPoint at;
    int buttonIndex = 0;
};

QString Describe(const Event& e);

// Sends a mouse event to the table image (or the game's other picture); an action
// button event sends nothing.
void SendMouse(const Event& e, const TSoakGame& game);

} // namespace soak
