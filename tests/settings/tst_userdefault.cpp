#include "Environment/AppEnvironment.h"
#include "Settings/UserDefault.h"
#include "Model/Sort.h"
#include "Settings/UserDefaults.h"

#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

namespace {

// A small coded type: stored as the data of its JSON form.
struct Portion
{
    QString name;
    int grams = 0;

    QJsonObject toJson() const { return {{"name", name}, {"grams", grams}}; }
    static std::optional<Portion> fromJson(const QJsonObject &json)
    {
        if (!json.value("name").isString() || !json.value("grams").isDouble())
            return std::nullopt;
        return Portion{json.value("name").toString(), json.value("grams").toInt()};
    }
    bool operator==(const Portion &) const = default;
};

KeyValueStore &store()
{
    return UserDefaults::standard();
}

// Writes `value`, then checks it reads back here and through a second wrapper on the
// same key, and that the default shows once the key is gone.
template <typename T>
void checkRoundTrip(const T &defaultValue, const T &value)
{
    const QString key = QStringLiteral("Test.") + QString::fromLatin1(QTest::currentDataTag());
    UserDefault<T> setting(defaultValue, key, store());
    QCOMPARE(setting.value(), defaultValue);
    setting.setValue(value);
    QCOMPARE(setting.value(), value);
    QCOMPARE(UserDefault<T>(defaultValue, key, store()).value(), value);
    store().removeObject(key);
    QCOMPARE(setting.value(), defaultValue);
}

} // namespace

class UserDefaultTest : public QObject
{
    Q_OBJECT

private slots:
    void valueKinds_data();
    void valueKinds();
    void unreadableValueGivesDefault_data();
    void unreadableValueGivesDefault();
    void modelRecordIsStoredAsItsCodedForm();
    void writingNothingRemovesTheKey();
    void publisherGivesCurrentThenWrittenValues();
    void testingKeepsEverySettingInStandardDefaults();
};

void UserDefaultTest::valueKinds_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"boolean", "integer", "int64", "float", "double", "text", "date", "coded", "optional text",
                             "optional date", "text list",
                             "model record", "optional model record"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void UserDefaultTest::valueKinds()
{
    QFETCH(QString, kind);
    const QDateTime date(QDate(2025, 6, 1), QTime(8, 30, 0, 125), QTimeZone::utc());
    if (kind == "boolean")
        checkRoundTrip(true, false);
    else if (kind == "integer")
        checkRoundTrip(7, -12);
    else if (kind == "int64")
        checkRoundTrip(qint64(0), qint64(1) << 53);
    else if (kind == "float")
        checkRoundTrip(1.5f, 0.1f);
    else if (kind == "double")
        checkRoundTrip(0.0, 1.0 / 3.0);
    else if (kind == "text")
        checkRoundTrip(QStringLiteral("default"), QStringLiteral("Borscht 🍲"));
    else if (kind == "date")
        checkRoundTrip(QDateTime(), date);
    else if (kind == "coded")
        checkRoundTrip(Portion{"none", 0}, Portion{"flour", 250});
    else if (kind == "optional text")
        checkRoundTrip(std::optional<QString>(), std::optional<QString>(QStringLiteral("x")));
    else if (kind == "optional date")
        checkRoundTrip(std::optional<QDateTime>(), std::optional<QDateTime>(date));
    else if (kind == "text list")
        checkRoundTrip(QStringList(), QStringList{"ru", "en"});
    else if (kind == "model record")
        checkRoundTrip(Sort(Sort::Kind::name, true), Sort(Sort::Kind::cookingTime, false));
    else if (kind == "optional model record")
        checkRoundTrip(std::optional<Sort>(), std::optional<Sort>(Sort(Sort::Kind::opened, true)));
}

