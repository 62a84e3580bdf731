#pragma once

#include "Data/Importer/RecipeDraft.h"

#include <QUrl>

// Turns a collected draft into clean values: every text cleaned, empty lines,
// groups and steps dropped, the total time taken from the page or else made of
// preparation plus cooking, and picture and video links resolved against the
// page, kept only when they are http(s), without repeats, the largest
// declared picture first.
namespace DraftNormalizer {

RecipeDraft normalized(RecipeDraft draft, const QUrl &pageUrl);
// `reference` resolved against `base`; empty unless it is an http(s) URL.
QUrl resolvedWebUrl(const QUrl &base, const QString &reference);

} // namespace DraftNormalizer
