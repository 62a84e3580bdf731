/*
 * Loads the XPath tables from a JSON resource on first use and finds the rule that fits a host.
 * Parsing turns a JSON object into a Rule with its class tests already written out, so callers get
 * plain XPath 1.0. Host keys are stored in lower case and ruleFor lowers the host it is given;
 * both sides have to keep doing so or lookups miss.
 */
#include "Data/Importer/SiteRules.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// "has-class('x')" in a path stands for the long XPath 1.0 test of one class
// among several, which the tables would otherwise repeat on every line.
QString expandedPath(QString path)
{
    static const QRegularExpression hasClass(QStringLiteral("has-class\\('([^']*)'\\)"));
    // The added spaces make this match whole class names: 'card' is found in "card wide" but not
    // in "card-title".
    return path.replace(hasClass, QStringLiteral("contains(concat(' ', normalize-space(@class), ' '), ' \\1 ')"));
}

SiteRules::Rule ruleFrom(const QJsonObject &object)
{
    // A key that is absent or holds no string leaves its field empty.
    auto field = [&](const char *key) { return expandedPath(object.value(QLatin1String(key)).toString()); };
    SiteRules::Rule rule;
    rule.card = field("card");
    rule.marker = field("marker");
    rule.name = field("name");
    rule.summary = field("summary");
    rule.ingredients = field("ingredients");
    rule.group = field("group");
    rule.groupTitle = field("groupTitle");
    rule.groupItems = field("groupItems");
    rule.steps = field("steps");
    rule.stepSections = field("stepSections");
    rule.yield = field("yield");
    rule.preparationTime = field("preparationTime");
    rule.cookingTime = field("cookingTime");
    rule.totalTime = field("totalTime");
    rule.image = field("image");
    return rule;
}

} // namespace

// The resource sits in a static library; naming its initialiser makes the
// linker keep it.
static void initRulesResource() { Q_INIT_RESOURCE(importer_rules); }

const SiteRules &SiteRules::bundled()
{
    static const SiteRules rules = [] {
        initRulesResource();
        QFile file(QStringLiteral(":/importer/SiteRules.json"));
        if (!file.open(QIODevice::ReadOnly))
            return SiteRules();
        return fromJson(file.readAll());
    }();
    return rules;
}

SiteRules SiteRules::fromJson(const QByteArray &json)
{
    SiteRules rules;
    // Text that does not parse gives an empty root, and so empty tables instead of an error.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject hosts = root.value(QLatin1String("hosts")).toObject();
    for (auto it = hosts.begin(); it != hosts.end(); ++it) {
        if (it.value().isObject())
            rules.m_hosts.insert(it.key().toLower(), ruleFrom(it.value().toObject()));
    }
    const QJsonArray cards = root.value(QLatin1String("recipeCards")).toArray();
    for (const QJsonValue &card : cards) {
        if (card.isObject())
            rules.m_recipeCards.append(ruleFrom(card.toObject()));
    }
    return rules;
}

const SiteRules::Rule *SiteRules::ruleFor(const QString &rawHost) const
{
    QString host = rawHost.toLower();
    while (host.contains(u'.')) {
        const auto it = m_hosts.constFind(host);
        if (it != m_hosts.constEnd())
            return &it.value();
        host = host.section(u'.', 1);
    }
    return nullptr;
}

SiteRules SiteRules::withoutHosts() const
{
    SiteRules rules;
    rules.m_recipeCards = m_recipeCards;
    return rules;
}
