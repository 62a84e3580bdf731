#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The tagger's rules over the owner's tag list and its own entry text. Added
// tags are lower-cased, a tag already in the list is refused, a comma typed in
// the entry ends a tag, and a chip's tap removes every entry equal to it. The
// owner holds the list: bind `tags` and write it back in `onTagsEdited`.
class TaggerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QStringList tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(QString newTag READ newTag WRITE setNewTag NOTIFY newTagChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY canAddChanged)

public:
    explicit TaggerController(QObject *parent = nullptr);

    QStringList tags() const { return m_tags; }
    void setTags(const QStringList &tags);
    QString newTag() const { return m_newTag; }
    void setNewTag(const QString &text);

    // The add button is enabled unless the entry is empty or its text, exactly
    // as typed, is already a tag.
    bool canAdd() const;

    // Adds the entry text in lower case (spaces kept) unless that is empty or
    // already a tag; a successful add empties the entry.
    Q_INVOKABLE void addTag();
    // The user changed the entry text: a text holding commas loses them and is
    // added at once.
    Q_INVOKABLE void editNewTag(const QString &text);
    // Removes every entry equal to `tag`, keeping the others' order.
    Q_INVOKABLE void removeTag(const QString &tag);

signals:
    void tagsChanged();
    void newTagChanged();
    void canAddChanged();
    void tagsEdited(const QStringList &tags);

private:
    void update(const std::function<void()> &change);

    QStringList m_tags;
    QString m_newTag;
};
