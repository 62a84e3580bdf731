/*
 * Checks the typed wrapper around one key of a store: a value goes through the wrapper into the
 * standard defaults and comes back, and a default shows where nothing readable is stored. Table
 * rows carry a ready-made function with its values inside, because each row may need another type.
 * Keys are built from the row's tag, so rows do not see each other's values. The remaining cases
 * cover the stored form, removal, published changes and the redirection to one store during tests.
 */
#include "Environment/AppEnvironment.h"
#include "Settings/UserDefault.h"
#include "Model/Sort.h"
#include "Settings/UserDefaults.h"

#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <functional>

namespace {

// A small coded type: stored as the data of its JSON form.
struct Portion
{
    QString name;
    int grams = 0;

    QJsonObject toJson() const { return {{"name", name}, {"grams", grams}}; }
    static std::optional<Portion> fromJson(const QJsonObject &json)
    {
        // A missing field reads as undefined, which is neither text nor number, so it is refused
        // in the same way as a field of the wrong type.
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
    // Holds only if the key is absent at the start, which is why the key is removed again below.
    QCOMPARE(setting.value(), defaultValue);
    setting.setValue(value);
    QCOMPARE(setting.value(), value);
    // A second wrapper shares nothing with the first but the store, so it shows that the value was
    // really written there.
    QCOMPARE(UserDefault<T>(defaultValue, key, store()).value(), value);
    // Removed behind the wrapper's back: `setting` must ask the store on each read, as a
    // remembered value would still show here.
    store().removeObject(key);
    QCOMPARE(setting.value(), defaultValue);
}

// A table row's check: the values it works on are captured in the row itself, so each
// row carries its own data instead of naming a branch of the test.
using Check = std::function<void()>;

template <typename T>
Check roundTrip(const T &defaultValue, const T &value)
{
    // Captured by copy, since the arguments are temporaries that are gone by the time the row
    // runs.
    return [defaultValue, value] { checkRoundTrip(defaultValue, value); };
}

QString wrongKey()
{
    return QStringLiteral("Test.wrong.") + QString::fromLatin1(QTest::currentDataTag());
}

// The setting reads `defaultValue` from a key whose stored value it cannot read.
template <typename T>
Check readsDefault(const T &defaultValue)
{
    // wrongKey() is called when the check runs and not when the row is built, because the current
    // tag exists only while a row is running.
    return [defaultValue] {
        // Optional types use the constructor without a default and should then read as empty. The
        // choice is made at compile time, so each type compiles just its own branch.
        if constexpr (UserDefaultDetail::IsOptional<T>::value)
            QCOMPARE(UserDefault<T>(wrongKey(), store()).value(), defaultValue);
        else
            QCOMPARE(UserDefault<T>(defaultValue, wrongKey(), store()).value(), defaultValue);
    };
}

} // namespace

// Lets QTest::addColumn and QFETCH carry a `Check`. It stands outside the unnamed namespace
// because it specializes a template of Qt's.
Q_DECLARE_METATYPE(Check)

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
    QTest::addColumn<Check>("roundTrip");
    const QDateTime date(QDate(2025, 6, 1), QTime(8, 30, 0, 125), QTimeZone::utc());
    QTest::newRow("boolean") << roundTrip(true, false);
    QTest::newRow("integer") << roundTrip(7, -12);
    QTest::newRow("int64") << roundTrip(qint64(0), qint64(1) << 53);
    // 0.1f is not exact, but widening it to a double and narrowing it again gives the same float.
    QTest::newRow("float") << roundTrip(1.5f, 0.1f);
    QTest::newRow("double") << roundTrip(0.0, 1.0 / 3.0);
    QTest::newRow("text") << roundTrip(QStringLiteral("default"), QStringLiteral("Borscht 🍲"));
    QTest::newRow("date") << roundTrip(QDateTime(), date);
    QTest::newRow("coded") << roundTrip(Portion{"none", 0}, Portion{"flour", 250});
    QTest::newRow("optional text") << roundTrip(std::optional<QString>(), std::optional<QString>(QStringLiteral("x")));
    QTest::newRow("optional date") << roundTrip(std::optional<QDateTime>(), std::optional<QDateTime>(date));
    QTest::newRow("text list") << roundTrip(QStringList(), QStringList{"ru", "en"});
    QTest::newRow("model record") << roundTrip(Sort(Sort::Kind::name, true), Sort(Sort::Kind::cookingTime, false));
    QTest::newRow("optional model record")
        << roundTrip(std::optional<Sort>(), std::optional<Sort>(Sort(Sort::Kind::opened, true)));
}

