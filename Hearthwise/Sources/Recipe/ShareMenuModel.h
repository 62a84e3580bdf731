#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The share menu of the recipe header: which sections it shows, which entries are
// disabled and when its face is a spinner, from the recipe's state and the busy
// flags of the share flows. It starts nothing: the header calls the flows' actions
// with the entry's id ("openInBrowser", "shareOriginalLink", "ttl-<day|week|month>",
// "format-<pdf|image|markdown|text>", "stopSharing").
class ShareMenuModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasUrl MEMBER m_hasUrl NOTIFY inputsChanged)
    Q_PROPERTY(bool canShareOriginalLink MEMBER m_canShareOriginalLink NOTIFY inputsChanged)
    // The share sheet exists: until then the source link can only be opened, not shared.
    Q_PROPERTY(bool shareSheetAvailable MEMBER m_shareSheetAvailable NOTIFY inputsChanged)
    Q_PROPERTY(bool shareLinksEnabled MEMBER m_shareLinksEnabled NOTIFY inputsChanged)
    Q_PROPERTY(QStringList allowedFormats MEMBER m_allowedFormats NOTIFY inputsChanged)
    Q_PROPERTY(bool isShared MEMBER m_isShared NOTIFY inputsChanged)
    Q_PROPERTY(bool canStopSharing MEMBER m_canStopSharing NOTIFY inputsChanged)
    Q_PROPERTY(bool isGeneratingShareLink MEMBER m_isGeneratingShareLink NOTIFY inputsChanged)
    Q_PROPERTY(bool isGeneratingShareArtifact MEMBER m_isGeneratingShareArtifact NOTIFY inputsChanged)
    Q_PROPERTY(bool isRevokingShare MEMBER m_isRevokingShare NOTIFY inputsChanged)

    Q_PROPERTY(bool disabled READ disabled NOTIFY inputsChanged)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY inputsChanged)
    // [{id, header, entries: [{id, title, symbol, enabled, destructive, spinner}]}]
    Q_PROPERTY(QVariantList sections READ sections NOTIFY inputsChanged)

public:
    explicit ShareMenuModel(QObject *parent = nullptr);

    // The menu cannot be opened while a link is made, a file is exported or the link is withdrawn.
    bool disabled() const;
    // Its face spins while a link is made or a file exported (not while withdrawing).
    bool showsSpinner() const;
    QVariantList sections() const;

    // The title key and symbol of an export format ("pdf", "image", "markdown", "text").
    static QString formatTitle(const QString &format);
    static QString formatSymbol(const QString &format);

signals:
    void inputsChanged();

private:
    bool m_hasUrl = false;
    bool m_canShareOriginalLink = false;
    bool m_shareSheetAvailable = false;
    bool m_shareLinksEnabled = false;
    QStringList m_allowedFormats;
    bool m_isShared = false;
    bool m_canStopSharing = false;
    bool m_isGeneratingShareLink = false;
    bool m_isGeneratingShareArtifact = false;
    bool m_isRevokingShare = false;
};
