#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QQuickItem;

// Finds English catalogue texts on a screen meant to be in another language: the
// texts of the English tables that the Russian tables word differently. One of them on
// a Russian screen did not come from the Russian table: it is written into the screen
// or read from the English table. A key of the tables on screen, where its text should
// stand, is a text missing from the table of the screen's language.
namespace EnglishOnScreen {

// The app's texts are in English (the user's language is English or unknown): then
// there is nothing to look for.
bool textsAreEnglish();

// The English tables' texts that the Russian ones word differently. Texts with an
// argument are left out: on screen they carry their values.
const QSet<QString> &englishOnlyTexts();

// Each shown item under `top` (visible, not fully transparent) whose text, placeholder
// or title is one of them or a key of the tables, as `objectName "text" (type)`.
QStringList find(QQuickItem *top);

} // namespace EnglishOnScreen
