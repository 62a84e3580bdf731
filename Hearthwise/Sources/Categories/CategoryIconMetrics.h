#pragma once

#include <QtGlobal>

// The measures of a category icon, all derived from the width it is offered
// (and, for the badge, from that width capped at 62 points), so the icon scales
// with its frame. At 96 points: image inset 21.0, smart corner 24, badge 23.8.
struct CategoryIconMetrics
{
    qreal cornerRadius = 0;     // a circle in a square frame for plain categories
    qreal imagePadding = 0;     // around a symbol or numbered picture
    qreal emojiPadding = 0;
    qreal emojiPointSize = 0;
    qreal badgeSide = 0;
    qreal badgePadding = 0;
    qreal badgeCornerRadius = 0;
    qreal ringWidth = 0;        // the badge's outline; half of it lies under the badge

    static CategoryIconMetrics forWidth(qreal width, bool isSmart);
};
