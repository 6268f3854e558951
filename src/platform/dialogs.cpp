#include "platform/dialogs.h"

#include "platform/units.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace contalino {

BoxAnswer QtDialogs::message(const QString& text, BoxIcon icon, BoxButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Contalino"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    case BoxIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case BoxIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (buttons == BoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Large enough for a child to read, at the program's zoom.
    QFont f = box.font();
    f.setPixelSize(std::max(14, int(16 * zoom::value())));
    box.setFont(f);
    const int r = box.exec();
    if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
    return r == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

void installItalianTranslation() {
    auto* t = new QTranslator(qApp);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (t->load(QStringLiteral("qtbase_it"), dir) || t->load(QStringLiteral("qtbase_it"), QApplication::applicationDirPath() + QStringLiteral("/translations")))
        QApplication::installTranslator(t);
    else
        delete t;
}

}  // namespace contalino
