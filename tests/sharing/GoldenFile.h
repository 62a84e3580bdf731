#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

// Compares a byte-exact output with its reference under tests/data/sharing. On a
// mismatch the output is written beside the reference as <name>.fail and the
// difference is printed, so a changed output can be read and, when it is right,
// copied over the reference.
inline bool matchesGoldenFile(const QString &name, const QByteArray &actual)
{
    const QString path = QStringLiteral(SAVORO_TEST_DATA_DIR "/sharing/") + name;
    QFile reference(path);
    if (!reference.open(QIODevice::ReadOnly)) {
        qWarning("missing reference %s", qPrintable(path));
        QFile fail(path + QStringLiteral(".fail"));
        if (fail.open(QIODevice::WriteOnly))
            fail.write(actual);
        return false;
    }
    if (reference.readAll() == actual)
        return true;
    QFile fail(path + QStringLiteral(".fail"));
    if (fail.open(QIODevice::WriteOnly))
        fail.write(actual);
    fail.close();
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), path, fail.fileName()});
    if (diff.waitForFinished(20000))
        qWarning("%s", diff.readAllStandardOutput().left(8000).constData());
    return false;
}
