// pseudotranslate TEMPLATE OUTPUT LANGUAGE
// Writes a translation of the template (an lupdate .ts file) into LANGUAGE in
// which every text is its source in brackets, "Mark" as "[Mark]", so that a
// text that shows without brackets is one the program does not translate.

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

QString bracketed(const QString &source)
{
    return u'[' + source + u']';
}

// Copies the template, replacing each message's translation. Every message
// holds its source before its translation.
bool pseudoTranslate(QIODevice &in, QIODevice &out, const QString &language)
{
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"TS") {
            writer.writeStartElement(u"TS"_qs);
            writer.writeAttribute(u"version"_qs, reader.attributes().value(u"version"_qs).toString());
            writer.writeAttribute(u"language"_qs, language);
            writer.writeAttribute(u"sourcelanguage"_qs, reader.attributes().value(u"sourcelanguage"_qs).toString());
        } else if (reader.isStartElement() && reader.name() == u"message") {
            numerus = reader.attributes().value(u"numerus"_qs) == u"yes";
            writer.writeCurrentToken(reader);
        } else if (reader.isStartElement() && reader.name() == u"source") {
            source = reader.readElementText();
            writer.writeTextElement(u"source"_qs, source);
        } else if (reader.isStartElement() && reader.name() == u"translation") {
            reader.skipCurrentElement();
            writer.writeStartElement(u"translation"_qs);
            if (numerus) {
                // As many forms as any language has: lrelease keeps those the language uses.
                for (int form = 0; form < 6; ++form)
                    writer.writeTextElement(u"numerusform"_qs, bracketed(source));
            } else {
                writer.writeCharacters(bracketed(source));
            }
            writer.writeEndElement();
        } else if (reader.isDTD()) {
            writer.writeDTD(u"<!DOCTYPE TS>"_qs);
        } else if (!reader.isStartDocument()) {
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "%s\n", qPrintable(reader.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: pseudotranslate TEMPLATE OUTPUT LANGUAGE\n");
        return 2;
    }
    QFile in(arguments.at(1));
    QFile out(arguments.at(2));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot open %s or %s\n", qPrintable(arguments.at(1)), qPrintable(arguments.at(2)));
        return 1;
    }
    out.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    return pseudoTranslate(in, out, arguments.at(3)) ? 0 : 1;
}
