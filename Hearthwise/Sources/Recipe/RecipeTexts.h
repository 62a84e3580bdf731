#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The detail screen's texts that take an argument, formatted for the current locale
// (plain texts come from Texts.localized). Recipe texts pass through as arguments,
// never as part of a format.
class RecipeTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString step(int number) const;
    Q_INVOKABLE QString numberOfServings(const QString &yield) const;
    Q_INVOKABLE QString prepTime(const QString &duration) const;
    Q_INVOKABLE QString cookTime(const QString &duration) const;
    Q_INVOKABLE QString readyAt(const QString &time) const;
    Q_INVOKABLE QString deleteConfirmTitle(const QString &name) const;
    // "HH:MM:SS" of a number of seconds.
    Q_INVOKABLE QString duration(double seconds) const;
};
