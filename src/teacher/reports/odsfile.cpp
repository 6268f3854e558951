#include "teacher/reports/odsfile.h"
#include "platform/texts.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <zip.h>

#include <memory>

namespace contalino::teacher {

namespace {

constexpr const char* kMime = "application/vnd.oasis.opendocument.spreadsheet";
constexpr const char* kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr const char* kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr const char* kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr const char* kStyle = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr const char* kFo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
constexpr const char* kNumber = "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0";
constexpr const char* kManifest = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

// Text from a disk may hold characters XML cannot carry (control characters, lone surrogates):
// they are left out, so that the file always opens.
QString xmlSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF) continue;
        out += c;
    }
    return out;
}

void dataStyles(QXmlStreamWriter& x) {
    // dd/mm/yyyy, as an Italian register writes a date.
    x.writeStartElement(kNumber, "date-style");
    x.writeAttribute(kStyle, "name", "Ndate");
    x.writeEmptyElement(kNumber, "day");
    x.writeAttribute(kNumber, "style", "long");
    x.writeTextElement(kNumber, "text", "/");
    x.writeEmptyElement(kNumber, "month");
    x.writeAttribute(kNumber, "style", "long");
    x.writeTextElement(kNumber, "text", "/");
    x.writeEmptyElement(kNumber, "year");
    x.writeAttribute(kNumber, "style", "long");
    x.writeEndElement();
    x.writeStartElement(kNumber, "percentage-style");
    x.writeAttribute(kStyle, "name", "Npercent");
    x.writeEmptyElement(kNumber, "number");
    x.writeAttribute(kNumber, "decimal-places", "0");
    x.writeAttribute(kNumber, "min-integer-digits", "1");
    x.writeTextElement(kNumber, "text", "%");
    x.writeEndElement();
    auto cellStyle = [&](const char* name, const char* data, bool bold) {
        x.writeStartElement(kStyle, "style");
        x.writeAttribute(kStyle, "name", name);
        x.writeAttribute(kStyle, "family", "table-cell");
        if (data) x.writeAttribute(kStyle, "data-style-name", data);
        if (bold) {
            x.writeEmptyElement(kStyle, "text-properties");
            x.writeAttribute(kFo, "font-weight", "bold");
        }
        x.writeEndElement();
    };
    cellStyle("Cdate", "Ndate", false);
    cellStyle("Cpercent", "Npercent", false);
    cellStyle("Chead", nullptr, true);
}

void columnStyles(QXmlStreamWriter& x, const std::vector<OdsSheet>& sheets) {
    for (std::size_t s = 0; s < sheets.size(); ++s)
        for (std::size_t c = 0; c < sheets[s].columnWidthsCm.size(); ++c) {
            x.writeStartElement(kStyle, "style");
            x.writeAttribute(kStyle, "name", QStringLiteral("co%1_%2").arg(s).arg(c));
            x.writeAttribute(kStyle, "family", "table-column");
            x.writeEmptyElement(kStyle, "table-column-properties");
            x.writeAttribute(kStyle, "column-width", QStringLiteral("%1cm").arg(sheets[s].columnWidthsCm[c], 0, 'f', 2));
            x.writeEndElement();
        }
}

void textParagraph(QXmlStreamWriter& x, const QString& text) {
    x.writeStartElement(kText, "p");
    x.writeCharacters(xmlSafe(text));
    x.writeEndElement();
}

void cell(QXmlStreamWriter& x, const OdsCell& value) {
    x.writeStartElement(kTable, "table-cell");
    if (const auto* t = std::get_if<QString>(&value)) {
        x.writeAttribute(kOffice, "value-type", "string");
        textParagraph(x, *t);
    } else if (const auto* n = std::get_if<double>(&value)) {
        x.writeAttribute(kOffice, "value-type", "float");
        x.writeAttribute(kOffice, "value", QString::number(*n, 'g', 15));
        textParagraph(x, QLocale(QLocale::Italian).toString(*n, 'g', 15));
    } else if (const auto* p = std::get_if<Percent>(&value)) {
        x.writeAttribute(kTable, "style-name", "Cpercent");
        x.writeAttribute(kOffice, "value-type", "percentage");
        x.writeAttribute(kOffice, "value", QString::number(p->share, 'g', 15));
        textParagraph(x, QStringLiteral("%1%").arg(std::lround(p->share * 100)));
    } else if (const auto* d = std::get_if<QDate>(&value)) {
        x.writeAttribute(kTable, "style-name", "Cdate");
        x.writeAttribute(kOffice, "value-type", "date");
        x.writeAttribute(kOffice, "date-value", d->toString(Qt::ISODate));
        textParagraph(x, d->toString(QStringLiteral("dd/MM/yyyy")));
    }
    x.writeEndElement();
}

