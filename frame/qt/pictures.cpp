/*
 * Paints pictures with QPainter: a text set as a title, a rule and a wrapped body on a white
 * image, and a logo laid out in fractions of the rectangle it is given. textPicture makes and
 * returns its own image, while paintLogo draws on the caller's painter and gives it back with its
 * state restored. Both paint from back to front or top to bottom, so the order of the steps
 * decides what covers what and where the next part begins.
 */
#include "frame/qt/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QString>
#include <algorithm>

namespace frame::qt {

namespace {
QFont pictureFont(int pixels, bool bold) {
    QFont f("DejaVu Sans");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
}  // namespace

QImage textPicture(const std::string& text, int width, int height, int wrapWidth) {
    // A QImage with a zero side is null and cannot be painted on, so each side is at least one
    // pixel.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QString all = QString::fromStdString(text);
    all.replace("\r\n", "\n");
    while (all.startsWith('\n')) all.remove(0, 1);
    if (all.isEmpty()) return image;
    int cut = all.indexOf('\n');
    QString title = cut < 0 ? all : all.left(cut);
    QString body = cut < 0 ? QString() : all.mid(cut + 1);

    const int margin = 24;
    // With width 600 and wrapWidth 500 the column is 500 - 48 = 452 pixels; the floor of 40 keeps
    // a column when the margins would use up a narrow picture.
    const int textWidth = std::max(std::min(wrapWidth, width) - 2 * margin, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont titleFont = pictureFont(18, true);
    p.setFont(titleFont);
    p.setPen(QColor(0x1a, 0x3a, 0x6e));
    QRect titleBox;
    // drawText reports in titleBox the area the title took, so a title that wraps to several lines
    // pushes the rule and the body down.
    p.drawText(QRect(margin, 16, textWidth, height), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               title, &titleBox);
    int y = titleBox.bottom() + 8;
    p.fillRect(QRect(margin, y, textWidth, 2), QColor(0x2b, 0x5c, 0xa8));
    y += 12;

    p.setFont(pictureFont(14, false));
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRect(margin, y, textWidth, std::max(height - y, 0)),
               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, body);
    return image;
}

void paintLogo(QPainter& p, const QRectF& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(r);
    const double w = r.width(), h = r.height();
    // Maps fractions of the rectangle to its coordinates, so the drawing scales to any size.
    auto at = [&](double x, double y) { return QPointF(r.left() + x * w, r.top() + y * h); };

    QLinearGradient sky(at(0, 0), at(0, 0.7));
    sky.setColorAt(0, QColor(0xcf, 0xe6, 0xfa));
    sky.setColorAt(1, QColor(0xf4, 0xfa, 0xff));
    p.fillRect(r, sky);

    // The field: a gentle hill with crop rows.
    QPainterPath field;
    field.moveTo(at(0, 0.72));
    field.cubicTo(at(0.3, 0.64), at(0.7, 0.66), at(1, 0.74));
    field.lineTo(at(1, 1));
    field.lineTo(at(0, 1));
    field.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x9a, 0x3c));
    p.drawPath(field);
    p.setPen(QPen(QColor(0x25, 0x70, 0x25), std::max(1.0, h / 60)));
    for (int i = 1; i <= 3; ++i) {
        double y = 0.74 + 0.07 * i;
        p.drawLine(at(0.04, y), at(0.96, y + 0.01));
    }

    // Rain.
    p.setPen(QPen(QColor(0x2f, 0x6f, 0xc8), std::max(1.0, w / 45), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // Five slanted drops start at x 0.28 to 0.72, their tops alternating between y 0.46 and
        // 0.52; the cloud painted afterwards covers the upper ones' tops.
        double x = 0.28 + 0.11 * i;
        double y = 0.46 + (i % 2) * 0.06;
        p.drawLine(at(x, y), at(x - 0.04, y + 0.12));
    }

    // The cloud.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x5c, 0xa8));
    auto blob = [&](double cx, double cy, double rx, double ry) {
        p.drawEllipse(at(cx, cy), rx * w, ry * h);
    };
    blob(0.36, 0.34, 0.16, 0.13);
    blob(0.52, 0.26, 0.19, 0.17);
    blob(0.68, 0.35, 0.15, 0.12);
    p.drawRoundedRect(QRectF(at(0.22, 0.33), at(0.82, 0.46)), 0.06 * w, 0.06 * h);
    p.restore();
}

}  // namespace frame::qt
