#pragma once

#include "connection/AppModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The tray panel's quick-connect rows: the first five filtered nodes of the application model.
// Rows are known by their node's address: a row that stays in the list keeps its delegate (and
// with it its hover state) while rows around it come, go or move.
class QuickConnectModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *appModel READ appModel WRITE setAppModel NOTIFY appModelChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        addressRole = Qt::UserRole + 1,
        flagRole,
        shortNameRole,
        locationLineRole,
        isActiveRole,
        connectedRole,
    };

    explicit QuickConnectModel(QObject *parent = nullptr);

    AppModel *appModel() const { return m_appModel; }
    void setAppModel(AppModel *model);
    int count() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void appModelChanged();
    void countChanged();

private:
    struct Row {
        Node node;
        bool isActive = false;
        bool connected = false;
        bool operator==(const Row &) const = default;
    };

    void update();
    void apply(const QList<Row> &rows);
    void removeRowsNotIn(const QList<Row> &rows);
    qsizetype indexOf(const QString &address, qsizetype from) const;

    QPointer<AppModel> m_appModel;
    QList<Row> m_rows;
};
