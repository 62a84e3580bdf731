/*
 * Cuts text into grapheme clusters with ICU and judges each by its scalars; the public functions
 * are built on that one walk and keep no state. If ICU cannot make its iterator nothing is
 * visited, so the count is 0 and no emoji is found.
 */
#include "Emoji/EmojiText.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <functional>
#include <memory>

namespace {

constexpr UChar32 lastTextLikeEmoji = 0x238C;

// Calls `visit` with each grapheme cluster of `text` (as ICU's start and end
// offsets in UTF-16 units) until it returns false.
void forEachCharacter(const QString &text, const std::function<bool(int, int)> &visit)
{
    // Aliases the QString's own units without copying them, so the text must stay alive and
    // unchanged during the walk. The false says that no terminating zero is promised.
    const icu::UnicodeString unicode(false, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return;
    characters->setText(unicode);
    int32_t start = characters->first();
    for (int32_t end = characters->next(); end != icu::BreakIterator::DONE; start = end, end = characters->next()) {
        if (!visit(start, end))
            return;
    }
}

bool isEmojiCharacter(const QString &text, int start, int end)
{
    // Converting to UCS-4 joins surrogate pairs into one scalar. An empty range gives 0, which is
    // not an emoji.
    const char32_t first = QStringView(text).mid(start, end - start).toUcs4().value(0);
    if (!u_hasBinaryProperty(UChar32(first), UCHAR_EMOJI))
        return false;
    if (UChar32(first) > lastTextLikeEmoji)
        return true;
    // Digits have the Emoji property too, so "1" alone, with one scalar, fails here, while the
    // keycap "1️⃣" has three (0x31, 0xFE0F, 0x20E3) and passes.
    return QStringView(text).mid(start, end - start).toUcs4().size() >= 2;
}

} // namespace

EmojiText::EmojiText(QObject *parent)
    : QObject(parent)
{
}

bool EmojiText::containsEmoji(const QString &text)
{
    bool found = false;
    forEachCharacter(text, [&](int start, int end) {
        found = isEmojiCharacter(text, start, end);
        // Stops at the first emoji; going on would let a later plain character overwrite the
        // result.
        return !found;
    });
    return found;
}

bool EmojiText::isSingleEmoji(const QString &text)
{
    // Two flags count as 2 and an empty text as 0, so neither is a single emoji.
    return characterCount(text) == 1 && containsEmoji(text);
}

int EmojiText::characterCount(const QString &text)
{
    int count = 0;
    forEachCharacter(text, [&](int, int) {
        ++count;
        return true;
    });
    return count;
}
