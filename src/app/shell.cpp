#include "shell.h"

#include "platform/system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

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

int ScaleFromDesign(int designPixels) {
    return static_cast<int>(std::lround(designPixels * double(kLogicalDpi) / kDesignDpi));
}

double PointSizeFromDesign(int fontHeight) {
    return std::abs(fontHeight) * 72.0 / kDesignDpi;
}

namespace {

// Design pixels a cascaded window steps down and to the right: about a caption bar's height.
constexpr int kCascadeStep = 30;
constexpr int kInstancePlaces = 10;

QRect ScaleRect(const QRect& r) {
    return QRect(ScaleFromDesign(r.x()), ScaleFromDesign(r.y()), ScaleFromDesign(r.width()),
                 ScaleFromDesign(r.height()));
}

void ScaleFont(QWidget* w) {
    const QVariant height = w->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = w->font();
    font.setPointSizeF(PointSizeFromDesign(height.toInt()));
    w->setFont(font);
}

void ScaleGrid(QTableWidget* grid) {
    QHeaderView* rows = grid->verticalHeader();
    rows->setDefaultSectionSize(ScaleFromDesign(rows->defaultSectionSize()));
    const QStringList widths = grid->property("columnWidths").toStringList();
    for (int col = 0; col < widths.size() && col < grid->columnCount(); ++col)
        grid->setColumnWidth(col, ScaleFromDesign(widths[col].toInt()));
}

QString ErrorBoxTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Every box shows its text as plain text: a message can carry what the learner typed.
QMessageBox::StandardButton RunBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

void ScaleFromDesign(QWidget* window) {
    ScaleFont(window);
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* client = main ? main->centralWidget() : window;
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setGeometry(ScaleRect(control->geometry()));
        ScaleFont(control);
        if (auto* grid = qobject_cast<QTableWidget*>(control))
            ScaleGrid(grid);
    }

    const QVariant clientWidth = window->property("clientWidth");
    const QVariant clientHeight = window->property("clientHeight");
    if (clientWidth.isValid() && clientHeight.isValid()) {
        // The menu bar's height depends on its font and style, so the window grows by it.
        const int menuHeight =
            main && main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
        window->resize(ScaleFromDesign(clientWidth.toInt()),
                       menuHeight + ScaleFromDesign(clientHeight.toInt()));
    } else {
        window->resize(ScaleFromDesign(window->width()), ScaleFromDesign(window->height()));
    }
}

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

void UseDesignFont() {
    QFont font = QApplication::font();
#ifndef Q_OS_WIN
    font.setFamily(QStringLiteral("Liberation Sans"));
#endif
    font.setPointSizeF(PointSizeFromDesign(kDesignFontHeight));
    QApplication::setFont(font);
}

void FitToDesignWidth(QLabel* label) {
    // The layout's widths are whole pixels of the design's face.
    constexpr int kRounding = 1;
    // A face's hinted widths change in steps of a pixel (3/4 point) of its size.
    constexpr double kStep = 0.75;
    const int widthLimit = label->width() + kRounding;
    const QSize before = label->sizeHint();
    QFont font = label->font();
    const double smallest = font.pointSizeF() / 2;
    while (label->sizeHint().width() > widthLimit && font.pointSizeF() - kStep >= smallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        label->setFont(font);
    }
    // The smaller text stays level with its edit's.
    label->move(label->x(), label->y() + (before.height() - label->sizeHint().height()) / 2);
}

std::filesystem::path ShippedListFolder() {
    // The system's own name of the executable: Qt's name of it is text, which loses a folder
    // whose name is no UTF-8.
    const std::filesystem::path folder = ExecutablePath().parent_path();
#ifdef Q_OS_WIN
    return folder;
#else
    return (folder / "../share/gradung").lexically_normal();
#endif
}

namespace {

// A message of more than a box should hold, such as a pasted text that a conversion error quotes,
// cut in its middle to its first and last characters, at most a few lines each.
QString Cut(const QString& message) {
    constexpr qsizetype kKept = 150;    // characters on either side of the cut
    constexpr qsizetype kKeptLines = 4; // line breaks on either side
    qsizetype headEnd = std::min(message.size(), kKept);
    qsizetype tailStart = std::max(message.size() - kKept, qsizetype(0));
    for (qsizetype i = 0, breaks = 0; i < headEnd; ++i) {
        if (message[i] == u'\n' && ++breaks > kKeptLines)
            headEnd = i;
    }
    for (qsizetype i = message.size() - 1, breaks = 0; i >= tailStart; --i) {
        if (message[i] == u'\n' && ++breaks > kKeptLines)
            tailStart = i + 1;
    }
    if (tailStart <= headEnd)
        return message;
    // Neither cut parts the two halves of a character beyond the basic plane.
    if (message[headEnd - 1].isHighSurrogate())
        --headEnd;
    if (message[tailStart].isLowSurrogate())
        ++tailStart;
    return message.left(headEnd) + u'…' + message.mid(tailStart);
}

// The message as a box can show it within the screen, its buttons on it: cut to what a box
// should hold, and each word wider than widest, which a box would not break across lines but
// make the box as wide as itself, shortened in its middle.
QString Shortened(const QString& message, const QFontMetrics& metrics, int widest) {
    QStringList lines = Cut(message).split(u'\n');
    for (QString& line : lines) {
        QStringList words = line.split(u' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) > widest)
                word = metrics.elidedText(word, Qt::ElideMiddle, widest);
        }
        line = words.join(u' ');
    }
    return lines.join(u'\n');
}

} // namespace

void ShowErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, ErrorBoxTitle(), QString(),
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    QString text = Shortened(QString::fromStdString(message), QFontMetrics(box.font()),
                             box.screen()->availableGeometry().width() / 2);
    if (!text.endsWith(u'.'))
        text += u'.';
    text += QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                           "Press Abort to kill the program.");
    box.setText(text);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (RunBox(box) == QMessageBox::Abort) {
        // At once: no later step of the handler runs, and no window is shown or closed.
        std::_Exit(0);
    }
}

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) { // gradung::Exception derives from it
        ShowErrorBox(error.what());
    }
}

QMessageBox::StandardButton MessageDlg(const std::string& caption, const std::string& message,
                                       QMessageBox::Icon type,
                                       QMessageBox::StandardButtons buttons) {
    QMessageBox box(type, QString::fromStdString(caption), QString::fromStdString(message), buttons,
                    QApplication::activeWindow());
    return RunBox(box);
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(caption));
    box.setLabelText(QString::fromStdString(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString::fromStdString(defaultText));
    // The program speaks German, whatever language the system's Qt would give the buttons.
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (box.exec() != QDialog::Accepted)
        return defaultText;
    return box.textValue().toStdString();
}

} // namespace gradung
