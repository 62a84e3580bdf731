#pragma once

#include <QString>

// Pages write small counts and times in words as often as in digits ("Serves
// four", "eine Stunde", "half an hour", "1 ½ hours"). This turns the words of
// the app's languages and the main European ones into digits, so the readers
// of yields and durations only deal with numbers.
namespace SpokenNumbers {

// `text` lower-cased, with number words, halves and vulgar or slashed
// fractions written as decimal numbers ("1 ½" and "1 1/2" become "1.5",
// "eine" becomes "1", "anderthalb" becomes "1.5").
QString withDigits(const QString &text);

} // namespace SpokenNumbers