QByteArray content(const std::vector<OdsSheet>& sheets) {
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.writeStartDocument();
    x.writeNamespace(kOffice, "office");
    x.writeNamespace(kTable, "table");
    x.writeNamespace(kText, "text");
    x.writeNamespace(kStyle, "style");
    x.writeNamespace(kFo, "fo");
    x.writeNamespace(kNumber, "number");
    x.writeStartElement(kOffice, "document-content");
    x.writeAttribute(kOffice, "version", "1.2");
    x.writeStartElement(kOffice, "automatic-styles");
    dataStyles(x);
    columnStyles(x, sheets);
    x.writeEndElement();
    x.writeStartElement(kOffice, "body");
    x.writeStartElement(kOffice, "spreadsheet");
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const OdsSheet& sheet = sheets[s];
        x.writeStartElement(kTable, "table");
        // A sheet's name may not hold []*?:/\ and is at most 31 characters in the other programs.
        QString name = xmlSafe(sheet.name);
        name.replace(QRegularExpression(QStringLiteral("[\\[\\]*?:/\\\\']")), QStringLiteral("-"));
        x.writeAttribute(kTable, "name", name.left(31).isEmpty() ? tr("Foglio %1").arg(s + 1) : name.left(31));
        for (std::size_t c = 0; c < sheet.columnWidthsCm.size(); ++c) {
            x.writeEmptyElement(kTable, "table-column");
            x.writeAttribute(kTable, "style-name", QStringLiteral("co%1_%2").arg(s).arg(c));
        }
        if (!sheet.header.isEmpty()) {
            x.writeStartElement(kTable, "table-header-rows");
            x.writeStartElement(kTable, "table-row");
            for (const QString& h : sheet.header) {
                x.writeStartElement(kTable, "table-cell");
                x.writeAttribute(kTable, "style-name", "Chead");
                x.writeAttribute(kOffice, "value-type", "string");
                textParagraph(x, h);
                x.writeEndElement();
            }
            x.writeEndElement();
            x.writeEndElement();
        }
        for (const auto& row : sheet.rows) {
            x.writeStartElement(kTable, "table-row");
            for (const OdsCell& c : row) cell(x, c);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

QByteArray manifest() {
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.writeStartDocument();
    x.writeNamespace(kManifest, "manifest");
    x.writeStartElement(kManifest, "manifest");
    x.writeAttribute(kManifest, "version", "1.2");
    auto entry = [&](const char* path, const char* type) {
        x.writeEmptyElement(kManifest, "file-entry");
        x.writeAttribute(kManifest, "full-path", path);
        x.writeAttribute(kManifest, "media-type", type);
    };
    entry("/", kMime);
    entry("content.xml", "text/xml");
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

}  // namespace

QByteArray odsBytes(const std::vector<OdsSheet>& sheets) {
    // Built in memory: the archive's bytes are written to the file in one go, by QSaveFile.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) return {};
    zip_source_keep(buffer);
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    const QByteArray parts[] = {QByteArray(kMime), manifest(), content(sheets)};
    const char* names[] = {"mimetype", "META-INF/manifest.xml", "content.xml"};
    for (int i = 0; i < 3; ++i) {
        zip_source_t* part = zip_source_buffer(archive.get(), parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
        const zip_int64_t index = part ? zip_file_add(archive.get(), names[i], part, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (part) zip_source_free(part);
            zip_source_free(buffer);
            return {};
        }
        // The type first and stored as it is: that is how a reader recognises the document.
        if (i == 0) zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive.get()) != 0) {
        zip_source_free(buffer);
        return {};
    }
    archive.release();
    QByteArray out;
    zip_stat_t st;
    if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
        out.resize(qsizetype(st.size));
        const zip_int64_t read = zip_source_read(buffer, out.data(), st.size);
        zip_source_close(buffer);
        if (read != zip_int64_t(st.size)) out.clear();
    }
    zip_source_free(buffer);
    return out;
}

bool writeOds(const QString& file, const std::vector<OdsSheet>& sheets, QString* error) {
    const QByteArray bytes = odsBytes(sheets);
    QSaveFile out(file);
    const bool ok = !bytes.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() && out.commit();
    if (!ok && error) *error = tr("Non riesco a scrivere il foglio di calcolo in %1.").arg(file);
    return ok;
}

}  // namespace contalino::teacher
