// The controls that paint themselves: the graphical button, the image, the filled shape, the
// line and the picture box. Each widget keeps what it paints; the control sets it.
#include "platform/controls.h"

#include "platform/pictures.h"

#include <QAbstractButton>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace contalino {

// ---------------------------------------------------------------- Button

namespace {
// The text with every word wider than `width` broken (by a zero-width space, where a line may
// end) into pieces that fit; the other words as they are.
QString withWordsBroken(const QString& text, const QFontMetrics& fm, int width) {
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (fm.horizontalAdvance(word) <= width) continue;
        QString out, piece;
        for (const QChar c : word) {
            if (!piece.isEmpty() && fm.horizontalAdvance(piece + c) > width) {
                out += piece + QChar(0x200B);
                piece.clear();
            }
            piece += c;
        }
        word = out + piece;
    }
    return words.join(QLatin1Char(' '));
}
}  // namespace

// A graphical button: a bevelled face of the back colour, the picture above the caption.
class ButtonFace : public QAbstractButton {
public:
    explicit ButtonFace(QWidget* parent) : QAbstractButton(parent) {}
    QColor face = toQColor(0xE0E0E0);
    QPixmap picture;
    int pictureTwips = 32 * 15;  // the largest side of a picture above a caption
    double pictureShare = 0.6;   // and the part of the inner height it takes at most
    int breakWordsAt = 0;        // a caption this small breaks a word too wide for a line (0: never)

    // The control sets the geometry, so the hint just repeats the current size and asks for no
    // change.
    QSize sizeHint() const override { return size(); }

    // At least 2 pixels, so that the raised and sunken edges can still be told apart at small
    // zooms.
    int bevel() const { return std::max(2, zoom::px(30)); }

    // Where the picture and the caption go inside the bevel.
    void areas(QRect& pictureArea, QRect& textArea) const {
        const int b = bevel();
        QRect inner = rect().adjusted(b + 1, b, -b - 1, -b);
        pictureArea = {};
        if (!picture.isNull()) {
            if (text().trimmed().isEmpty()) {
                // A button that is only a picture shows it as large as it fits, its shape kept.
                const QSize fitted = picture.size().scaled(inner.size() * 9 / 10, Qt::KeepAspectRatio);
                pictureArea = QRect(inner.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
            } else {
                // An icon above the caption, as a graphical button shows it.
                const int side = std::min({zoom::px(pictureTwips), int(inner.height() * pictureShare), inner.width()});
                if (side > 4) {
                    pictureArea = QRect(inner.center().x() - side / 2, inner.top(), side, side);
                    inner.setTop(pictureArea.bottom() + 1);
                }
            }
        }
        // The caption keeps clear of the focus mark drawn just inside the bevel, at its sides.
        textArea = inner.adjusted(2, 0, -2, 0);
    }

    // The caption as it is drawn: on one line when it fits, else on two lines, else smaller.
    CaptionLayout layout() const {
        QRect pictureArea, area;
        areas(pictureArea, area);
        if (cached_.text == text() && cached_.area == area && cached_.font == font() && cached_.breakWordsAt == breakWordsAt) return cached_.layout;
        CaptionLayout l{font(), Qt::AlignCenter | Qt::TextShowMnemonic, area, {}};
        for (int px = std::max(1, font().pixelSize()); px >= 6; --px) {
            l.font.setPixelSize(px);
            const QFontMetrics fm(l.font);
            const QRect one = fm.boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
            if (one.width() <= area.width() && fm.height() <= area.height()) {
                l.flags = Qt::AlignCenter | Qt::TextShowMnemonic;
                l.needed = one;
                break;
            }
            const QRect two = fm.boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
            if (two.width() <= area.width() && two.height() <= area.height()) {
                l.flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
                l.needed = two;
                break;
            }
            if (px <= breakWordsAt) {
                // A word wider than the button (a long name) is broken where the room ends, the
                // other words kept whole, rather than drawn in letters smaller than a child reads.
                const QString broken = withWordsBroken(text(), fm, area.width());
                const int wrap = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
                const QRect lines = fm.boundingRect(area, wrap, broken);
                if (broken != text() && lines.width() <= area.width() && lines.height() <= area.height()) {
                    l.flags = wrap;
                    l.needed = lines;
                    l.shown = broken;
                    break;
                }
            }
            l.needed = two;
        }
        cached_ = {text(), area, font(), l, breakWordsAt};
        return l;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        const bool sunken = isDown();
        p.fillRect(r, face);
        // A raised bevel, sunken while pressed.
        const QColor light = face.lighter(140), dark = face.darker(160);
        const int b = bevel();
        p.setPen(Qt::NoPen);
        p.setBrush(sunken ? dark : light);
        p.drawPolygon(QPolygon({r.topLeft(), r.topRight(), QPoint(r.right() - b, r.top() + b),
                                QPoint(r.left() + b, r.top() + b), QPoint(r.left() + b, r.bottom() - b), r.bottomLeft()}));
        p.setBrush(sunken ? light : dark);
        p.drawPolygon(QPolygon({r.bottomRight(), r.bottomLeft(), QPoint(r.left() + b, r.bottom() - b),
                                QPoint(r.right() - b, r.bottom() - b), QPoint(r.right() - b, r.top() + b), r.topRight()}));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));

