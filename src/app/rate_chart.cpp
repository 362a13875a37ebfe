// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_chart.h"

#include "platform/runtime.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <vector>

namespace gradung {

namespace {

const QString kAverageLegend = QStringLiteral("Mittel über 7 Tage");
const QString kRateLegend = QStringLiteral("Erfolg des Tages");

// The days a screen reader is told of, newest first.
constexpr std::size_t kDaysDescribed = 7;

bool IsDark(const QColor& ground) {
    return ground.lightnessF() < 0.5;
}

// The dates under the axis for a step of days or of months, before they are checked for room.
struct TTick {
    QDate date;
    QString text;
};

std::vector<TTick> DayTicks(const QDate& first, const QDate& last, int step) {
    std::vector<TTick> ticks;
    for (QDate day = first; day <= last; day = day.addDays(step))
        ticks.push_back({day, day.toString(QStringLiteral("d.M."))});
    return ticks;
}

// The first days of the months from first to last whose number counts from January in steps of
// step months: quarters start in January, April, July and October.
std::vector<TTick> MonthTicks(const QDate& first, const QDate& last, int step) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString format = step == 12 ? QStringLiteral("yyyy") : QStringLiteral("MMM yy");
    std::vector<TTick> ticks;
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        if (month >= first && (month.month() - 1) % step == 0)
            ticks.push_back({month, german.toString(month, format)});
    }
    return ticks;
}

} // namespace

QDate DayOf(const std::string& isoDay) {
    return QDate::fromString(QString::fromStdString(isoDay), Qt::ISODate);
}

QString ShownPercent(double percent) {
    return QStringLiteral("%1 %").arg(RoundHalfEven(percent));
}

QString ShownDate(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

TRateChart::TRateChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Erfolg je Tag"));
    // Reached by Tab, so that a screen reader reads the figures the chart draws.
    setFocusPolicy(Qt::TabFocus);
    DescribeForScreenReader();
}

void TRateChart::SetDays(const std::vector<TDayFigure>& days) {
    days_.clear();
    for (const TDayFigure& figure : days) {
        const QDate date = DayOf(figure.day);
        if (date.isValid())
            days_.push_back({date, figure.rate, figure.movingAverage});
    }
    DescribeForScreenReader();
    update();
}

int TRateChart::LegendHeight() const {
    return fontMetrics().height() * 3 / 2;
}

QRectF TRateChart::PlotArea() const {
    const QFontMetrics metrics = fontMetrics();
    const int padding = metrics.height() / 2;
    const int left = metrics.horizontalAdvance(ShownPercent(100)) + padding;
    const int right = padding;
    const int top = LegendHeight() + padding;
    const int bottom = metrics.height() + padding;
    return QRectF(left, top, std::max(width() - left - right, 1),
                  std::max(height() - top - bottom, 1));
}

TRateChart::TAxes TRateChart::Axes() const {
    TAxes axes;
    axes.plot = PlotArea();
    axes.first = days_.empty() ? QDate() : days_.front().date;
    const qint64 span = days_.empty() ? 0 : axes.first.daysTo(days_.back().date);
    if (span == 0) {
        axes.firstX = axes.plot.center().x();
        return axes;
    }
    // Half a date's width in from either edge.
    const double inset = fontMetrics().horizontalAdvance(QStringLiteral("30.12.")) / 2.0;
    axes.firstX = axes.plot.left() + inset;
    axes.pixelsPerDay = std::max(axes.plot.width() - 2 * inset, 1.0) / static_cast<double>(span);
    return axes;
}

QPointF TRateChart::TAxes::PointOf(const QDate& day, double percent) const {
    return {firstX + static_cast<double>(first.daysTo(day)) * pixelsPerDay,
            plot.bottom() - percent / 100.0 * plot.height()};
}

QPointF TRateChart::PointOf(const QDate& day, double percent) const {
    return Axes().PointOf(day, percent);
}

