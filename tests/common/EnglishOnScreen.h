#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QQuickItem;

// Finds English catalogue texts on a screen meant to be in another language: the
// texts of the English tables that the Russian tables word differently. One of them on
// a Russian screen is a key missing from the Russian table or a text that does not
// come from the tables at all.
namespace EnglishOnScreen {

// The app's texts are in English (the user's language is English or unknown): then
// there is nothing to look for.
bool textsAreEnglish();

// The English tables' texts that the Russian ones word differently. Texts with an
// argument are left out: on screen they carry their values.
const QSet<QString> &englishOnlyTexts();

// Each shown item under `top` (visible, not fully transparent) whose text, placeholder
// or title is one of them, as `objectName "text" (type)`.
QStringList find(QQuickItem *top);

} // namespace EnglishOnScreen
