#include "NodeListRules.h"

#include "core/LocalizationManager.h"

#include <algorithm>

namespace {

QString translated(const QString &key)
{
    return LocalizationManager::shared().translate(key);
}

// Looked up first, then filled: a value that holds "%@" itself stays as written.
QString filled(const QString &key, const QString &value)
{
    return translated(key).replace(QStringLiteral("%@"), value);
}

} // namespace

namespace NodeListRules {

Body body(bool hasLoadError, qsizetype groupCount, bool isLoading)
{
    if (groupCount > 0)
        return Body::list;
    if (hasLoadError)
        return Body::loadError;
    return isLoading ? Body::loading : Body::empty;
}

QString headerCaption()
{
    return translated(QStringLiteral("AVAILABLE NETWORKS"));
}

QString countCaption(qsizetype groupCount)
{
    if (groupCount == 0)
        return {};
    return filled(QStringLiteral("%@ countries"), QString::number(groupCount));
}

QString loadErrorText(const QString &error)
{
    return translated(error);
}

QString loadingCaption()
{
    return translated(QStringLiteral("Finding networks…"));
}

QString emptyCaption()
{
    return translated(QStringLiteral("No networks available"));
}

QString pagingCaption()
{
    return translated(QStringLiteral("Loading more…"));
}

QString refreshLabel()
{
    return translated(QStringLiteral("Refresh"));
}

qsizetype visibleGroupCount(qint64 displayLimit, qsizetype groupCount)
{
    return std::clamp<qint64>(displayLimit, 0, groupCount);
}

bool showsPagingRow(qint64 displayLimit, qsizetype groupCount)
{
    return displayLimit < groupCount;
}

bool refreshAvailable(Body body)
{
    return body == Body::list;
}

bool isDimmed(bool isActive, VPNManager::Status status)
{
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
    return Badge::none;
}

QString badgeText(Badge badge)
{
    switch (badge) {
    case Badge::connecting:
        return translated(QStringLiteral("Connecting…"));
    case Badge::connected:
        return translated(QStringLiteral("Connected"));
    case Badge::none:
        break;
    }
    return {};
}

bool showsToggle(qsizetype nodeCount)
{
    return nodeCount != 1;
}

bool showsNodeRows(bool isExpanded, qsizetype nodeCount)
{
    return isExpanded && showsToggle(nodeCount);
}

QString toggleLabel(const QString &groupName, bool isExpanded)
{
    return filled(isExpanded ? QStringLiteral("Collapse %@") : QStringLiteral("Expand %@"),
                  groupName);
}

bool showsDivider(qsizetype position, qsizetype visibleCount)
{
    return position < visibleCount - 1;
}

} // namespace NodeListRules
