// The app as a process over a collection of its own: `--startup-report` waits for the
// home screen's first frame with its rows, and the app then ends cleanly, also while
// the search index of a large collection is still being built behind it.

#include "../store/StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace StoreFixture;

class tst_StartupReport : public QObject
{
    Q_OBJECT

private slots:
    void reportsTheHomeScreenAndEndsCleanlyWhileIndexing()
    {
        // The app's own store in this test's app group (the configuration is not the
        // test one, so the app indexes and checks as it does for a user).
        QList<Recipe> recipes;
        const QByteArray picture(16 * 1024, 'p');
        for (int day = 0; day < 3000; ++day) {
            recipes << recipe(QStringLiteral("Recipe %1").arg(day), day);
            recipes.last().ingredientSectionList = {section({QStringLiteral("1 cup flour"), QStringLiteral("2 eggs")})};
            recipes.last().thumbnailData = picture;
        }
        {
            auto service = loadedService(AppTarget::app, false);
            QVERIFY(service);
            QVERIFY(write(*service, [&](SqliteDatabase &database) {
                return insert(database, {category(QStringLiteral("Soups"))}, recipes);
            }));
        }

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/Savoro/Preferences"))));
        QFile settings(home.filePath(QStringLiteral("config/Savoro/Preferences/Savoro.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        QVERIFY(settings.write(R"({"HearthwiseApp.needShowWelcome": {"bool": false}})") > 0);
        settings.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        QProcess app;
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(SAVORO_TEST_BINARY_DIR "/Hearthwise/hearthwise"), {QStringLiteral("--startup-report")});
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QVERIFY(app.readAllStandardOutput().contains("first-frame rss-kb="));
    }
};

QTEST_GUILESS_MAIN(tst_StartupReport)
#include "tst_StartupReport.moc"
