#pragma once

#include "CookingInterval.h"

#include <QList>
#include <QString>

// Finds the time spans a cook may want a timer for in a step's text, in English,
// Russian, German, French and Italian at once (a step does not say its language).
//
// Grammar (letters match in any case; "h" is horizontal white space, including
// no-break spaces; a span never crosses a line):
//
//   span      = part { joiner part } [ bare-minutes ]
//   part      = quantity unit-gap unit                      unit not followed by a letter
//   quantity  = number [ range-sep number ]                  the lower of the two counts
//   number    = digits [ ("." | ",") decimals ] [ h? fraction ] | fraction | number-word
//   digits    = 1 to 4 of 0-9, not preceded by a letter, a digit or "/"; decimals = 1 to 3 of 0-9
//   fraction  = a vulgar fraction character (½ ⅓ ⅔ ¼ ¾ ⅕ ⅖ ⅗ ⅘ ⅙ ⅚ ⅛ ⅜ ⅝ ⅞), or 1 to 2
//               digits "/" 1 to 2 digits not starting with 0 ("1 1/2 hours")
//   number-word = one to twelve in each language and their case forms ("a", "an", "eine",
//               "une", "un'", "двух", "пяти" ...), not preceded by a letter or digit
//   range-sep = h* ("-" | "–" | "—") h*
//             | h+ ("to" | "or" | "and" | "bis" | "oder" | "und" | "à" | "ou" | "et" | "a" | "o"
//                  | "e" | "до" | "или") h+                  ("between 10 and 15 minutes")
//   unit-gap  = after digits or a fraction: h* or "-" ("10min", "10 min", "10-minute");
//               after a number word: h+, "-" or an apostrophe ("un'ora")
//   unit      = seconds: s sec secs second(s) sek sekunde(n) seconde(s) secondo secondi
//                        сек секунда секунды секунд секунду
//               minutes: min mins minute(s) minuten mn minuto minuti мин минута минуты минут минуту
//               hours:   h hr hrs hour(s) std stunde(n) heure(s) ora ore ч час часа часов
//               days:    day(s) tag tage tagen jour(s) giorno giorni день дня дней сутки суток
//   joiner    = ["."] h* [","] h* [ ("and" | "und" | "et" | "e" | "и") h+ ]
//   bare-minutes = ["."] h* 1 to 2 digits, after a part in hours, 1 to 59 and not followed by
//               a letter, a digit, a decimal or "°" or "%" ("1 h 30", "1h30", "2 Std. 15")
//
// Each part after the first must be in a smaller unit than the one before it ("1 hour
// 30 minutes", not "30 minutes 1 hour"). The span's length is the sum of its parts, each
// at its lower count, rounded to whole seconds; a span of no length is not a span. The
// word for "one" never counts seconds ("a second bowl", "une seconde fois" are ordinals).
// A trailing abbreviation point belongs to the span only inside a compound, never at its
// end, where it usually closes the sentence.
class CookingIntervalFinder
{
public:
    // The spans of `text` in text order; they never overlap. Ranges count UTF-16 code
    // units, so a span after an emoji starts where QString says it does.
    static QList<CookingInterval> find(const QString &text);
};
