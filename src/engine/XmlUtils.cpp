/*
 * Merges two XML texts by reducing each to its root's name and the spellings of its child
 * elements, then joining the lists and comparing plain strings.
 */
#include "engine/XmlUtils.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Tovrik::XmlUtils {
namespace {

struct Document {
    QString Root;
    QStringList Elements;
};

/// The element that `reader` has just entered, in a spelling that is the same for equal elements.
QString ReadElement(QXmlStreamReader& reader)
{
    QString text;
    QXmlStreamWriter writer(&text);
    // Stops on the end tag without reading on, since `Read` looks for the next sibling from there.
    // Blank text is dropped, so indentation does not make equal elements differ.
    for (int depth = 0; !reader.hasError(); reader.readNext()) {
        if (!reader.isWhitespace())
            writer.writeCurrentToken(reader);
        depth += reader.isStartElement() - reader.isEndElement();
        if (depth == 0)
            break;
    }
    return text;
}

std::optional<Document> Read(const std::string& xml)
{
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    if (!reader.readNextStartElement())
        return std::nullopt;
    Document document{reader.qualifiedName().toString(), {}};
    while (reader.readNextStartElement())
        document.Elements.append(ReadElement(reader));
    // The loop ends both at the root's end tag and at an error; this tells them apart.
    return reader.hasError() ? std::nullopt : std::optional(document);
}

} // namespace

void MergeElements(std::string& destination, const std::string& source)
{
    const std::optional<Document> first = Read(destination);
    const std::optional<Document> second = Read(source);
    if (!first || !second)
        return;
    QStringList elements = first->Elements + second->Elements;
    elements.removeDuplicates();
    // Both arguments go in at once, so a `%1` inside an element is left as it is.
    destination = QString("<%1>%2</%1>").arg(first->Root, elements.join("")).toStdString();
}

} // namespace Tovrik::XmlUtils
