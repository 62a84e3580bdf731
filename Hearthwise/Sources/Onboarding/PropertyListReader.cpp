#include "Onboarding/PropertyListReader.h"

#include <QDateTime>
#include <QXmlStreamReader>

namespace {

class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_xml(bytes) {}

    std::optional<QVariant> document()
    {
        if (!nextElement() || m_xml.name() != u"plist")
            return std::nullopt;
        if (!nextElement())
            return std::nullopt;
        std::optional<QVariant> value = element();
        // Only the closing plist element may follow the one value.
        if (!value || nextElement() || m_xml.hasError() || !m_xml.isEndElement() || m_xml.name() != u"plist")
            return std::nullopt;
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement() || (m_xml.isCharacters() && !m_xml.isWhitespace()))
                return std::nullopt;
        }
        if (m_xml.hasError())
            return std::nullopt;
        return value;
    }

private:
    // Moves to the next start element; false at an end element, the end or an error.
    // Text other than blanks between elements is an error.
    bool nextElement()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                return true;
            if (m_xml.isEndElement())
                return false;
            if (m_xml.isCharacters() && !m_xml.isWhitespace()) {
                m_xml.raiseError(QStringLiteral("text outside a value"));
                return false;
            }
        }
        return false;
    }

    // The value of the current start element; the reader ends on its end element.
    std::optional<QVariant> element()
    {
        const QString name = m_xml.name().toString();
        if (name == u"dict")
            return dictionary();
        if (name == u"array")
            return array();
        if (name == u"true" || name == u"false") {
            if (!m_xml.readElementText().isEmpty())
                return std::nullopt;
            return QVariant(name == u"true");
        }
        const QString text = m_xml.readElementText();
        if (m_xml.hasError())
            return std::nullopt;
        if (name == u"string")
            return QVariant(text);
        if (name == u"integer") {
            bool ok = false;
            const qint64 number = text.trimmed().toLongLong(&ok);
            return ok ? std::optional<QVariant>(number) : std::nullopt;
        }
        if (name == u"real") {
            bool ok = false;
            const double number = text.trimmed().toDouble(&ok);
            return ok ? std::optional<QVariant>(number) : std::nullopt;
        }
        if (name == u"data") {
            auto decoded = QByteArray::fromBase64Encoding(text.simplified().remove(u' ').toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
            return decoded ? std::optional<QVariant>(*decoded) : std::nullopt;
        }
        if (name == u"date") {
            const QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
            return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<QVariant> dictionary()
    {
        QVariantMap map;
        while (nextElement()) {
            if (m_xml.name() != u"key")
                return std::nullopt;
            const QString key = m_xml.readElementText();
            if (m_xml.hasError() || !nextElement())
                return std::nullopt;
            std::optional<QVariant> value = element();
            if (!value)
                return std::nullopt;
            map.insert(key, *value);
        }
        if (m_xml.hasError())
            return std::nullopt;
        return QVariant(map);
    }

    std::optional<QVariant> array()
    {
        QVariantList list;
        while (nextElement()) {
            std::optional<QVariant> value = element();
            if (!value)
                return std::nullopt;
            list.append(*value);
        }
        if (m_xml.hasError())
            return std::nullopt;
        return QVariant(list);
    }

    QXmlStreamReader m_xml;
};

} // namespace

namespace PropertyListReader {

[[nodiscard]] std::optional<QVariant> read(const QByteArray &bytes)
{
    return Reader(bytes).document();
}

} // namespace PropertyListReader
