#include "support/translations.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QXmlStreamReader>

namespace contalino::test {

TsFile readTs(const QString& path) {
    TsFile ts;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return ts;
    QXmlStreamReader xml(&f);
    QString source, comment;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("TS")) ts.language = xml.attributes().value(QStringLiteral("language")).toString();
        else if (xml.name() == QLatin1String("message")) {
            source.clear(), comment.clear();
            numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
        }
        else if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment")) comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            if (numerus) {
                QStringList forms;
                while (xml.readNextStartElement())
                    if (xml.name() == QLatin1String("numerusform")) forms << xml.readElementText();
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
                if (type == QLatin1String("unfinished") || forms.isEmpty() || forms.contains(QString())) ts.unfinished << source;
                for (const QString& form : forms) ts.messages.emplace_back(source, comment, form);
                ts.counted.emplace_back(source, forms);
                continue;
            }
            const QString text = xml.readElementText();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
            if (type == QLatin1String("unfinished") || text.isEmpty()) ts.unfinished << source;
            else ts.messages.emplace_back(source, comment, text);
        }
    }
    return ts;
}

QStringList translationFiles() {
    QStringList files;
    const QDir dir(QStringLiteral(CONTALINO_TRANSLATIONS_DIR));
    for (const QString& f : dir.entryList({QStringLiteral("contalino_*.ts")}, QDir::Files)) files << dir.filePath(f);
    return files;
}

std::set<QString> italianTextsTranslatedIn(const QString& language) {
    std::set<QString> italian;
    for (const QString& file : translationFiles()) {
        const TsFile ts = readTs(file);
        if (ts.language != language) continue;
        for (const auto& [source, comment, text] : ts.messages)
            if (text != source) italian.insert(source);
    }
    return italian;
}

QStringList textsShownBy(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        if (const auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) texts << e->text() << e->placeholderText();
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
        if (const auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
        if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(); ++c) texts << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < std::min(m->rowCount(), 60); ++r)
                for (int c = 0; c < m->columnCount(); ++c) texts << m->index(r, c).data().toString() << m->index(r, c).data(Qt::ToolTipRole).toString();
        }
        texts << w->accessibleName() << w->toolTip();
    }
    for (const QAction* a : window.findChildren<QAction*>()) texts << a->text() << a->toolTip();
    texts.removeAll(QString());
    return texts;
}

}  // namespace contalino::test
