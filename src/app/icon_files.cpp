// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_files.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <iterator>
#include <utility>

namespace gradung {

TIconFiles::TIconFiles(std::map<int, QString> files) : files_(std::move(files)) {}

std::map<int, QString>::const_iterator TIconFiles::BestFor(const QSize& size) const {
    const auto covering = files_.lower_bound(std::max(size.width(), size.height()));
    if (covering != files_.end() || files_.empty())
        return covering;
    return std::prev(files_.end());
}

QPixmap TIconFiles::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) {
    const auto best = BestFor(size);
    if (best == files_.end() || size.isEmpty())
        return {};
    // Read past QPixmap's own loading, which would keep the image in the pixmap cache.
    QPixmap image = QPixmap::fromImage(QImage(best->second));
    if (image.width() > size.width() || image.height() > size.height())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A disabled or selected look is the style's, made from the normal image.
    if (mode != QIcon::Normal && !image.isNull() && qobject_cast<QApplication*>(qApp) != nullptr) {
        QStyleOption option;
        option.palette = QApplication::palette();
        image = QApplication::style()->generatedIconPixmap(mode, image, &option);
    }
    return image;
}

QSize TIconFiles::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    const auto best = BestFor(size);
    if (best == files_.end() || size.isEmpty())
        return {};
    const QSize image(best->first, best->first);
    return image.boundedTo(size) == image ? image : image.scaled(size, Qt::KeepAspectRatio);
}

void TIconFiles::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap image = pixmap(rect.size() * ratio, mode, state);
    image.setDevicePixelRatio(ratio);
    QRect target(QPoint(), image.deviceIndependentSize().toSize());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, image);
}

QList<QSize> TIconFiles::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    QList<QSize> sizes;
    for (const auto& [edge, file] : files_)
        sizes.append(QSize(edge, edge));
    return sizes;
}

} // namespace gradung
