#pragma once

#include "NodeListRules.h"
#include "connection/AppModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the node list shows around its rows: the header captions, which body, the paging row,
// and the forced reload that its refresh control starts.
class NodeListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *appModel READ appModel WRITE setAppModel NOTIFY appModelChanged)
    Q_PROPERTY(NodeListRules::Body body READ body NOTIFY changed)
    Q_PROPERTY(QString headerCaption READ headerCaption NOTIFY changed)
    Q_PROPERTY(QString countCaption READ countCaption NOTIFY changed)
    Q_PROPERTY(QString loadErrorText READ loadErrorText NOTIFY changed)
    Q_PROPERTY(QString loadingCaption READ loadingCaption NOTIFY changed)
    Q_PROPERTY(QString emptyCaption READ emptyCaption NOTIFY changed)
    Q_PROPERTY(QString pagingCaption READ pagingCaption NOTIFY changed)
    Q_PROPERTY(QString refreshLabel READ refreshLabel NOTIFY changed)
    Q_PROPERTY(bool showsPagingRow READ showsPagingRow NOTIFY changed)
    Q_PROPERTY(bool refreshAvailable READ refreshAvailable NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)

public:
    explicit NodeListState(QObject *parent = nullptr);

    AppModel *appModel() const { return m_appModel; }
    void setAppModel(AppModel *model);

    NodeListRules::Body body() const;
    QString headerCaption() const { return NodeListRules::headerCaption(); }
    QString countCaption() const { return NodeListRules::countCaption(groupCount()); }
    QString loadErrorText() const;
    QString loadingCaption() const { return NodeListRules::loadingCaption(); }
    QString emptyCaption() const { return NodeListRules::emptyCaption(); }
    QString pagingCaption() const { return NodeListRules::pagingCaption(); }
    QString refreshLabel() const { return NodeListRules::refreshLabel(); }
    bool showsPagingRow() const;
    bool refreshAvailable() const { return NodeListRules::refreshAvailable(body()); }
    bool isRefreshing() const { return m_isRefreshing; }

    // Reloads the node list with the force flag, from the list, the error or the empty state;
    // a second call while one runs, or while a first load runs, does nothing.
    Q_INVOKABLE void refresh();

signals:
    void appModelChanged();
    void changed();
    void isRefreshingChanged();

private:
    qsizetype groupCount() const;
    void setRefreshing(bool refreshing);

    QPointer<AppModel> m_appModel;
    bool m_isRefreshing = false;
};
