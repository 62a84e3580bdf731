#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The content of the welcome or a what's-new sheet: which of the two, and the
// feature rows to show. The rows come from two property lists built into the app:
// "Welcome.plist", an array of options, and "WhatsNew.plist", a dictionary from a
// version key (major.minor) to its options. An option is a dictionary with the
// strings "image" (a symbol name), "title" and "description" (text keys); other keys
// are ignored. A resource with one faulty option counts as empty.
struct WhatsNew {
    struct Option {
        QString image;
        QString title;
        QString description;
        bool operator==(const Option &) const = default;
    };

    // Absent for the welcome; the version key of an update otherwise.
    std::optional<QString> version;
    QList<Option> options;

    bool isWelcome() const { return !version.has_value(); }
    bool operator==(const WhatsNew &) const = default;

    // The built-in resources, read once per process.
    static const QList<Option> &welcomeOptions();
    static const QMap<QString, QList<Option>> &optionsByVersion();

    // The decoders of the two resources' bytes; empty for anything not as described.
    static QList<Option> decodeWelcome(const QByteArray &plist);
    static QMap<QString, QList<Option>> decodeOptionsByVersion(const QByteArray &plist);

    // The sheet's screen name for analytics: "Welcome" or "What's new in version".
    QString screenName() const;

    // The title line around the brand, which shows in the accent colour: the localised
    // title, the brand, and "!" after the welcome's. A translation that already names
    // the brand ("Welcome to Savoro") keeps its own wording and gets no second one.
    struct Title {
        QString before;
        QString brand;
        QString after;
        bool operator==(const Title &) const = default;
    };
    static Title title(const QString &localizedTitle, const QString &brand, bool welcome);
};
