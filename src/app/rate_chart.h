// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the Lernstand box: the success rate of each day practised as a point and its
// moving average as a line, over a time axis of calendar days, drawn with QPainter (no chart
// library to ship on Windows or to map at start).
#pragma once

#include "progress/figures.h"

#include <QColor>
#include <QDate>
#include <QFontMetrics>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QPainter;
class QStylePainter;

namespace gradung {

// A day of the figures ("2027-01-04") as a date, invalid where it is none.
QDate DayOf(const std::string& isoDay);
// A day as the box shows it: "04.01.2027".
QString ShownDate(const QDate& day);
// A rate as the box shows it, rounded as the score rounds: "67 %".
QString ShownPercent(double percent);

class TRateChart : public QWidget {
    Q_OBJECT

public:
    // A date under the axis and the place its text is drawn in.
    struct TDateLabel {
        QRect place;
        QString text;
    };

    explicit TRateChart(QWidget* parent = nullptr);

    // The days to draw, oldest first; a day whose date cannot be read is left out.
    void SetDays(const std::vector<TDayFigure>& days);

    // Where the rates are drawn: 0 % on its bottom edge, 100 % on its top; the first day and the
    // last half a date's width within its left and right edges, so that their dates stand below
    // them clear of the scale, a single day in its middle.
    QRectF PlotArea() const;
    // The point of a day's value (a rate or an average, in percent).
    QPointF PointOf(const QDate& day, double percent) const;
    // The dates under the axis, as many as fit side by side without touching.
    std::vector<TDateLabel> DateLabels() const;

    // The colour of the daily points and that of the average's line, each readable on the
    // chart's ground, light or dark.
    QColor RateColor() const;
    QColor AverageColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct TDay {
        QDate date;
        double rate;
        double average;
    };

    // Where the days and rates go: the plot area, the first day's place and a day's width (none
    // for a single day).
    struct TAxes {
        QRectF plot;
        QDate first;
        double firstX = 0;
        double pixelsPerDay = 0;

        QPointF PointOf(const QDate& day, double percent) const;
    };

    // The measures the steps of painting share, taken from the font, so that the marks grow with
    // the text.
    struct TMarks {
        TAxes axes;
        QFontMetrics metrics;
        QColor text;
        int padding = 0;
        // The legend's point, and how far a day's rate stands off its point.
        double dotRadius = 0;
        // The least distance between two days' points: the width a day's rate may take.
        double daySpacing = 0;
        double dayRadius = 0;
        double lineWidth = 0;
        // The legend's stroke for the average, and that of a single day.
        double strokeLength = 0;
    };

    int LegendHeight() const;
    TAxes Axes() const;
    TMarks Marks() const;

    // The steps of painting, each over what the earlier ones drew.
    void DrawScale(QPainter& painter, const TMarks& marks) const;
    void DrawDates(QPainter& painter, const TMarks& marks) const;
    void DrawLegend(QPainter& painter, const TMarks& marks) const;
    void DrawDays(QPainter& painter, const TMarks& marks) const;
    void DrawAverage(QPainter& painter, const TMarks& marks) const;
    void DrawFocusFrame(QStylePainter& painter) const;
    void DescribeForScreenReader();

    std::vector<TDay> days_;
};

} // namespace gradung
