// The model's measures, colours and fonts in Qt's terms.
#include <QFont>
#include <algorithm>
#include <cmath>

#include "frame/qt/binding.h"

namespace frame::qt {

int px(int twips) { return int(std::lround(twips / 15.0)); }

QColor toColor(Colour c, const QPalette& p) {
    if (c & 0x80000000u) {
        switch (c & 0xFFFFFFu) {
        case 0x00: return p.color(QPalette::Mid);               // scroll bars
        case 0x01: return p.color(QPalette::Dark);              // desktop
        case 0x02: return p.color(QPalette::Highlight);         // active title bar
        case 0x03: return p.color(QPalette::Mid);               // inactive title bar
        case 0x04: return p.color(QPalette::Window);            // menu bar
        case 0x05: return p.color(QPalette::Base);              // window background
        case 0x06: return p.color(QPalette::Shadow);            // window frame
        case 0x07: return p.color(QPalette::WindowText);        // menu text
        case 0x08: return p.color(QPalette::Text);              // window text
        case 0x09: return p.color(QPalette::HighlightedText);   // title bar text
        case 0x0A:
        case 0x0B: return p.color(QPalette::Mid);               // borders
        case 0x0C: return p.color(QPalette::Dark);              // application workspace
        case 0x0D: return p.color(QPalette::Highlight);
        case 0x0E: return p.color(QPalette::HighlightedText);
        case 0x0F: return p.color(QPalette::Button);            // button face
        case 0x10: return p.color(QPalette::Dark);              // button shadow
        case 0x11: return p.color(QPalette::Disabled, QPalette::Text);   // grey text
        case 0x12: return p.color(QPalette::ButtonText);
        case 0x13: return p.color(QPalette::Disabled, QPalette::WindowText);
        case 0x14: return p.color(QPalette::Light);             // button highlight
        case 0x15: return p.color(QPalette::Shadow);
        case 0x16: return p.color(QPalette::Midlight);
        case 0x17: return p.color(QPalette::ToolTipText);
        case 0x18: return p.color(QPalette::ToolTipBase);
        default: return p.color(QPalette::WindowText);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void installFontSubstitutes() {
    static bool done = false;
    if (done) return;
    done = true;
    // The metric-compatible Liberation faces where installed, else DejaVu's condensed
    // faces, whose widths come closest to the designed ones.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans Condensed", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman",
                               {"Liberation Serif", "Times", "DejaVu Serif Condensed", "DejaVu Serif"});
    QFont::insertSubstitutions("Albertus Extra Bold", {"DejaVu Serif Condensed", "DejaVu Serif", "Liberation Serif"});
    QFont::insertSubstitutions("MS Outlook", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Roman", {"Liberation Serif", "DejaVu Serif Condensed", "DejaVu Serif"});
}

QFont toFont(const Font& f) {
    QString name = QString::fromStdString(f.name);
    QFont q(name);
    bool serif = name.contains("Times", Qt::CaseInsensitive) ||
                 name.contains("Roman", Qt::CaseInsensitive) ||
                 name.contains("Albertus", Qt::CaseInsensitive);
    q.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Points at 96 dpi, as pixels, so that text keeps its size against the twip geometry.
    q.setPixelSize(std::max(1, int(std::lround(f.size * 96.0 / 72.0))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

}  // namespace frame::qt
