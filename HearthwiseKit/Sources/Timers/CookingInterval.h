#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

// One time span found in a step's text ("25-30 minutes"): where it stands, its own
// words, and the length a timer for it runs, in seconds. Equal and hashed over all
// three fields, so a timer can be found again for the very span it was made for.
class CookingInterval
{
    Q_GADGET
    Q_PROPERTY(int location READ location CONSTANT)
    Q_PROPERTY(int length READ length CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(double timeInterval MEMBER timeInterval CONSTANT)

public:
    // A range of UTF-16 code units of the step text, the unit QString counts in.
    struct Range
    {
        int location = 0;
        int length = 0;

        int end() const { return location + length; }
        friend bool operator==(const Range &, const Range &) = default;
    };

    Range range;
    QString name;
    double timeInterval = 0;

    int location() const { return range.location; }
    int length() const { return range.length; }

    // The coded form kept with a stored timer: {"range": [location, length], "name", "timeInterval"}.
    QJsonObject toJson() const;
    [[nodiscard]] static std::optional<CookingInterval> fromJson(const QJsonObject &object);

    friend bool operator==(const CookingInterval &, const CookingInterval &) = default;
};

size_t qHash(const CookingInterval &interval, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(CookingInterval)
