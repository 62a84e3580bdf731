/*
 * Holds a screen's name, class and extra parameters as bindable properties and turns them into a
 * "screen_view" event on request. Setting a property logs nothing; the values are read when
 * contentDidAppear() is called.
 */
#include "Data/Analytics/LoggedAnalyticsModifier.h"

#include "Data/Analytics/AnalyticsGateway.h"

LoggedAnalyticsModifier::LoggedAnalyticsModifier(QObject *parent) : QObject(parent) {}

LoggedAnalyticsModifier::LoggedAnalyticsModifier(QString screenName, QString screenClass, QVariantMap extraParameters,
                                                 QObject *parent)
    : QObject(parent), m_screenName(std::move(screenName)), m_screenClass(std::move(screenClass)),
      m_extraParameters(std::move(extraParameters))
{
}

void LoggedAnalyticsModifier::setScreenName(const QString &screenName)
{
    // Returning early on an equal value avoids needless change signals and stops two-way bindings
    // from circling. The member is assigned before the signal, so handlers read the new name; the
    // other setters work the same way.
    if (screenName == m_screenName)
        return;
    m_screenName = screenName;
    emit screenNameChanged();
}

void LoggedAnalyticsModifier::setScreenClass(const QString &screenClass)
{
    if (screenClass == m_screenClass)
        return;
    m_screenClass = screenClass;
    emit screenClassChanged();
}

void LoggedAnalyticsModifier::setExtraParameters(const QVariantMap &extraParameters)
{
    if (extraParameters == m_extraParameters)
        return;
    m_extraParameters = extraParameters;
    emit extraParametersChanged();
}

QVariantMap LoggedAnalyticsModifier::screenViewParameters() const
{
    QVariantMap parameters = m_extraParameters;
    // Inserted after the extras are copied, because insert() replaces an existing key. Both keys
    // are present even when their text is empty.
    parameters.insert(QStringLiteral("screen_name"), m_screenName);
    parameters.insert(QStringLiteral("screen_class"), m_screenClass);
    return parameters;
}

// Repeated calls are not filtered, so each one is a separate screen view. The log's call site is
// this method, not the page that called it.
void LoggedAnalyticsModifier::contentDidAppear()
{
    AnalyticsGateway::logEvent(QStringLiteral("screen_view"), screenViewParameters());
}
