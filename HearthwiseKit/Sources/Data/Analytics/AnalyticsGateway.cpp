/*
 * Routes usage reporting to the outside clients held in one process-wide, mutex-guarded set of
 * dependencies. Each public operation first takes its own copy of that set, so replacing it does
 * not disturb a call already running. Events are always offered to the log, and reach the two
 * analytics clients only in a release configuration: the product client gets the caller's values,
 * the app backend the normalised ones. The attribution path runs from token to request to
 * handleAttribution(), which may end in an ordinary logEvent().
 */
#include "Data/Analytics/AnalyticsGateway.h"

#include "Data/Analytics/AnalyticsParameters.h"
#include "Data/Analytics/LocalAppBackendClient.h"
#include "Data/Analytics/LocalAttributionTokenProvider.h"
#include "Data/Analytics/LocalProductAnalyticsClient.h"
#include "Data/Analytics/SearchAdsAttributionRequest.h"
#include "Logging/ProgramLoggers.h"

#include <QMutex>

#include <cmath>

namespace {

// Guards installedDependencies(); it is not recursive, so code run while it is held must not call
// dependencies() or setDependencies().
QMutex dependenciesMutex;

// Empty until someone sets or first reads the dependencies. Callers must hold dependenciesMutex
// for as long as they use the returned reference.
std::optional<AnalyticsGateway::Dependencies> &installedDependencies()
{
    static std::optional<AnalyticsGateway::Dependencies> installed;
    return installed;
}

// The default call site is evaluated where logLine() is called, so a line logged without an
// explicit site points at the caller and not at this helper.
void logLine(const Scrivano::Logger &logger, Scrivano::Level level, const QString &message,
             Scrivano::CallSite site = std::source_location::current())
{
    Scrivano::Logger(logger).logUncategorised(level, message.toStdString(), std::nullopt, site);
}

// Accepts only real whole numbers. A missing key arrives as an invalid variant, fails the
// conversion and gives no value.
[[nodiscard]] std::optional<qint64> integerValue(const QVariant &value)
{
    // toLongLong() would turn true into 1, so booleans are refused first.
    if (value.typeId() == QMetaType::Bool)
        return std::nullopt;
    if (value.typeId() == QMetaType::Double) {
        // A whole double counts as an integer: 42.0 gives 42, 42.5 gives nothing. The 9.0e15 limit
        // stays below 2^53, where doubles still hold each integer exactly, and also keeps infinity
        // out of the cast; NaN already fails the trunc comparison.
        const double number = value.toDouble();
        if (std::trunc(number) != number || std::abs(number) > 9.0e15)
            return std::nullopt;
        return qint64(number);
    }
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // Text such as "42" converts successfully, so it has to be refused by type.
    if (!ok || value.typeId() == QMetaType::QString)
        return std::nullopt;
    return number;
}

} // namespace

AnalyticsGateway::Dependencies AnalyticsGateway::localDependencies()
{
    // The values are matched to the fields of Dependencies by position, so their order must follow
    // the struct.
    return Dependencies{std::make_shared<LocalProductAnalyticsClient>(),
                        std::make_shared<LocalAppBackendClient>(),
                        std::make_shared<LocalAttributionTokenProvider>(),
                        ProgramLoggers::kit(),
                        AppEnvironment::configuration(),
                        QStringLiteral(SAVORO_PRODUCT_ANALYTICS_API_KEY),
                        QUrl(QStringLiteral(SAVORO_SEARCH_ADS_ATTRIBUTION_URL)),
                        SearchAdsAttributionRequest::defaultTimeout};
}

void AnalyticsGateway::setDependencies(Dependencies dependencies)
{
    QMutexLocker lock(&dependenciesMutex);
    installedDependencies() = std::move(dependencies);
}

AnalyticsGateway::Dependencies AnalyticsGateway::dependencies()
{
    QMutexLocker lock(&dependenciesMutex);
    std::optional<Dependencies> &installed = installedDependencies();
    // The local set is built on first use, under the lock, so concurrent first callers share the
    // same clients. Once setDependencies() has run, this branch is not taken.
    if (!installed)
        installed = localDependencies();
    return *installed;
}

void AnalyticsGateway::setup()
{
    const Dependencies clients = dependencies();
    // Crash collection is switched off before the backend is configured, so that configuration
    // does not begin with it on.
    if (!clients.configuration.isRelease())
        clients.appBackend->setCrashCollectionEnabled(false);
    // Keeps a second setup() from configuring the app again; the start and user id calls below are
    // repeated each time.
    if (!clients.appBackend->isConfigured())
        clients.appBackend->configure();
    clients.productAnalytics->start(clients.productAnalyticsAPIKey, AppEnvironment::userIdentifier());
    clients.appBackend->setAnalyticsUserID(AppEnvironment::userIdentifier());
    clients.appBackend->setCrashReportingUserID(AppEnvironment::userIdentifier());
}