void UserDefaultTest::unreadableValueGivesDefault_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("kind");
    QTest::newRow("text as integer") << QVariant(QStringLiteral("12")) << QStringLiteral("integer");
    QTest::newRow("fraction as integer") << QVariant(2.5) << QStringLiteral("integer");
    QTest::newRow("integer too big for int") << QVariant(qint64(1) << 40) << QStringLiteral("integer");
    QTest::newRow("integer as text") << QVariant(qint64(3)) << QStringLiteral("text");
    QTest::newRow("data as boolean") << QVariant(QByteArray("true")) << QStringLiteral("boolean");
    QTest::newRow("broken JSON as coded") << QVariant(QByteArray("{\"name\":")) << QStringLiteral("coded");
    QTest::newRow("other JSON as coded") << QVariant(QByteArray("[1,2]")) << QStringLiteral("coded");
    QTest::newRow("integer as coded") << QVariant(qint64(5)) << QStringLiteral("coded");
    QTest::newRow("text as optional date") << QVariant(QStringLiteral("2025-01-01")) << QStringLiteral("optional date");
}

void UserDefaultTest::unreadableValueGivesDefault()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, kind);
    const QString key = QStringLiteral("Test.wrong.") + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(store().setValue(key, stored));
    if (kind == "integer")
        QCOMPARE(UserDefault<int>(-1, key, store()).value(), -1);
    else if (kind == "text")
        QCOMPARE(UserDefault<QString>(QStringLiteral("d"), key, store()).value(), QStringLiteral("d"));
    else if (kind == "boolean")
        QCOMPARE(UserDefault<bool>(false, key, store()).value(), false);
    else if (kind == "coded")
        QCOMPARE(UserDefault<Portion>(Portion{"d", 1}, key, store()).value(), (Portion{"d", 1}));
    else if (kind == "optional date")
        QCOMPARE(UserDefault<std::optional<QDateTime>>(key, store()).value(), std::nullopt);
}

void UserDefaultTest::modelRecordIsStoredAsItsCodedForm()
{
    UserDefault<Sort> sort(Sort(Sort::Kind::name, true), QStringLiteral("Test.sort"), store());
    sort.setValue(Sort(Sort::Kind::openCount, false));
    QCOMPARE(store().data(QStringLiteral("Test.sort")),
             std::optional<QByteArray>(R"({"kind":"open_count","ascending":false})"));
}

void UserDefaultTest::writingNothingRemovesTheKey()
{
    UserDefault<std::optional<qint64>> setting(QStringLiteral("Test.removed"), store());
    setting.setValue(12);
    QCOMPARE(store().integer(QStringLiteral("Test.removed")), std::optional<qint64>(12));
    setting.setValue(std::nullopt);
    QVERIFY(!store().object(QStringLiteral("Test.removed")).isValid());
    QCOMPARE(setting.value(), std::nullopt);
}

void UserDefaultTest::publisherGivesCurrentThenWrittenValues()
{
    store().setValue(QStringLiteral("Test.published"), QStringLiteral("before"));
    UserDefault<QString> setting(QString(), QStringLiteral("Test.published"), store());
    QStringList received;
    setting.publisher().subscribe(this, [&](const QString &value) { received.append(value); });
    setting.setValue(QStringLiteral("one"));
    setting.setValue(QStringLiteral("one"));
    QCOMPARE(received, (QStringList{"before", "one", "one"}));
}

void UserDefaultTest::testingKeepsEverySettingInStandardDefaults()
{
    QVERIFY(AppEnvironment::configuration().isTesting());
    UserDefault<bool> setting(false, QStringLiteral("Test.redirected"), UserDefaults::shared());
    setting.setValue(true);
    QCOMPARE(&setting.store(), static_cast<KeyValueStore *>(&UserDefaults::standard()));
    QCOMPARE(UserDefaults::standard().boolean(QStringLiteral("Test.redirected")), std::optional<bool>(true));
    QVERIFY(!UserDefaults::shared().object(QStringLiteral("Test.redirected")).isValid());
}

QTEST_GUILESS_MAIN(UserDefaultTest)
#include "tst_userdefault.moc"
