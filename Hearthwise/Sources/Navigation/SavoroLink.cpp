#include "Navigation/SavoroLink.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// The characters a URL may carry as they are; anything else (blanks, controls,
// non-ASCII) makes the text no URL, as does a "%" without two hex digits.
bool isUrlText(const QString &text)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9\\-._~:/?#\\[\\]@!$&'()*+,;=%]*$"));
    static const QRegularExpression badEscape(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    return allowed.match(text).hasMatch() && !badEscape.match(text).hasMatch();
}

QString decoded(QStringView part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

[[nodiscard]] std::optional<SavoroLink::Host> hostNamed(const QString &host)
{
    if (host == u"newRecipe")
        return SavoroLink::Host::newRecipe;
    if (host == u"profile")
        return SavoroLink::Host::profile;
    if (host == u"recipe")
        return SavoroLink::Host::recipe;
    return std::nullopt;
}

} // namespace

std::optional<SavoroLink> SavoroLink::parse(const QString &rawText)
{
    static const QLatin1String prefix("savoro://");
    if (!rawText.startsWith(prefix, Qt::CaseSensitive) || !isUrlText(rawText))
        return std::nullopt;
    QStringView rest = QStringView(rawText).mid(prefix.size());
    if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0)
        rest = rest.left(hash);
    const qsizetype authorityEnd = [&] {
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest[i] == u'/' || rest[i] == u'?')
                return i;
        }
        return rest.size();
    }();
    QStringView authority = rest.left(authorityEnd);
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0)
        authority = authority.mid(at + 1);
    if (const qsizetype colon = authority.indexOf(u':'); colon >= 0)
        authority = authority.left(colon);
    const std::optional<Host> host = hostNamed(decoded(authority));
    if (!host)
        return std::nullopt;

    SavoroLink link;
    link.m_host = *host;
    const qsizetype question = rest.indexOf(u'?');
    if (question >= 0) {
        for (QStringView item : rest.mid(question + 1).split(u'&')) {
            const qsizetype equals = item.indexOf(u'=');
            if (equals < 0)
                link.m_query.append({decoded(item), std::nullopt});
            else
                link.m_query.append({decoded(item.left(equals)), decoded(item.mid(equals + 1))});
        }
    }
    return link;
}

std::optional<QString> SavoroLink::queryValue(const QString &key) const
{
    for (const auto &[name, value] : m_query) {
        if (name == key)
            return value;
    }
    return std::nullopt;
}

std::optional<qint64> SavoroLink::stepNumber(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < 1)
        return std::nullopt;
    return value;
}