        QRect pictureArea, textArea;
        areas(pictureArea, textArea);
        const QPoint shift = sunken ? QPoint(1, 1) : QPoint();
        if (!pictureArea.isNull()) {
            // Picture above the caption, as a graphical button shows it.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(pictureArea.translated(shift), picture);
        }
        const CaptionLayout caption = layout();
        QPalette pal = palette();
        // A disabled caption is a darker shade of the face: it looks disabled and still reads.
        pal.setColor(QPalette::ButtonText, isEnabled() ? QColor(Qt::black) : disabledCaptionColour(face));
        p.setFont(caption.font);
        style()->drawItemText(&p, caption.area.translated(shift), caption.flags, pal, true, caption.shown.isNull() ? text() : caption.shown,
                              QPalette::ButtonText);
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.adjusted(b + 1, b + 1, -b - 2, -b - 2));
        }
    }

private:
    struct Cached {
        QString text;
        QRect area;
        QFont font;
        CaptionLayout layout;
        int breakWordsAt = -1;
    };
    // Mutable because layout() is const and is also called outside painting, through
    // Button::captionLayout().
    mutable Cached cached_;
};

// The cast relies on widget() being the ButtonFace created in the same initialiser list. back_
// must be set before coloursChanged(), which copies it to the face, and a design's own accessible
// name is applied after the caption so that it comes last.
Button::Button(Screen& s, QWidget* parent, QString name, int index, const ButtonDesign& d)
    : Control(s, new ButtonFace(parent), std::move(name), index), face_(static_cast<ButtonFace*>(&widget())), cancel_(d.cancel) {
    back_ = d.back;
    coloursChanged();
    if (!d.picture.isEmpty()) face_->picture = QPixmap(d.picture);
    face_->pictureTwips = d.pictureTwips;
    setCaption(d.caption);
    if (!d.accessibleName.isEmpty()) setAccessibleName(d.accessibleName);
    setEnabled(d.enabled);
    face_->setFocusPolicy(Qt::StrongFocus);
    setMousePointer(d.pointer);
    setFont(d.font);
    setRect(d.rect);
    setVisible(d.visible);
    // onClick is looked up at each click, so it may be set, replaced or left empty after
    // construction. With face_ as the context object the connection ends when the face is
    // destroyed.
    QObject::connect(face_, &QAbstractButton::clicked, face_, [this] {
        if (onClick) onClick();
    });
}

QString Button::caption() const { return face_->text(); }

void Button::setCaption(const QString& c) {
    face_->setText(c);
    // The accessibility layer reads the caption without its access-key marker.
    static const QRegularExpression accessKey(QStringLiteral("&(?!&)"));
    // Of a doubled marker only the second is removed: "&Save" becomes "Save" and "A && B" becomes
    // "A & B".
    QString plain = c;
    plain.remove(accessKey);
    captionChanged(plain);
}

