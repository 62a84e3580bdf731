#pragma once

#include <QColor>
#include <QString>

#include <functional>

// One styling rule of a styled string: stored under `key`, it restyles a piece of
// rich text (`apply` gets the piece already escaped and wraps it). `identity` tells
// two rules apart: runs of equal rules are one run.
struct TextStyle
{
    QString key;
    QString identity;
    std::function<QString(const QString &)> apply;

    // "TextStyleForegroundColor": the piece in `color`.
    static TextStyle foregroundColor(const QColor &color);
    // "TextStyleBold": the piece in bold.
    static TextStyle bold();

    bool operator==(const TextStyle &other) const { return key == other.key && identity == other.identity; }
};
