/*
 * Keeps an optional Node taken from a QVariant and derives the pill's flag, title and subtitle
 * from it, falling back to localized prompts when there is no node. A single changed signal covers
 * every property and is also re-emitted on a language switch, so the looked-up texts refresh.
 */
#include "LocationPillModel.h"

#include "RecordVariant.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

LocationPillModel::LocationPillModel(QObject *parent)
    : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &LocationPillModel::changed);
}

void LocationPillModel::setNode(const QVariant &node)
{
    auto value = RecordVariant::take<Node>(node);
    // An equal node emits nothing, so setting the same node again leaves bindings untouched.
    if (value == m_node)
        return;
    m_node = std::move(value);
    emit changed();
}

QString LocationPillModel::flag() const
{
    return m_node ? m_node->flagEmoji() : QString();
}

QString LocationPillModel::title() const
{
    return m_node ? m_node->shortName() : LocalizedText::lookUp("Select a location");
}

QString LocationPillModel::subtitle() const
{
    return m_node ? m_node->locationLine() : LocalizedText::lookUp("Tap to choose a server");
}

QVariant LocationPillModel::nodeValue() const
{
    return RecordVariant::of(m_node);
}
