/*
 * Scales the measures of a category icon linearly with its width, except that the badge's own
 * measures stay fixed from 62 up.
 */
#include "Categories/CategoryIconMetrics.h"

#include <algorithm>

CategoryIconMetrics CategoryIconMetrics::forWidth(qreal width, bool isSmart)
{
    // The badge stops growing with large tiles, its ring does not.
    const qreal badgeBase = std::min<qreal>(width, 62);
    CategoryIconMetrics metrics;
    metrics.cornerRadius = isSmart ? width * 0.25 : width * 0.5;
    metrics.imagePadding = width / 4.57;
    metrics.emojiPadding = width * 0.125;
    // At 96 a smart icon gets an emoji size of 64, a plain one about 45.
    metrics.emojiPointSize = isSmart ? width / 1.5 : width / 2.13;
    metrics.badgeSide = badgeBase / 2.6;
    metrics.badgePadding = badgeBase / 26.6;
    metrics.badgeCornerRadius = badgeBase * 0.125;
    metrics.ringWidth = width * 0.0625;
    return metrics;
}
