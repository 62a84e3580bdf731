#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The words the time-span finder reads, in English, Russian, German, French and
// Italian, lower case. A space in a word stands for any run of horizontal white space
// ("a couple of", "twenty five"); a hyphen stands for itself ("twenty-five").
class CookingIntervalWords
{
public:
    struct Word
    {
        QString text;
        double value; // seconds for a unit; the count for a number; the added share for a tail
    };

    // A family of number words made of a head, a joint and a tail ("twenty" "-" "five",
    // "fünf" "und" "zwanzig"), kept as parts so the finder's pattern stays small.
    struct Compound
    {
        QList<Word> heads;
        QStringList joints;
        QList<Word> tails;

        QList<Word> words() const; // every head, joint and tail, valued head plus tail
    };

    // Units of time with their plural and case forms.
    static const QList<Word> &units();
    // Counts written as single words: one to nineteen, the tens, halves and quarters
    // ("half an", "anderthalb", "un quart d"), and "a couple of" at its lower bound of two.
    static const QList<Word> &numbers();
    // The counts from twenty-one to ninety-nine written as words.
    static const QList<Compound> &compounds();
    // Counts a unit may follow without a gap: "пол" (полчаса), "mezz" (mezzora).
    static const QList<Word> &fusedNumbers();
    // A half after a count, before its unit: "two and a half hours", "два с половиной часа".
    static const QList<Word> &countTails();
    // A share of the unit after it: "an hour and a half", "une heure et demie", "un'ora e mezza".
    static const QList<Word> &unitTails();
    // Things a half or a quarter is also said of; after one, "and a half" belongs to the thing.
    static const QStringList &measures();
    // Nouns that make "a minute" the adjective ("a minute amount of salt").
    static const QStringList &minuteAdjectiveNouns();
};
