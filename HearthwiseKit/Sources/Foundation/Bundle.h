#pragma once

#include <QHash>
#include <QString>

#include <optional>

// A program's information list: build-time settings by name, such as the share
// service's base addresses. The main bundle's values are fixed by the build
// configuration; tests build bundles of their own.
class Bundle
{
public:
    explicit Bundle(QHash<QString, QString> info = {}) : m_info(std::move(info)) {}

    // The values the build configured (an unset value is absent).
    static const Bundle &main();

    [[nodiscard]] std::optional<QString> infoValue(const QString &key) const;

private:
    QHash<QString, QString> m_info;
};
