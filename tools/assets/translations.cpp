// The translations as the program loads them. lupdate files each text under the class it is
// written in; the program looks a text up by its Italian words whatever class asks (see
// core/language.cpp), so lrelease is given every text of a language once, under one context. Two
// classes that translate the same Italian words differently are an error the translator must
// solve with a disambiguation (the third argument of tr()). The report says how complete each
// language is.
#include "assets.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <map>

namespace assets {

Translation readTranslation(const QString& ts) {
    QFile f(ts);
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read ") + ts);
    Translation t;
    QXmlStreamReader xml(&f);
    QString context, source, comment, translated;
    bool unfinished = false, numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) t.language = xml.attributes().value(QStringLiteral("language")).toString().section(QLatin1Char('_'), 0, 0);
            else if (name == QLatin1String("name")) context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                source.clear(), comment.clear(), translated.clear(), unfinished = false;
                numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
            }
            else if (name == QLatin1String("source")) source = xml.readElementText();
            else if (name == QLatin1String("comment")) comment = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                unfinished = type == QLatin1String("unfinished") || type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) source.clear();
                if (!numerus) translated = xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                const QString form = xml.readElementText();
                if (form.isEmpty()) unfinished = true;  // a form left for the translator
                translated += form + Translation::kFormEnd;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !source.isEmpty()) {
            const QString key = comment.isEmpty() ? source : source + QChar(4) + comment;
            if (unfinished || translated.isEmpty()) {
                if (!t.texts.count(key)) t.missing.insert(key);
                continue;
            }
            t.missing.erase(key);
            const auto [at, added] = t.texts.emplace(key, translated);
            if (!added && at->second != translated)
                fail(QStringLiteral("%1: \"%2\" is translated \"%3\" and \"%4\" (in %5): give one of them a disambiguation")
                         .arg(QFileInfo(ts).fileName(), source, at->second, translated, context));
        }
    }
    if (xml.hasError()) fail(QStringLiteral("%1: %2 at line %3").arg(ts, xml.errorString()).arg(xml.lineNumber()));
    if (t.language.isEmpty()) t.language = QFileInfo(ts).completeBaseName().section(QLatin1Char('_'), 1);
    return t;
}

void writeFlatTranslation(const QString& ts, const QString& out) {
    const Translation t = readTranslation(ts);
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + out);
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), t.language);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("it"));
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QStringLiteral("contalino"));
    for (const auto& [key, translated] : t.texts) {
        const bool numerus = translated.endsWith(Translation::kFormEnd);
        xml.writeStartElement(QStringLiteral("message"));
        if (numerus) xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        xml.writeTextElement(QStringLiteral("source"), key.section(QChar(4), 0, 0));
        if (key.contains(QChar(4))) xml.writeTextElement(QStringLiteral("comment"), key.section(QChar(4), 1));
        if (numerus) {
            xml.writeStartElement(QStringLiteral("translation"));
            for (const QString& form : translated.split(Translation::kFormEnd, Qt::SkipEmptyParts)) xml.writeTextElement(QStringLiteral("numerusform"), form);
            xml.writeEndElement();
        } else {
            xml.writeTextElement(QStringLiteral("translation"), translated);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    const std::size_t all = t.texts.size() + t.missing.size();
    std::printf("Translation %s: %zu of %zu texts translated%s\n", qPrintable(t.language), t.texts.size(), all,
                t.missing.empty() ? ", complete" : ", not complete (the untranslated ones show in Italian)");
}

}  // namespace assets
