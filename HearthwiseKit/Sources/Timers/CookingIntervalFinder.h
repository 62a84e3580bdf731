#pragma once

#include "CookingInterval.h"

#include <QList>
#include <QString>

// Finds the time spans a cook may want a timer for in a step's text, in English,
// Russian, German, French and Italian at once (a step does not say its language).
//
// Grammar (letters match in any case; "h" is horizontal white space, including the
// no-break spaces U+00A0 and U+202F; a span never crosses a line; the word lists are in
// CookingIntervalWords):
//
//   span      = part { joiner part } [ bare-minutes ] [ range-end ]
//   part      = quantity unit-gap unit [ unit-tail ]        unit not followed by a letter
//   quantity  = number [ range-sep number ]                  a range upwards, at its lower count
//   number    = ( digits [ ("." | ",") decimals ] [ (h | "-")? fraction ] | fraction
//               | number-word ) [ h+ count-tail ]
//             | fused-number                                 the unit follows without a gap
//   digits    = 1 to 4 of 0-9, not preceded by a letter, a digit or "/"; decimals = 1 to 3 of 0-9
//   fraction  = a vulgar fraction character (½ ⅓ ⅔ ¼ ¾ ⅕ ⅖ ⅗ ⅘ ⅙ ⅚ ⅛ ⅜ ⅝ ⅞), or 1 to 2
//               digits "/" 1 to 2 digits not starting with 0 ("1 1/2 hours", "1-1/2 hours")
//   number-word = one to ninety-nine in each language with their case forms ("a", "an",
//               "eine", "un'", "двух", "twenty-five", "fünfundzwanzig", "vingt et un",
//               "venticinque", "двадцати пяти"), halves and quarters ("half an", "a half",
//               "a quarter of an", "three quarters of an", "eine halbe", "einer halben",
//               "anderthalb", "zweieinhalb", "une demi", "un quart d", "trois quarts d",
//               "mezz", "mezza", "un quarto d", "полтора", "полутора", "четверть"), and
//               pairs ("a couple of", "ein paar", "un paio di", "пару"); not preceded by a
//               letter or digit
//   fused-number = "пол" | "mezz"                           ("полчаса", "mezzora")
//   count-tail = "and a half" | "с половиной"               ("two and a half hours")
//   range-sep = h* ("-" | "–" | "—") h*
//             | h+ ("to" | "or" | "and" | "bis" | "oder" | "und" | "à" | "ou" | "et" | "a" | "o"
//                  | "e" | "до" | "или") h+                  ("between 10 and 15 minutes")
//   unit-gap  = after digits or a fraction: h* or "-" ("10min", "10 min", "10-minute");
//               after a word: h+, "-" or an apostrophe ("un'ora", "un quart d'heure")
//   unit      = seconds: s sec secs second(s) sek sekunde(n) seconde(s) secondo secondi
//                        сек секунда секунды секунд секунду
//               minutes: min mins minute(s) minuten mn minuto minuti мин минута минуты минут минуту
//               quarter hours: viertelstunde(n) (15 min), dreiviertelstunde(n) (45 min)
//               hours:   h hr hrs hour(s) std stunde(n) heure(s) ora ore ч час часа часов
//               days:    day(s) tag tage tagen jour(s) giorno giorni день дня дней сутки суток
//               weeks:   week(s) woche(n) semaine(s) settimana settimane неделя недели недель неделю
//   unit-tail = h+ ( "and a half" | "and a quarter" | "and three quarters" | "et demie" | "et demi"
//                  | "et quart" | "et trois quarts" | "e mezza" | "e mezzo" | "e un quarto"
//                  | "e tre quarti" | "с половиной" | "с четвертью" ), not followed by a
//               letter, nor by a measure the share is of ("1 hour and a half cup")
//   joiner    = ["."] h* [","] h* [ ("and" | "und" | "et" | "e" | "и") h+ ]
//   bare-minutes = ["."] h* 1 to 2 digits ["m"], after a part in hours, 1 to 59 and not
//               followed by a letter, a digit, a decimal or "°" or "%" ("1 h 30", "1h30",
//               "2 Std. 15", "2h15m")
//   range-end = ( h* ("-" | "–" | "—") h* | h+ ("to" | "bis" | "à" | "a" | "до") h+ ) span
//               of at least the length so far ("30 minutes to 1 hour")
//             | h+ ("or" | "oder" | "ou" | "o" | "или") h+ count, a count above the last
//               part's that no unit follows ("a minute or two", "un jour ou deux")
//
// Each part after the first must be in a smaller unit than the one before it ("1 hour
// 30 minutes", not "30 minutes 1 hour"). The span's length is the sum of its parts, each
// at its lower count, rounded to whole seconds; a span of no length is not a span. A
// range gives its lower end, because a timer that rings early is checked and one that
// rings late has burnt the food; for the same reason "a couple of" and its kin count as
// two, the least they mean (a vaguer "a few" gives nothing). A range whose second count
// is below its first is no range. The word for "one" never counts seconds ("a second
// bowl", "une seconde fois" are ordinals), and "a minute" before a word for an amount
// ("a minute amount of salt", "a minute pinch") is the adjective. A trailing
// abbreviation point belongs to the span only inside a compound, never at its end,
// where it usually closes the sentence.
class CookingIntervalFinder
{
public:
    // The spans of `text` in text order; they never overlap. Ranges count UTF-16 code
    // units, so a span after an emoji starts where QString says it does.
    static QList<CookingInterval> find(const QString &text);
};
