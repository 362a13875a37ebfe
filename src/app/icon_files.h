// SPDX-License-Identifier: GPL-3.0-or-later
// An icon drawn from image files, one per size, that keeps no decoded image: each size is read from
// its file when it is asked for. A window hands its icon to the window system when it is shown and
// hardly ever draws it itself, while Qt's own file icon, through the pixmap cache, keeps every
// image it has decoded for the rest of the run (the program's 256-pixel image alone is a quarter of
// a MiB).
#pragma once

#include <QIconEngine>
#include <QString>
#include <map>

namespace gradung {

class TIconFiles : public QIconEngine {
public:
    // The image file for each edge in pixels of a square size.
    explicit TIconFiles(std::map<int, QString> files);

    // As Qt's file icons do: the image of the smallest size that covers the one asked for, else of
    // the largest, scaled down where it is larger, never up.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return files_.empty(); }
    QIconEngine* clone() const override { return new TIconFiles(files_); }

private:
    // The file whose image serves size; files_.end() when there is none.
    std::map<int, QString>::const_iterator BestFor(const QSize& size) const;

    std::map<int, QString> files_;
};

} // namespace gradung
