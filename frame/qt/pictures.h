#pragma once
// The pictures the windows carry: the help and about pictures drawn from their texts, and
// the suite's logo.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <string>

namespace frame::qt {

// The text drawn into a white picture of width x height pixels: its first line as a title,
// the rest wrapped to wrapWidth pixels (the part of the picture the window shows).
QImage textPicture(const std::string& text, int width, int height, int wrapWidth);

// The suite's logo, a rain cloud over a green field, drawn to fill the rectangle.
void paintLogo(QPainter& painter, const QRectF& rect);

}  // namespace frame::qt
