/*
 * Decides from plain values what the node list shows: its body, its captions and each row's
 * toggle, badge, dimming and divider. Every caption goes through LocalizedText, with filled
 * putting a value in for %@. Nothing is stored, so callers ask again whenever an input changes.
 */
#include "NodeListRules.h"

#include "core/LocalizedText.h"

#include <algorithm>

namespace NodeListRules {

Body body(bool hasLoadError, qsizetype groupCount, bool isLoading, bool hasLoaded)
{
    // Groups on hand win over an error or a running load, so a reload keeps the list on screen.
    if (groupCount > 0)
        return Body::list;
    if (hasLoadError)
        return Body::loadError;
    // Before any load has started, neither loading nor loaded, the body is still loading.
    return isLoading || !hasLoaded ? Body::loading : Body::empty;
}

QString headerCaption()
{
    return LocalizedText::lookUp(QStringLiteral("AVAILABLE NETWORKS"));
}

QString countCaption(qsizetype groupCount)
{
    if (groupCount == 0)
        return {};
    return LocalizedText::filled(QStringLiteral("%@ countries"), QString::number(groupCount));
}

QString loadErrorText(const QString &error)
{
    return LocalizedText::lookUp(error);
}

QString loadingCaption()
{
    return LocalizedText::lookUp(QStringLiteral("Finding networks…"));
}

QString emptyCaption()
{
    return LocalizedText::lookUp(QStringLiteral("No networks available"));
}

QString pagingCaption()
{
    return LocalizedText::lookUp(QStringLiteral("Loading more…"));
}

QString refreshLabel()
{
    return LocalizedText::lookUp(QStringLiteral("Refresh"));
}

qsizetype visibleGroupCount(qint64 displayLimit, qsizetype groupCount)
{
    // A negative limit gives 0; a limit of 50 with 30 groups gives 30.
    return std::clamp<qint64>(displayLimit, 0, groupCount);
}

bool showsPagingRow(qint64 displayLimit, qsizetype groupCount)
{
    // A limit of 20 with 30 groups shows it; with 20 groups it does not.
    return displayLimit < groupCount;
}

bool refreshAvailable(Body body)
{
    return body != Body::loading;
}

bool isDimmed(bool isActive, VPNManager::Status status)
{
    // Only a connection being made dims rows; the active row never dims.
    return !isActive && status == VPNManager::Status::connecting;
}

Badge badge(bool isActive, VPNManager::Status status)
{
    if (!isActive)
        return Badge::none;
    if (status == VPNManager::Status::connecting)
        return Badge::connecting;
    if (status == VPNManager::Status::connected)
        return Badge::connected;
    // Any status besides connecting and connected shows no badge, even on the active row.
    return Badge::none;
}

QString badgeText(Badge badge)
{
    switch (badge) {
    case Badge::connecting:
        return LocalizedText::lookUp(QStringLiteral("Connecting…"));
    case Badge::connected:
        return LocalizedText::lookUp(QStringLiteral("Connected"));
    case Badge::none:
        break;
    }
    return {};
}

bool showsToggle(qsizetype nodeCount)
{
    // Zero nodes still shows a toggle: 0 and 3 give true, only 1 gives false.
    return nodeCount != 1;
}

bool showsNodeRows(bool isExpanded, qsizetype nodeCount)
{
    return isExpanded && showsToggle(nodeCount);
}

QString toggleLabel(const QString &groupName, bool isExpanded)
{
    return LocalizedText::filled(
        isExpanded ? QStringLiteral("Collapse %@") : QStringLiteral("Expand %@"), groupName);
}

bool showsDivider(qsizetype position, qsizetype visibleCount)
{
    // Positions count from 0: with three visible groups, positions 0 and 1 get a divider.
    return position < visibleCount - 1;
}

} // namespace NodeListRules
