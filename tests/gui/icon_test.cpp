// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, read from one image file per size whenever a size is asked for.
#include "icon_files.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gradung::test {
namespace {

// Two sizes of one plain colour each, so that a pixmap tells which file it came from.
class IconFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        icon_ = QIcon(new TIconFiles({{16, Write(16, Qt::blue)}, {48, Write(48, Qt::red)}}));
    }

    QString Write(int edge, Qt::GlobalColor colour) {
        QImage image(edge, edge, QImage::Format_ARGB32);
        image.fill(colour);
        const QString file = folder_.filePath(QStringLiteral("icon_%1.png").arg(edge));
        EXPECT_TRUE(image.save(file));
        return file;
    }

    QTemporaryDir folder_;
    QIcon icon_;
};

struct SizeAsked {
    int asked;
    int given; // the pixmap's edge
    QRgb colour;
};

TEST_F(IconFiles, GivesTheSmallestImageThatCoversTheSizeScaledDownNeverUp) {
    const SizeAsked cases[] = {
        {16, 16, qRgb(0, 0, 255)}, // exactly the small one
        {8, 8, qRgb(0, 0, 255)},   // the small one, scaled down
        {20, 20, qRgb(255, 0, 0)}, // the large one covers it
        {48, 48, qRgb(255, 0, 0)},
        {256, 48, qRgb(255, 0, 0)}, // larger than any: the largest as it is
    };
    for (const SizeAsked& c : cases) {
        const QSize asked(c.asked, c.asked);
        const QImage image = icon_.pixmap(asked).toImage();
        EXPECT_EQ(image.size(), QSize(c.given, c.given)) << "asked " << c.asked;
        EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), c.colour)
            << "asked " << c.asked;
        EXPECT_EQ(icon_.actualSize(asked), image.size()) << "asked " << c.asked;
    }
    EXPECT_EQ(icon_.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
}

TEST_F(IconFiles, PaintsCentredInItsRectangleAndLooksDisabledWhereAsked) {
    QImage canvas(40, 30, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        icon_.paint(&painter, canvas.rect());
    }
    EXPECT_EQ(canvas.pixel(20, 15), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(2, 15), qRgb(255, 255, 255)) << "a square of 30 in the middle of 40";

    EXPECT_NE(icon_.pixmap(QSize(16, 16), QIcon::Disabled).toImage().pixel(8, 8), qRgb(0, 0, 255));
}

TEST(IconFilesWithout, AnyFileIsANullIcon) {
    const QIcon icon(new TIconFiles({}));
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
}

} // namespace
} // namespace gradung::test
