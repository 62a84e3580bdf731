#include "Onboarding/WhatsNew.h"

#include "Logging/ProgramLoggers.h"
#include "Onboarding/PropertyListReader.h"

#include <QFile>
#include <QVariant>

namespace {

[[nodiscard]] std::optional<WhatsNew::Option> decodeOption(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    QStringList fields;
    for (const char *key : {"image", "title", "description"}) {
        const QVariant field = map.value(QString::fromLatin1(key));
        if (field.typeId() != QMetaType::QString)
            return std::nullopt;
        fields << field.toString();
    }
    return WhatsNew::Option{fields.at(0), fields.at(1), fields.at(2)};
}

[[nodiscard]] std::optional<QList<WhatsNew::Option>> decodeOptions(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<WhatsNew::Option> options;
    for (const QVariant &entry : value.toList()) {
        std::optional<WhatsNew::Option> option = decodeOption(entry);
        if (!option)
            return std::nullopt;
        options.append(*option);
    }
    return options;
}

QByteArray resource(const QString &name)
{
    QFile file(QStringLiteral(":/Hearthwise/Onboarding/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ProgramLoggers::app().error((QStringLiteral("Cannot read the resource ") + name).toStdString(), Scrivano::Category::app);
        return {};
    }
    return file.readAll();
}

} // namespace

QList<WhatsNew::Option> WhatsNew::decodeWelcome(const QByteArray &plist)
{
    const std::optional<QVariant> value = PropertyListReader::read(plist);
    if (!value)
        return {};
    return decodeOptions(*value).value_or(QList<Option>());
}

QMap<QString, QList<WhatsNew::Option>> WhatsNew::decodeOptionsByVersion(const QByteArray &plist)
{
    const std::optional<QVariant> value = PropertyListReader::read(plist);
    if (!value || value->typeId() != QMetaType::QVariantMap)
        return {};
    QMap<QString, QList<Option>> byVersion;
    const QVariantMap map = value->toMap();
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        std::optional<QList<Option>> options = decodeOptions(entry.value());
        if (!options)
            return {};
        byVersion.insert(entry.key(), *options);
    }
    return byVersion;
}

const QList<WhatsNew::Option> &WhatsNew::welcomeOptions()
{
    static const QList<Option> options = decodeWelcome(resource(QStringLiteral("Welcome.plist")));
    return options;
}

const QMap<QString, QList<WhatsNew::Option>> &WhatsNew::optionsByVersion()
{
    static const QMap<QString, QList<Option>> options = decodeOptionsByVersion(resource(QStringLiteral("WhatsNew.plist")));
    return options;
}

QString WhatsNew::screenName() const
{
    return isWelcome() ? QStringLiteral("Welcome") : QStringLiteral("What's new in version");
}

WhatsNew::Title WhatsNew::title(const QString &localizedTitle, const QString &brand, bool welcome)
{
    const QString exclamation = welcome ? QStringLiteral("!") : QString();
    const qsizetype at = brand.isEmpty() ? -1 : localizedTitle.indexOf(brand);
    if (at < 0)
        return {localizedTitle + u' ', brand, exclamation};
    return {localizedTitle.left(at), brand, localizedTitle.mid(at + brand.size()) + exclamation};
}
