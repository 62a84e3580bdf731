#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The XPath rule tables: per host, where a known site keeps the parts of its
// recipe when its structured data is missing or poor, and for the common
// recipe-card plugins, how their markup lays out a recipe (fields and
// ingredient groups with their titles).
// They are data (a JSON resource), so a site is added without code. XPath is
// written in lower case: the HTML parser lower-cases element and attribute
// names.
class SiteRules
{
public:
    struct Rule {
        // Recipe cards: the card's root element; every other path of the
        // rule is then relative to it. Empty for a host (paths are absolute).
        QString card;
        // Recipe cards: the start of a class name every card of the plugin
        // carries; pages without it are not searched for the card at all.
        QString marker;
        QString name;
        QString summary;
        QString ingredients;
        // Ingredient groups: each `group` node gives a title (`groupTitle`,
        // relative) and lines (`groupItems`, relative).
        QString group;
        QString groupTitle;
        QString groupItems;
        QString steps;
        // Headings among the steps (read in page order with `steps`).
        QString stepSections;
        QString yield;
        QString preparationTime;
        QString cookingTime;
        QString totalTime;
        QString image;
    };

    // The tables shipped with the program.
    static const SiteRules &bundled();
    // Tables read from JSON text (tests, tools); malformed entries are skipped.
    static SiteRules fromJson(const QByteArray &json);

    // The rule of `host` or of the nearest parent domain ("www.x.com" and
    // "x.com" share one); null when the site is not known.
    const Rule *ruleFor(const QString &host) const;
    // The same tables without any host's rules: the recipe cards and the
    // generic readers alone, to measure how far they reach by themselves.
    [[nodiscard]] SiteRules withoutHosts() const;
    // The recipe-card plugins' rules, tried in order on every page.
    const QList<Rule> &recipeCards() const { return m_recipeCards; }

private:
    QHash<QString, Rule> m_hosts;
    QList<Rule> m_recipeCards;
};
