// What the child's page and the class pages draw alike: millimetres on the device, the report's
// font, the title line, a paragraph, text fitted to a box, and the PDF written whole.
#pragma once

#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/texts.h"

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace contalino::teacher::pdf {

inline const QColor kGreen(0x00, 0xC0, 0x00), kRed(0xFF, 0x00, 0x00), kGrey(0x70, 0x70, 0x70), kRule(0xB0, 0xB0, 0xB0);

// Millimetres to device pixels.
struct Mm {
    double perMm;
    double operator()(double mm) const { return mm * perMm; }
};

QFont font(double points, bool bold = false);
// The title line: the name on the left, cut with an ellipsis before it reaches the date; returns
// where the page goes on.
double paintTitle(QPainter& p, const QRectF& page, const QString& titleText, const QDate& date, const Mm& mm);
// Wrapped text from y on; returns where it ends.
double paintParagraph(QPainter& p, const QRectF& page, double y, const QString& text, const QFont& f, const QColor& ink);
// Writes `text` whole in `box` when it can: the largest size from `largest` down to `smallest`
// points at which it fits on at most `lines` lines; only at the smallest size is the last line
// cut. Returns the size used.
double fitText(QPainter& p, const QRectF& box, const QString& text, double largest, double smallest, int lines, Qt::Alignment align);

template <class Paint>
bool paintOnePage(QPagedPaintDevice& device, Paint paint) {
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const Mm mm{device.logicalDpiX() / 25.4};
    paint(p, QRectF(0, 0, device.width(), device.height()), mm);
    return p.end();
}


// Whole or not at all: the PDF is made in memory, then written to a temporary file beside the
// target that replaces it only once every byte is on the disk (writeWholeBytes, which also takes
// the temporary file away when a share refuses it for a moment); a full disk leaves the earlier
// report as it was.
template <class Paint>
bool writePdf(const QString& file, const QPageLayout& layout, const QString& documentTitle, QString* error, Paint paint) {
    QBuffer made;
    bool ok = made.open(QIODevice::WriteOnly);
    if (ok) {
        QPdfWriter writer(&made);
        writer.setResolution(300);
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("Contalino"));
        writer.setTitle(documentTitle);
        ok = paint(writer);
    }
    made.close();
    if (ok) {
        try {
            writeWholeBytes(pathOf(file), made.data().toStdString());
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok && error) *error = contalino::tr("Non riesco a scrivere il resoconto in %1.").arg(file);
    return ok;
}

}  // namespace contalino::teacher::pdf
