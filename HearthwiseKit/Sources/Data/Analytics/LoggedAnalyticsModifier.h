#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// Reports a screen view: a page holds one, names its screen, and calls
// contentDidAppear() each time it comes on screen (for instance from
// StackView.onActivated or when it becomes visible). Each call logs "screen_view"
// through the analytics gateway with the extra parameters plus "screen_name" and
// "screen_class", which win over extra parameters of the same name.
//
//   LoggedAnalyticsModifier { id: screenView; screenName: "Featured"; screenClass: "FeaturedView" }
//   StackView.onActivated: screenView.contentDidAppear()
//
// The kit does not link Qt Qml; a program's QML module registers this type.
class LoggedAnalyticsModifier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString screenName READ screenName WRITE setScreenName NOTIFY screenNameChanged)
    Q_PROPERTY(QString screenClass READ screenClass WRITE setScreenClass NOTIFY screenClassChanged)
    Q_PROPERTY(QVariantMap extraParameters READ extraParameters WRITE setExtraParameters NOTIFY extraParametersChanged)
public:
    explicit LoggedAnalyticsModifier(QObject *parent = nullptr);
    LoggedAnalyticsModifier(QString screenName, QString screenClass, QVariantMap extraParameters = {},
                            QObject *parent = nullptr);

    QString screenName() const { return m_screenName; }
    void setScreenName(const QString &screenName);
    QString screenClass() const { return m_screenClass; }
    void setScreenClass(const QString &screenClass);
    QVariantMap extraParameters() const { return m_extraParameters; }
    void setExtraParameters(const QVariantMap &extraParameters);

    // The parameters of the next screen view.
    QVariantMap screenViewParameters() const;

    Q_INVOKABLE void contentDidAppear();

signals:
    void screenNameChanged();
    void screenClassChanged();
    void extraParametersChanged();

private:
    QString m_screenName;
    QString m_screenClass;
    QVariantMap m_extraParameters;
};
