// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the window: at the place its layout gives, within the screen's available area, with the
// frame kept on the screen where the window system frames it only once it is shown (X11); and the
// instance place, which moves a further running instance a cascade step on from the first.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace gradung {

// Where a window of the given frame size goes within the available area of a screen: at designed
// where it fits there, else moved just far enough to lie within the area; along a side where it
// is larger than the area, its frame starts at the area's edge, so that its caption bar and its
// top left corner can be reached.
QPoint PlaceWithin(const QRect& available, const QPoint& designed, const QSize& frame);

// Places a window at the place its layout gives ("left", "top", in design pixels), moved by
// cascade steps down and to the right, within the available area of the screen there. The frame
// counts as far as the platform knows it; where it learns it only once the window is shown (X11),
// a frame that then crosses an edge is moved back onto the screen.
void PlaceOnScreen(QWidget* window, int cascade = 0);

// The lowest place among the running instances of the program whose lock files lie in folder,
// held while the object lives and given up when its process ends, however it ends. A second
// instance takes place 1 and opens a cascade step beside the first instead of exactly on top of
// it; with every place taken, place 0.
class TInstancePlace {
public:
    explicit TInstancePlace(const QString& folder);
    ~TInstancePlace();
    TInstancePlace(const TInstancePlace&) = delete;
    TInstancePlace& operator=(const TInstancePlace&) = delete;

    int Number() const { return number_; }

    // The folder for the lock files of this user's session.
    static QString SessionFolder();

    // The system's handle of a lock file: a HANDLE on Windows, a file descriptor elsewhere.
#ifdef Q_OS_WIN
    using TLock = void*;
#else
    using TLock = int;
#endif

private:
    TLock lock_;
    int number_ = 0;
};

} // namespace gradung
