/*
 * Plain functions behind the profile pages: they build the version line and the widgets article
 * address, order version keys and vet addresses before opening. Apart from the version line, which
 * is built once and kept, results depend on the arguments alone.
 */
#include "Profile/ProfileTexts.h"

#include "Environment/AppEnvironment.h"
#include "Localization/L10n.h"


#include <algorithm>

namespace ProfileTexts {

QString versionText(const QString &label, const QString &shortVersion, qint64 build)
{
    return label + QStringLiteral(": ") + shortVersion + QStringLiteral(" (") + QString::number(build) + u')';
}

const QString &versionText()
{
    // The label is looked up at the first call, so a change of language later in the process does
    // not alter the line.
    static const QString text = versionText(L10n::Localizable::Profile::version(), AppEnvironment::currentVersion(),
                                            AppEnvironment::currentBuild());
    return text;
}

bool isRussian(const QString &languageCode)
{
    // The match is exact: "ru" passes, while "ru_RU" does not, so callers cut off the country
    // first.
    return languageCode == u"ru";
}

QUrl widgetsArticle(const QString &baseAddress, const QString &languageCode, bool pad)
{
    // The code is used twice, so "ru" gives "ru-ru/" after the base, which must bring its own
    // slash.
    const QString language = languageCode.isEmpty() ? QStringLiteral("en") : languageCode;
    return QUrl(baseAddress + language + u'-' + language + u'/'
                + (pad ? QStringLiteral("HT211328") : QStringLiteral("HT207122")));
}

namespace {

// Negative, zero or positive as `a` sorts before, with or after `b`, digit runs
// compared by their value ("10" after "9", "007" with "7"), other text by code unit.
int numericCompare(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            QStringView runA = a.sliced(i, endA - i), runB = b.sliced(j, endB - j);
            // Leading zeros go, but one digit stays, so "0" and "00" both become "0" and compare
            // equal.
            while (runA.size() > 1 && runA.front() == u'0')
                runA = runA.sliced(1);
            while (runB.size() > 1 && runB.front() == u'0')
                runB = runB.sliced(1);
            // Without leading zeros the longer run is the larger number. The digits are not
            // converted, so a run of any length cannot overflow. For "1.2" against "1.10" the runs
            // are "2" and "10", and 1 < 2 puts 1.2 first.
            if (runA.size() != runB.size())
                return runA.size() < runB.size() ? -1 : 1;
            if (const int order = runA.compare(runB))
                return order;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    // One text has run out here, and the one with something left sorts after: "1.2" comes before
    // "1.2.1".
    return int(a.size() - i) - int(b.size() - j);
}

} // namespace

QStringList versionsNewestFirst(QStringList versions)
{
    // The sign is turned round for a descending order. Keys of equal value, such as "1.07" and
    // "1.7", keep the order they came in.
    std::stable_sort(versions.begin(), versions.end(),
                     [](const QString &a, const QString &b) { return numericCompare(a, b) > 0; });
    return versions;
}

bool isWebAddress(const QUrl &url)
{
    // A valid address is not enough, since "file:" and "mailto:" addresses are valid as well. QUrl
    // lowers the scheme's case, so "HTTPS" passes.
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

} // namespace ProfileTexts