std::vector<TRateChart::TDateLabel> TRateChart::DateLabels() const {
    if (days_.empty())
        return {};
    const QDate first = days_.front().date;
    const QDate last = days_.back().date;
    const QFontMetrics metrics = fontMetrics();
    const int gap = metrics.averageCharWidth() * 2;
    const TAxes axes = Axes();
    const int top = static_cast<int>(axes.plot.bottom()) + metrics.height() / 4;

    // The ticks placed centred below their days, moved within the chart at its sides.
    const auto place = [&](const std::vector<TTick>& ticks) {
        std::vector<TDateLabel> labels;
        for (const TTick& tick : ticks) {
            const int textWidth = metrics.horizontalAdvance(tick.text);
            const int centre = static_cast<int>(axes.PointOf(tick.date, 0).x());
            const int left =
                std::clamp(centre - textWidth / 2, 0, std::max(width() - textWidth, 0));
            labels.push_back({QRect(left, top, textWidth, metrics.height()), tick.text});
        }
        return labels;
    };
    const auto fits = [&](const std::vector<TDateLabel>& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i) {
            if (labels[i - 1].place.right() + gap > labels[i].place.left())
                return false;
        }
        return !labels.empty();
    };

    // From the densest to the sparsest: every day, every other day, weeks, then months.
    for (const int step : {1, 2, 7, 14}) {
        std::vector<TDateLabel> labels = place(DayTicks(first, last, step));
        if (fits(labels))
            return labels;
    }
    for (const int step : {1, 2, 3, 6, 12}) {
        std::vector<TDateLabel> labels = place(MonthTicks(first, last, step));
        if (fits(labels))
            return labels;
    }
    // Too narrow for any of them: the first day alone says where the chart starts.
    return place(DayTicks(first, first, 1));
}

QColor TRateChart::RateColor() const {
    return IsDark(palette().color(QPalette::Base)) ? QColor(0x74, 0xb9, 0xf0)
                                                   : QColor(0x1c, 0x64, 0xb4);
}

QColor TRateChart::AverageColor() const {
    return IsDark(palette().color(QPalette::Base)) ? QColor(0xff, 0xa9, 0x4d)
                                                   : QColor(0xc4, 0x3e, 0x00);
}

QSize TRateChart::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.averageCharWidth() * 64, metrics.height() * 18};
}

QSize TRateChart::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.averageCharWidth() * 30, metrics.height() * 7};
}

TRateChart::TMarks TRateChart::Marks() const {
    const QFontMetrics metrics = fontMetrics();
    TMarks marks{.axes = Axes(), .metrics = metrics, .text = palette().color(QPalette::Text)};
    marks.padding = metrics.height() / 2;
    marks.dotRadius = std::max(3.0, metrics.height() / 5.0);
    marks.daySpacing = marks.axes.plot.width();
    for (std::size_t i = 1; i < days_.size(); ++i) {
        marks.daySpacing =
            std::min(marks.daySpacing, marks.axes.PointOf(days_[i].date, 0).x() -
                                           marks.axes.PointOf(days_[i - 1].date, 0).x());
    }
    // Smaller where a long span packs the days close, so that the line stays visible among them.
    marks.dayRadius = std::clamp(marks.daySpacing * 0.4, 1.5, marks.dotRadius);
    marks.lineWidth = std::max(2.0, metrics.height() / 8.0);
    marks.strokeLength = 5 * marks.dotRadius;
    return marks;
}

void TRateChart::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    const TMarks marks = Marks();
    DrawScale(painter, marks);
    DrawDates(painter, marks);
    DrawLegend(painter, marks);
    // The points first, the line over them: the trend stays visible where a point lies on it.
    DrawDays(painter, marks);
    DrawAverage(painter, marks);
    if (hasFocus())
        DrawFocusFrame(painter);
}

