#pragma once

#include "connection/VPNManager.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the node list shows for a state of the model: which body, which captions, and how each
// row looks. Pure functions; every text goes through the shared text lookup.
namespace NodeListRules {
Q_NAMESPACE
QML_ELEMENT

// The one body the list shows under its header.
enum class Body { loadError, loading, list, empty };
Q_ENUM_NS(Body)

// A country group's row, or the row of one node of an opened group.
enum class RowKind { group, node };
Q_ENUM_NS(RowKind)

// The mark at the trailing end of a row.
enum class Badge { none, connecting, connected };
Q_ENUM_NS(Badge)

// A load error shows only while no groups exist; loading only while no groups exist either,
// and also before the first load has ended: until then no list has been asked for, so none
// can be said to be empty.
Body body(bool hasLoadError, qsizetype groupCount, bool isLoading, bool hasLoaded);

QString headerCaption();
// "%@ countries" for every count but zero, which shows nothing.
QString countCaption(qsizetype groupCount);
// The model's error text, itself passed through the lookup.
QString loadErrorText(const QString &error);
QString loadingCaption();
QString emptyCaption();
QString pagingCaption();
// The accessible name of the refresh control.
QString refreshLabel();

// The first `displayLimit` groups, or all when there are fewer.
qsizetype visibleGroupCount(qint64 displayLimit, qsizetype groupCount);
bool showsPagingRow(qint64 displayLimit, qsizetype groupCount);
// A forced reload is offered everywhere but while the first load runs: the error and empty
// states are where the user most needs to try again.
bool refreshAvailable(Body body);

// Rows that are not the active one fade while a connection is being made.
bool isDimmed(bool isActive, VPNManager::Status status);
Badge badge(bool isActive, VPNManager::Status status);
QString badgeText(Badge badge);

// A group of exactly one node has no node rows and no open/close button.
bool showsToggle(qsizetype nodeCount);
bool showsNodeRows(bool isExpanded, qsizetype nodeCount);
// The accessible name of the open/close button.
QString toggleLabel(const QString &groupName, bool isExpanded);
// Every section but the last visible one ends with a divider.
bool showsDivider(qsizetype position, qsizetype visibleCount);

} // namespace NodeListRules
