#pragma once

#include "NodeListRows.h"
#include "connection/AppModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The rows of the node list: the visible country groups of the application model and the node
// rows of the opened ones. Every change of the model reaches the view as the smallest edit that
// expresses it: a longer page or an opened group inserts rows, a shorter page or a closed group
// removes them, and a change of status, active node or language changes the data of the rows it
// touches, so their delegates stay. Only when no row survives a change of the node list (a new
// protocol filter, a reload that reorders every group) is the model reset: the view then starts
// again from the top of a list it has never shown.
//
// One row is current, as in the lists of every desktop: the keyboard enters the list there and
// moves it, and it follows its row through every change (NodeListNavigation).
class NodeListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *appModel READ appModel WRITE setAppModel NOTIFY appModelChanged)
    // The ids of the opened groups; ids of groups that are gone stay without effect.
    Q_PROPERTY(QStringList expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    // The current row; -1 only while there are no rows.
    Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow NOTIFY currentRowChanged)
    // The rows stay as they are while held: the list is on its way out. Released, they follow
    // the application model again.
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)
    // The flags of the group rows, each once, in the order of the rows. They change before the
    // rows do, so the pictures of new rows can be ordered before the view makes the rows.
    Q_PROPERTY(QStringList flags READ flags NOTIFY flagsChanged)

public:
    enum Role {
        kindRole = Qt::UserRole + 1,
        groupIdRole,
        addressRole,
        titleRole,
        flagRole,
        isActiveRole,
        isExpandedRole,
        showsToggleRole,
        toggleLabelRole,
        isDimmedRole,
        badgeRole,
        badgeTextRole,
        showsDividerRole,
    };

    explicit NodeListModel(QObject *parent = nullptr);

    AppModel *appModel() const { return m_appModel; }
    void setAppModel(AppModel *model);
    const QStringList &expanded() const { return m_expanded; }
    void setExpanded(const QStringList &expanded);
    int currentRow() const { return m_current; }
    // Rows outside the list are ignored.
    void setCurrentRow(int row);
    bool held() const { return m_held; }
    void setHeld(bool held);
    const QStringList &flags() const { return m_flags; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Opens a closed group and closes an open one.
    Q_INVOKABLE void toggleExpanded(const QString &groupId);
    // The view shows its rows down to `row`: when that row belongs to one of the last groups of
    // the page, the model is asked for more, on the next turn of the event loop, so the view
    // never gets new rows while it lays out.
    Q_INVOKABLE void rowsShownThrough(int row);
    // A click on a row: a group row picks its first node, a node row its node. The row becomes
    // the current one.
    Q_INVOKABLE void select(int row);
    // A key pressed in the list, with its Qt::KeyboardModifiers: moves the current row, opens or
    // closes its group, or selects it. False when the key is not the list's.
    Q_INVOKABLE bool keyPressed(int key, int modifiers);

signals:
    void appModelChanged();
    void expandedChanged();
    // Also after a change of the rows that kept its number: the view may have moved its own.
    void currentRowChanged();
    void heldChanged();
    void flagsChanged();
    // After every select, once the application model has taken the pick.
    void picked();

private:
    void update();
    void apply(QList<NodeListRow> rows);
    void setFlags(const QList<NodeListRow> &rows);
    void announceChanges(const QList<NodeListRow> &before, qsizetype beforeStart, qsizetype start,
                         qsizetype count);
    void followCurrentRow(int current, bool rowsMoved);

    QPointer<AppModel> m_appModel;
    QStringList m_expanded;
    QList<NodeListRow> m_rows;
    QStringList m_flags;
    int m_current = -1;
    bool m_held = false;
};