void TRateChart::DrawScale(QPainter& painter, const TMarks& marks) const {
    const QRectF& plot = marks.axes.plot;
    const int lineHeight = marks.metrics.height();
    // In quarters where the chart is high enough for five labels, else in halves.
    const bool quarters = plot.height() >= 5 * lineHeight * 1.5;
    const std::vector<int> steps =
        quarters ? std::vector<int>{0, 25, 50, 75, 100} : std::vector<int>{0, 50, 100};
    for (const int percent : steps) {
        const double y = plot.bottom() - percent / 100.0 * plot.height();
        // The 0 % line is the time axis, drawn as strongly as the text; the others only guide.
        painter.setPen(QPen(percent == 0 ? marks.text : palette().color(QPalette::Mid), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(marks.text);
        painter.drawText(
            QRectF(0, y - lineHeight / 2.0, plot.left() - marks.padding / 2.0, lineHeight),
            Qt::AlignRight | Qt::AlignVCenter, ShownPercent(percent));
    }
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
}

void TRateChart::DrawDates(QPainter& painter, const TMarks& marks) const {
    const QRectF& plot = marks.axes.plot;
    painter.setPen(marks.text);
    // Each date with a tick on the axis, so that it is plain which day it names.
    for (const TDateLabel& label : DateLabels()) {
        const double x = label.place.center().x();
        painter.drawLine(QPointF(x, plot.bottom()),
                         QPointF(x, plot.bottom() + marks.padding / 3.0));
        painter.drawText(label.place, Qt::AlignCenter, label.text);
    }
}

void TRateChart::DrawLegend(QPainter& painter, const TMarks& marks) const {
    // Above the chart, marked as the chart marks them: a point for the days, a stroke for the
    // average.
    const double legendY = LegendHeight() / 2.0;
    double x = marks.axes.plot.left();
    painter.setPen(Qt::NoPen);
    painter.setBrush(RateColor());
    painter.drawEllipse(QPointF(x + marks.dotRadius, legendY), marks.dotRadius, marks.dotRadius);
    x += 2 * marks.dotRadius + marks.padding / 2.0;
    const int rateWidth = marks.metrics.horizontalAdvance(kRateLegend);
    painter.setPen(marks.text);
    painter.drawText(QRectF(x, 0, rateWidth + 1, LegendHeight()), Qt::AlignVCenter, kRateLegend);
    x += rateWidth + 2 * marks.padding;
    painter.setPen(QPen(AverageColor(), marks.lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, legendY), QPointF(x + marks.strokeLength, legendY));
    x += marks.strokeLength + marks.padding / 2.0;
    painter.setPen(marks.text);
    painter.drawText(
        QRectF(x, 0, marks.metrics.horizontalAdvance(kAverageLegend) + 1, LegendHeight()),
        Qt::AlignVCenter, kAverageLegend);
}

void TRateChart::DrawDays(QPainter& painter, const TMarks& marks) const {
    const TAxes& axes = marks.axes;
    painter.setPen(Qt::NoPen);
    painter.setBrush(RateColor());
    for (const TDay& day : days_)
        painter.drawEllipse(axes.PointOf(day.date, day.rate), marks.dayRadius, marks.dayRadius);
    // Where the days lie far enough apart, each point carries its rate: a week reads at a glance.
    const QFontMetrics& metrics = marks.metrics;
    if (marks.daySpacing < metrics.horizontalAdvance(ShownPercent(100)) + marks.padding)
        return;
    painter.setPen(marks.text);
    for (const TDay& day : days_) {
        const QPointF point = axes.PointOf(day.date, day.rate);
        // On the side of the point away from the line, and below a point at the top.
        const bool below = point.y() - marks.dotRadius - metrics.height() < axes.plot.top() ||
                           day.rate < day.average;
        const double top =
            below ? point.y() + marks.dotRadius : point.y() - marks.dotRadius - metrics.height();
        painter.drawText(
            QRectF(point.x() - marks.daySpacing / 2, top, marks.daySpacing, metrics.height()),
            Qt::AlignCenter, ShownPercent(day.rate));
    }
}

void TRateChart::DrawAverage(QPainter& painter, const TMarks& marks) const {
    const TAxes& axes = marks.axes;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(AverageColor(), marks.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (days_.size() == 1) {
        // A single day has no line: its average is a stroke through its point.
        const QPointF point = axes.PointOf(days_.front().date, days_.front().average);
        const QPointF halfStroke(marks.strokeLength / 2, 0);
        painter.drawLine(point - halfStroke, point + halfStroke);
        return;
    }
    // Segment by segment: Qt strokes one long path of many points several times slower.
    for (std::size_t i = 1; i < days_.size(); ++i) {
        painter.drawLine(axes.PointOf(days_[i - 1].date, days_[i - 1].average),
                         axes.PointOf(days_[i].date, days_[i].average));
    }
}

void TRateChart::DrawFocusFrame(QStylePainter& painter) const {
    // Drawn by the style, so that the chart shows it is reached by Tab as the other controls do.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Base);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void TRateChart::DescribeForScreenReader() {
    if (days_.empty()) {
        setAccessibleDescription(QStringLiteral("Noch keine Antworten."));
        return;
    }
    const auto figures = [](const TDay& day) {
        return QStringLiteral("%1: %2 richtig, %3 %4")
            .arg(ShownDate(day.date), ShownPercent(day.rate), kAverageLegend,
                 ShownPercent(day.average));
    };
    if (days_.size() == 1) {
        setAccessibleDescription(QStringLiteral("Erfolg am ") + figures(days_.front()) + u'.');
        return;
    }
    QStringList recent;
    const std::size_t described = std::min(days_.size(), kDaysDescribed);
    for (auto day = days_.rbegin(); day != days_.rbegin() + described; ++day)
        recent << figures(*day);
    setAccessibleDescription(QStringLiteral("Erfolg an %1 Tagen vom %2 bis %3. Die letzten Tage: ")
                                 .arg(days_.size())
                                 .arg(ShownDate(days_.front().date), ShownDate(days_.back().date)) +
                             recent.join(QStringLiteral("; ")) + u'.');
}

} // namespace gradung