const QPixmap& Button::picture() const { return face_->picture; }

CaptionLayout Button::captionLayout() const { return face_->layout(); }

void Button::breakWordsAt(int pixelSize) {
    face_->breakWordsAt = pixelSize;
    face_->update();
}

void Button::setPictureShare(double share) {
    face_->pictureShare = std::clamp(share, 0.1, 0.9);
    face_->update();
}

// The next paint works out the areas again, so going from no picture to one, or back, also moves
// the caption.
void Button::setPicture(const QPixmap& p) {
    face_->picture = p;
    face_->update();
}

// Takes the same path as a mouse click and ends in onClick; a disabled or hidden button ignores
// it.
void Button::press() {
    if (isEnabled() && isVisible()) face_->click();
}

void Button::coloursChanged() {
    face_->face = toQColor(back_);
    face_->update();
}

// ---------------------------------------------------------------- Image

class ImageView : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap picture;
    QString file;  // the file the picture was loaded from at the image's size, if it was
    bool stretch = true;
    bool border = false;

protected:
    void resizeEvent(QResizeEvent*) override {
        // A screen zoomed anew: the picture decoded again at the size it is shown now.
        if (!file.isEmpty() && stretch && !size().isEmpty()) picture = loadPicture(file, size());
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!picture.isNull()) {
            // Scaled once per picture and size: repaints (a drag passing over) stay cheap.
            const QSize target = stretch ? size() : picture.size() * zoom::value();
            // cacheKey() changes with the pixmap's contents, so setPicture needs no explicit reset
            // of the scaled copy.
            if (scaledKey_ != picture.cacheKey() || scaled_.size() != target) {
                scaled_ = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                scaledKey_ = picture.cacheKey();
            }
            p.drawPixmap(0, 0, scaled_);
        }
        if (border) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    QPixmap scaled_;
    qint64 scaledKey_ = 0;
};

Image::Image(Screen& s, QWidget* parent, QString name, int index, const ImageDesign& d)
    : Control(s, new ImageView(parent), std::move(name), index), view_(static_cast<ImageView*>(&widget())) {
    view_->stretch = d.stretch;
    view_->border = d.border;
    if (!d.picture.isEmpty()) view_->picture = QPixmap(d.picture);
    if (!d.accessibleName.isEmpty()) setAccessibleName(d.accessibleName);
    setMousePointer(d.pointer);
    setEnabled(d.enabled);
    setRect(d.rect);
    setVisible(d.visible);
}

const QPixmap& Image::picture() const { return view_->picture; }
bool Image::stretch() const { return view_->stretch; }
bool Image::border() const { return view_->border; }

void Image::setPicture(const QPixmap& p) {
    view_->picture = p;
    view_->file.clear();
    view_->update();
}

void Image::setPictureFile(const QString& path) {
    setPicture(loadPicture(path, view_->stretch ? view_->size() : QSize()));
    view_->file = path;
}
void Image::prefetchPictureFiles(const QStringList& paths) const {
    if (view_->stretch) prefetchPictures(paths, view_->size(), view_);
}

// ---------------------------------------------------------------- Shape

class ShapeView : public QWidget {
public:
    using QWidget::QWidget;
    ShapeKind kind = ShapeKind::Rectangle;
    bool filled = true;
    QColor fill, border;
    int borderWidthPx = 1;  // at zoom 1

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int borderWidth = std::max(1, int(std::lround(borderWidthPx * zoom::value())));
        p.setRenderHint(QPainter::Antialiasing, kind != ShapeKind::Rectangle);
        p.setPen(QPen(border, borderWidth));
        p.setBrush(filled ? QBrush(fill) : Qt::NoBrush);
        const double half = borderWidth / 2.0;
        const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
        switch (kind) {
        case ShapeKind::Rectangle: p.drawRect(r); break;
        case ShapeKind::RoundedRectangle: p.drawRoundedRect(r, r.width() / 8, r.height() / 8); break;
        case ShapeKind::Oval: p.drawEllipse(r); break;
        case ShapeKind::Circle: {
            const double side = std::min(r.width(), r.height());
            p.drawEllipse(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
            break;
        }
        }
    }
};