void AnalyticsGateway::prepareTokens()
{
    const Dependencies clients = dependencies();
    const Scrivano::Logger logger = clients.logger;
    const std::shared_ptr<AppBackendClient> backend = clients.appBackend;
    // The callbacks may run later and on another thread, so they hold the logger and backend by
    // value; the captured backend is also what the second request is made on. A token failure ends
    // the chain before the id is asked for.
    backend->authToken(false, [logger, backend](const std::variant<AppBackendClient::InstallationToken, AppBackendClient::Failure> &answer) {
        if (const auto *failure = std::get_if<AppBackendClient::Failure>(&answer)) {
            logLine(logger, Scrivano::Level::error, QStringLiteral("Error fetching token: ") + failure->description);
            return;
        }
        // Only the expiration date leaves this scope; the token's text is dropped here.
        const QDateTime expiration = std::get<AppBackendClient::InstallationToken>(answer).expirationDate;
        backend->installationID([logger, expiration](const std::variant<std::optional<QString>, AppBackendClient::Failure> &id) {
            if (const auto *failure = std::get_if<AppBackendClient::Failure>(&id)) {
                logLine(logger, Scrivano::Level::error, QStringLiteral("Error fetching Installation ID: ") + failure->description);
                return;
            }
            // A successful answer can still carry no id, which is logged as "invalid".
            const std::optional<QString> installationID = std::get<std::optional<QString>>(id);
            logLine(logger, Scrivano::Level::info,
                    QStringLiteral("Installation auth token obtained\nExpiration date: ")
                        + AnalyticsParameters::description(expiration) + QStringLiteral("\nInstallation ID: ")
                        + installationID.value_or(QStringLiteral("invalid")));
        });
    });
}

void AnalyticsGateway::logEvent(const QString &name, const std::optional<QVariantMap> &parameters, Scrivano::CallSite site)
{
    const Dependencies clients = dependencies();
    std::optional<QVariantMap> normalized;
    // Absent parameters stay absent, logged as "nil", while an empty map stays an empty map,
    // logged as "[:]".
    if (parameters)
        normalized = AnalyticsParameters::normalized(*parameters);
    // Building the printed text walks the whole parameter tree, so it is skipped when the logger's
    // level is above info.
    if (clients.logger.logLevel() <= Scrivano::Level::info) {
        const QString parameterText = normalized ? AnalyticsParameters::printed(*normalized) : QStringLiteral("nil");
        logLine(clients.logger, Scrivano::Level::info,
                QStringLiteral("Analytics event \"") + name + QStringLiteral("\" with parameters: ") + parameterText, site);
    }
    if (!clients.configuration.isRelease())
        return;
    clients.productAnalytics->logEvent(name, parameters);
    clients.appBackend->logEvent(name, normalized);
}

void AnalyticsGateway::setUserProperties(const QVariantMap &properties)
{
    const Dependencies clients = dependencies();
    // The backend takes one property at a time, as text and with the value before the name. Both
    // are strings, so swapping them would still compile.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        clients.appBackend->setUserProperty(AnalyticsParameters::text(it.value()), it.key());
    clients.productAnalytics->setUserProperties(properties);
}

void AnalyticsGateway::requestAndSendAttributionData()
{
    const Dependencies clients = dependencies();
    const std::variant<QString, AttributionTokenProvider::Failure> token = clients.attributionToken->attributionToken();
    // Without a token nothing is sent or logged.
    if (!std::holds_alternative<QString>(token))
        return;
    const Scrivano::Logger logger = clients.logger;
    // A failed request is logged with the logger captured here, whereas handleAttribution() reads
    // the dependencies again when the answer arrives.
    SearchAdsAttributionRequest::send(
        clients.attributionEndpoint, std::get<QString>(token).toUtf8(),
        [logger](const SearchAdsAttributionRequest::Result &result) {
            if (const auto *failure = std::get_if<SearchAdsAttributionRequest::Failure>(&result)) {
                logLine(logger, Scrivano::Level::error, failure->description);
                return;
            }
            handleAttribution(std::get<QVariantMap>(result));
        },
        clients.attributionTimeout);
}

void AnalyticsGateway::handleAttribution(const QVariantMap &attribution)
{
    const Dependencies clients = dependencies();
    // Logged before the empty check, so an empty answer still leaves a "[:]" line.
    logLine(clients.logger, Scrivano::Level::info,
            QStringLiteral("Search Ads attribution info: ") + AnalyticsParameters::printed(attribution));
    if (attribution.isEmpty())
        return;
    const std::optional<qint64> campaignId = integerValue(attribution.value(QStringLiteral("campaignId")));
    // An answer whose campaignId is 1234567890, missing, or not a whole number produces no event.
    // Otherwise the whole answer becomes the event's parameters, and logEvent() still decides by
    // configuration whether it is sent.
    if (campaignId && *campaignId != placeholderCampaignId)
        logEvent(QStringLiteral("open_app_from_apple_search_ad"), attribution);
}
