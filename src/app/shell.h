// The application shell around the window: scaling from the design resolution, the standard
// error box for errors that escape a handler, and the two modal boxes the handlers use.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace gradung {

// The layout is drawn at 120 pixels per inch; Qt works in device-independent pixels of 96 per
// inch and maps those to the screen itself.
inline constexpr int kDesignDpi = 120;
inline constexpr int kLogicalDpi = 96;

// A design length in device-independent pixels, rounded half away from zero.
int ScaleFromDesign(int designPixels);

// Point size of a font whose height the layout gives in design pixels (negative: without internal
// leading), so -18 gives 10.8 pt.
double PointSizeFromDesign(int fontHeight);

// Scales a window built from its layout: its client size (properties "clientWidth" and
// "clientHeight" below the menu bar), the geometry of every control in its central widget, every
// font whose height a "fontHeight" property gives, and the column widths ("columnWidths") and row
// height of grids. PlaceOnScreen then places it.
void ScaleFromDesign(QWidget* window);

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

// The window's font height in its layout ("fontHeight"), which the whole application takes.
inline constexpr int kDesignFontHeight = -18;

// Makes the window's font the application's, menus and boxes included: the layout's height and,
// off Windows, Liberation Sans. The label widths were drawn for a face of Arial's metrics, which
// Liberation Sans has; Linux's usual default, DejaVu Sans, is wider. Where Liberation Sans is
// missing, fontconfig gives a face of the same metrics or the default one, and FitToDesignWidth
// keeps the labels clear of their edits. Call before the first window is built: controls lay out
// their text as they are built, some of them in the application's font, so a font they get later is
// one more face to build.
void UseDesignFont();

// Keeps a label within the width the layout gives it, so that it never runs under the edit beside
// it: where its text is more than a pixel wider (a face wider than the design's), the label's font
// shrinks until the text fits. A face of the design's metrics leaves the label as it is. Call
// after ScaleFromDesign, before the label takes the size of its text.
void FitToDesignWidth(QLabel* label);

// Where the installation keeps the word list it ships: share/gradung beside the executable's bin
// folder on Linux, the executable's own folder on Windows.
std::filesystem::path ShippedListFolder();

// Runs an event handler; an error that escapes it goes to the standard error box. After OK the
// program goes on without the handler's remaining steps; Abort ends the process with exit code 0.
void RunGuarded(const std::function<void()>& handler);

// The standard error box for an escaped error with the given message.
void ShowErrorBox(const std::string& message);

// A modal message box; returns the button that closed it.
QMessageBox::StandardButton MessageDlg(const std::string& caption, const std::string& message,
                                       QMessageBox::Icon type,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// A modal one-line input box: the edited text after OK, the prefilled text after Cancel or close.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

} // namespace gradung