Shape::Shape(Screen& s, QWidget* parent, QString name, int index, const ShapeDesign& d)
    : Control(s, new ShapeView(parent), std::move(name), index), view_(static_cast<ShapeView*>(&widget())), d_(d) {
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    view_->kind = d.kind;
    view_->filled = d.filled;
    view_->border = toQColor(d.border);
    view_->borderWidthPx = d.borderWidthPx;
    back_ = d.fill;
    coloursChanged();
    setRect(d.rect);
    setVisible(d.visible);
}

void Shape::coloursChanged() {
    view_->fill = toQColor(back_);
    view_->update();
}

// ---------------------------------------------------------------- Line

namespace {
class LineView : public QWidget {
public:
    LineView(QWidget* parent, const LineDesign& d) : QWidget(parent), d_(d) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(toQColor(d_.colour), std::max(1.0, d_.widthPx * zoom::value())));
        // The widget's corner sits at the smaller x and y, so both ends are drawn relative to it
        // and the slope is kept: x1 = 300 and x2 = 100 run from 200 to 0.
        const int l = std::min(d_.x1, d_.x2), t = std::min(d_.y1, d_.y2);
        p.drawLine(zoom::px(d_.x1 - l), zoom::px(d_.y1 - t), zoom::px(d_.x2 - l), zoom::px(d_.y2 - t));
    }

private:
    LineDesign d_;
};
}  // namespace

Line::Line(Screen& s, QWidget* parent, QString name, int index, const LineDesign& d)
    : Control(s, new LineView(parent, d), std::move(name), index), d_(d) {
    widget().setAttribute(Qt::WA_TransparentForMouseEvents);
    const int l = std::min(d.x1, d.x2), t = std::min(d.y1, d.y2);
    // The extra 30 gives the widget some thickness: a horizontal line has equal y values and would
    // otherwise get a height of 0 and never be painted.
    setRect({l, t, std::abs(d.x2 - d.x1) + 30, std::abs(d.y2 - d.y1) + 30});
}

// ---------------------------------------------------------------- PictureBox

class PictureBoxView : public QWidget {
public:
    using QWidget::QWidget;
    QColor back;
    QPixmap picture;
    bool border = true;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), back);
        if (!picture.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Two pixels on each side keep the picture clear of the border line.
            const QRect inner = rect().adjusted(2, 2, -2, -2);
            // The size asked for is compared, not that of the scaled copy: keeping the proportions
            // usually leaves the copy smaller than inner, and comparing that would rescale at
            // every paint.
            if (scaledKey_ != picture.cacheKey() || scaledFor_ != inner.size()) {
                scaled_ = picture.scaled(inner.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                scaledKey_ = picture.cacheKey();
                scaledFor_ = inner.size();
            }
            // The side the picture does not fill shows the back colour equally on both sides.
            p.drawPixmap(inner.center() - QPoint(scaled_.width() / 2, scaled_.height() / 2), scaled_);
        }
        if (border) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    QPixmap scaled_;
    qint64 scaledKey_ = 0;
    QSize scaledFor_;
};

// As with the button, back_ has to be set before coloursChanged() hands it to the view.
PictureBox::PictureBox(Screen& s, QWidget* parent, QString name, int index, const PictureBoxDesign& d)
    : Control(s, new PictureBoxView(parent), std::move(name), index), view_(static_cast<PictureBoxView*>(&widget())), border_(d.border) {
    view_->border = d.border;
    back_ = d.back;
    coloursChanged();
    if (!d.picture.isEmpty()) view_->picture = QPixmap(d.picture);
    if (!d.accessibleName.isEmpty()) setAccessibleName(d.accessibleName);
    setRect(d.rect);
}

const QPixmap& PictureBox::picture() const { return view_->picture; }

void PictureBox::setPicture(const QPixmap& p) {
    view_->picture = p;
    view_->update();
}

void PictureBox::coloursChanged() {
    view_->back = toQColor(back_);
    view_->update();
}

}  // namespace contalino
