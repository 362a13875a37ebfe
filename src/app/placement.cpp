// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include "design_scale.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX // std::min and std::max, not the macros
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace gradung {

namespace {

// Design pixels a cascaded window steps down and to the right: about a caption bar's height.
constexpr int kCascadeStep = 30;
constexpr int kInstancePlaces = 10;

} // namespace

QPoint PlaceWithin(const QRect& available, const QPoint& designed, const QSize& frame) {
    // Along each side: back from the far edge where the window would cross it, then onto the near
    // edge where it is still outside, which wins where the window is larger than the area.
    const auto along = [](int place, int length, int start, int extent) {
        return std::max(std::min(place, start + extent - length), start);
    };
    return QPoint(along(designed.x(), frame.width(), available.x(), available.width()),
                  along(designed.y(), frame.height(), available.y(), available.height()));
}

namespace {

// The layout places the window on the screen itself ("left", "top"), not centred.
QPoint DesignedPlace(const QWidget* window, int cascade) {
    const QVariant left = window->property("left");
    const QVariant top = window->property("top");
    const int step = kCascadeStep * cascade;
    if (!left.isValid() || !top.isValid())
        return window->pos();
    return QPoint(ScaleFromDesign(left.toInt() + step), ScaleFromDesign(top.toInt() + step));
}

// The frame as far as the platform knows it: Windows once the native window exists, X11 only
// once the window manager has framed the shown window.
QMargins FrameMargins(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

QRect AvailableArea(const QWidget* window, const QPoint& place) {
    const QScreen* screen = QGuiApplication::screenAt(place);
    return (screen ? screen : window->screen())->availableGeometry();
}

// X11 places the window itself where it was told, without the frame it does not know yet. Once
// the shown window is framed, a frame that crosses an edge is moved back onto the screen, by as
// little as it takes; a window that is on screen stays where it is.
class KeepFrameOnScreen : public QObject {
public:
    explicit KeepFrameOnScreen(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kName);
        window->windowHandle()->installEventFilter(this);
    }

    static constexpr const char* kName = "keepFrameOnScreen";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !window_->isVisible())
            return false;
        watched->removeEventFilter(this);
        deleteLater();
        const QRect frame = window_->geometry().marginsAdded(FrameMargins(window_));
        const QPoint place =
            PlaceWithin(AvailableArea(window_, frame.topLeft()), frame.topLeft(), frame.size());
        if (place != frame.topLeft())
            window_->move(place);
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void PlaceOnScreen(QWidget* window, int cascade) {
    window->winId(); // the native window, which knows its frame where the platform can tell early
    const QPoint designed = DesignedPlace(window, cascade);
    const QSize frame = window->size().grownBy(FrameMargins(window));
    // Qt places a window by the top left corner of its frame, as far as it knows the frame.
    window->move(PlaceWithin(AvailableArea(window, designed), designed, frame));

    delete window->findChild<QObject*>(QString::fromLatin1(KeepFrameOnScreen::kName),
                                       Qt::FindDirectChildrenOnly);
    new KeepFrameOnScreen(window);
}

namespace {

// A lock on file that the system holds until it is dropped or the process ends, however it ends,
// so that a killed instance leaves no place taken; kNoLock where another process holds it.
// Nothing is written into the file, so taking the lock never waits for the disk.
#ifdef Q_OS_WIN
const TInstancePlace::TLock kNoLock = nullptr;

// Opened without sharing, the file is its own lock; it goes with its last handle.
TInstancePlace::TLock TakeLock(const QString& file) {
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(file).utf16()),
                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    return handle == INVALID_HANDLE_VALUE ? kNoLock : handle;
}

void DropLock(TInstancePlace::TLock lock) {
    CloseHandle(lock);
}
#else
const TInstancePlace::TLock kNoLock = -1;

TInstancePlace::TLock TakeLock(const QString& file) {
    const int fd = open(QFile::encodeName(file).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return kNoLock;
    }
    return fd; // kNoLock too where the file cannot be opened
}

// The file stays: removed, it could be opened by one process before and created anew by another
// after, and each would hold a lock on a file of that name.
void DropLock(TInstancePlace::TLock lock) {
    close(lock);
}
#endif

} // namespace

TInstancePlace::TInstancePlace(const QString& folder) : lock_(kNoLock) {
    if (folder.isEmpty())
        return; // never beside the word list in the current folder
    for (int place = 0; place < kInstancePlaces; ++place) {
        lock_ = TakeLock(QDir(folder).filePath(QStringLiteral("gradung-%1.lock").arg(place)));
        if (lock_ != kNoLock) {
            number_ = place;
            return;
        }
    }
}

TInstancePlace::~TInstancePlace() {
    if (lock_ != kNoLock)
        DropLock(lock_);
}

QString TInstancePlace::SessionFolder() {
#ifdef Q_OS_WIN
    return QDir::tempPath(); // the user's own
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

} // namespace gradung
