// The pictures the screens load by path (gif/, gif/contrassegni/, gif/bimbi/, jpg/) and those
// stored with the screen designs.
#include "assets.h"

#include "core/childpictures.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace assets {

void makePictures(const QString& program, const QString& designs) {
    // Counting and comparing pictures: twenty objects a child names at once.
    const QString gif = mkdir(program, QStringLiteral("gif"));
    const char* objects[20] = {"🍎", "🐱", "🐶", "⭐", "🚗", "🎈", "🐟", "🌸", "🍌", "🐸",
                               "⚽", "🍓", "🦋", "🐤", "🍄", "🐢", "🚀", "🍦", "🐘", "☂️"};
    for (int i = 0; i < 20; ++i) saveGif(emoji(u(objects[i]), 160), gif + QStringLiteral("/%1.gif").arg(i + 1));

    // The children's own pictures on "Chi sei?".
    const QString signs = mkdir(gif, QStringLiteral("contrassegni"));
    for (int i = 0; i < contalino::kChildPictureCount; ++i)
        saveGif(emoji(u(contalino::kChildPictures[std::size_t(i)].glyph), 160), signs + QStringLiteral("/%1.gif").arg(i + 1));

    // Hands with 0..9 raised fingers.
    for (int f = 0; f <= 9; ++f) saveGif(handsPicture(f), gif + QStringLiteral("/m%1.gif").arg(f));

    // Ordinal pictures: a plain and a coloured version of nine things.
    const char* ordinals[9] = {"🐟", nullptr, "🦋", "⛺", "🌲", "🔔", "🌼", "🍌", "🍓"};
    for (int i = 0; i < 9; ++i) {
        const QImage coloured = ordinals[i] ? emoji(u(ordinals[i]), 160) : starfish(160);
        saveGif(plainVersion(coloured), gif + QStringLiteral("/%1a.gif").arg(i + 1));
        saveGif(coloured, gif + QStringLiteral("/%1b.gif").arg(i + 1));
    }

    // Children with an empty name tag.
    const QString bimbi = mkdir(gif, QStringLiteral("bimbi"));
    for (int n = 3; n <= 6; ++n) saveGif(child(n - 3), bimbi + QStringLiteral("/%1.gif").arg(n));

    // Cards: twelve object kinds, 0..9 objects each.
    const QString jpg = mkdir(program, QStringLiteral("jpg"));
    const char letters[12] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'l', 'm', 'n'};
    const char* cardObjects[12] = {"🍎", "🚗", "🐟", "⭐", "🌸", "🎈", "🐤", "🍌", "⚽", "🍓", "🐞", "🍐"};
    for (int k = 0; k < 12; ++k)
        for (int n = 0; n <= 9; ++n) {
            const QString path = jpg + QStringLiteral("/%1%2.jpg").arg(QLatin1Char(letters[k])).arg(n);
            if (!card(u(cardObjects[k]), n).save(path, "JPG", 88)) fail(QStringLiteral("cannot write ") + path);
        }

    // Pictures stored with the designs.
    QDir().mkpath(designs);
    const struct {
        const char* name;
        const char* glyph;
    } icons[] = {
        {"avvio", "🚀"},       {"percorso", "💾"},   {"indietro", "⬅️"}, {"avanti", "➡️"},
        {"si", "😄"},          {"no", "😢"},         {"riascolta", "🔊"},  {"icona", "🙂"},    {"creatura", "🐙"},
        {"cursore", "🐥"},     {"ricomincia", "🗑️"}, {"conferma", "✔️"},
    };
    for (const auto& icon : icons) savePng(emoji(u(icon.glyph), 96), designs + QStringLiteral("/%1.png").arg(QLatin1String(icon.name)));
    {
        // A computer mouse in strong colours, so that it reads on the menu's grey button (the
        // emoji's is white on grey).
        QImage img = canvas(96, 96);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 20, 60), 4));
        p.setBrush(QColor(30, 90, 200));
        p.drawRoundedRect(QRectF(26, 14, 44, 70), 22, 22);
        p.drawLine(QPointF(26, 42), QPointF(70, 42));
        p.drawLine(QPointF(48, 14), QPointF(48, 42));
        p.setBrush(QColor(255, 200, 40));
        p.drawRoundedRect(QRectF(44, 22, 8, 14), 4, 4);  // the wheel
        p.setPen(QPen(QColor(20, 20, 60), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath([] {
            QPainterPath cable(QPointF(48, 14));
            cable.cubicTo(QPointF(48, 2), QPointF(70, 10), QPointF(80, 2));
            return cable;
        }());
        p.end();
        savePng(img, designs + QStringLiteral("/esercitati.png"));
    }
    {
        // A raised hand on a stop sign.
        QImage img = emoji(u("🛑"), 96);
        QPainter p(&img);
        drawEmoji(p, u("✋"), QRectF(22, 20, 52, 52));
        p.end();
        savePng(img, designs + QStringLiteral("/esci.png"));
    }
    {
        // A loudspeaker with musical notes.
        QImage img = canvas(96, 96);
        QPainter p(&img);
        drawEmoji(p, u("🔊"), QRectF(0, 16, 72, 72));
        drawEmoji(p, u("🎵"), QRectF(56, 2, 40, 40));
        p.end();
        savePng(img, designs + QStringLiteral("/riascolta.png"));
    }
}

}  // namespace assets
