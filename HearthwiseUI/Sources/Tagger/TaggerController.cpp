#include "Tagger/TaggerController.h"

TaggerController::TaggerController(QObject *parent)
    : QObject(parent)
{
}

void TaggerController::update(const std::function<void()> &change)
{
    const bool couldAdd = canAdd();
    change();
    if (couldAdd != canAdd())
        emit canAddChanged();
}

void TaggerController::setTags(const QStringList &tags)
{
    if (tags == m_tags)
        return;
    update([&] { m_tags = tags; });
    emit tagsChanged();
}

void TaggerController::setNewTag(const QString &text)
{
    if (text == m_newTag)
        return;
    update([&] { m_newTag = text; });
    emit newTagChanged();
}

bool TaggerController::canAdd() const
{
    return !m_newTag.isEmpty() && !m_tags.contains(m_newTag);
}

void TaggerController::addTag()
{
    // Unicode's default lower-casing, the same in every locale.
    const QString tag = m_newTag.toLower();
    if (tag.isEmpty() || m_tags.contains(tag))
        return;
    QStringList added = m_tags;
    added.append(tag);
    // The owner's list may be bound one way only; keep our copy in step so the
    // duplicate test holds until the owner writes back.
    setTags(added);
    emit tagsEdited(added);
    setNewTag(QString());
}

void TaggerController::editNewTag(const QString &text)
{
    setNewTag(text);
    if (!text.contains(QLatin1Char(',')))
        return;
    QString withoutCommas = text;
    withoutCommas.remove(QLatin1Char(','));
    setNewTag(withoutCommas);
    addTag();
}

void TaggerController::removeTag(const QString &tag)
{
    QStringList kept = m_tags;
    kept.removeAll(tag);
    if (kept == m_tags)
        return;
    setTags(kept);
    emit tagsEdited(kept);
}