void UserDefaultTest::valueKinds()
{
    // The local variable takes the column's name and hides the function template of that name
    // inside this slot.
    QFETCH(Check, roundTrip);
    roundTrip();
}

void UserDefaultTest::unreadableValueGivesDefault_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Check>("readsDefault");
    QTest::newRow("text as integer") << QVariant(QStringLiteral("12")) << readsDefault(-1);
    QTest::newRow("fraction as integer") << QVariant(2.5) << readsDefault(-1);
    // 2^40 is 1,099,511,627,776, far above the largest int, 2,147,483,647. Cut to 32 bits it would
    // read as 0, which the default of -1 makes visible.
    QTest::newRow("integer too big for int") << QVariant(qint64(1) << 40) << readsDefault(-1);
    QTest::newRow("integer as text") << QVariant(qint64(3)) << readsDefault(QStringLiteral("d"));
    QTest::newRow("data as boolean") << QVariant(QByteArray("true")) << readsDefault(false);
    QTest::newRow("broken JSON as coded") << QVariant(QByteArray("{\"name\":")) << readsDefault(Portion{"d", 1});
    // Valid JSON, but an array and not an object, so it has to be turned down before its fields
    // are looked at.
    QTest::newRow("other JSON as coded") << QVariant(QByteArray("[1,2]")) << readsDefault(Portion{"d", 1});
    QTest::newRow("integer as coded") << QVariant(qint64(5)) << readsDefault(Portion{"d", 1});
    QTest::newRow("text as optional date") << QVariant(QStringLiteral("2025-01-01"))
                                           << readsDefault(std::optional<QDateTime>());
}

void UserDefaultTest::unreadableValueGivesDefault()
{
    QFETCH(QVariant, stored);
    QFETCH(Check, readsDefault);
    // Written straight to the store, past the wrapper, which could not store a value of the wrong
    // type.
    QVERIFY(store().setValue(wrongKey(), stored));
    readsDefault();
}

void UserDefaultTest::modelRecordIsStoredAsItsCodedForm()
{
    UserDefault<Sort> sort(Sort(Sort::Kind::name, true), QStringLiteral("Test.sort"), store());
    sort.setValue(Sort(Sort::Kind::openCount, false));
    // Compared byte for byte, so a renamed kind, another order of fields or added spaces would
    // fail. A QJsonObject sorts its keys and would put `ascending` first.
    QCOMPARE(store().data(QStringLiteral("Test.sort")),
             std::optional<QByteArray>(R"({"kind":"open_count","ascending":false})"));
}

void UserDefaultTest::writingNothingRemovesTheKey()
{
    UserDefault<std::optional<qint64>> setting(QStringLiteral("Test.removed"), store());
    setting.setValue(12);
    QCOMPARE(store().integer(QStringLiteral("Test.removed")), std::optional<qint64>(12));
    // An empty optional deletes the entry instead of storing a null, so the store itself no longer
    // knows the key.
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
    // The value from before the subscription comes first, then one entry for each write, even when
    // the second write repeats the value. No event loop runs here, so delivery is immediate.
    QCOMPARE(received, (QStringList{"before", "one", "one"}));
}

void UserDefaultTest::testingKeepsEverySettingInStandardDefaults()
{
    // The checks below hold only in the testing configuration, so this is made certain first.
    QVERIFY(AppEnvironment::configuration().isTesting());
    // The wrapper is given the shared store but must use the standard one. The checks look at its
    // store, then at both places, to see that the value went to one and not to the other.
    UserDefault<bool> setting(false, QStringLiteral("Test.redirected"), UserDefaults::shared());
    setting.setValue(true);
    QCOMPARE(&setting.store(), static_cast<KeyValueStore *>(&UserDefaults::standard()));
    QCOMPARE(UserDefaults::standard().boolean(QStringLiteral("Test.redirected")), std::optional<bool>(true));
    QVERIFY(!UserDefaults::shared().object(QStringLiteral("Test.redirected")).isValid());
}

QTEST_GUILESS_MAIN(UserDefaultTest)
#include "tst_userdefault.moc"
