#pragma once

#include "core/AccountRecords.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The rows of the account screen's device card, in the order the backend sent the devices:
// each row's symbol, label, badge, subtitle, remove button and divider.
class AccountDeviceList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account view-model owns the device list.")

public:
    enum Role {
        tokenRole = Qt::UserRole + 1,
        labelRole,
        iconRole,
        subtitleRole,
        isCurrentRole,
        showsRemoveRole,
        removingRole,
        removeEnabledRole,
        removeNameRole,
        showsDividerRole,
    };
    Q_ENUM(Role)

    explicit AccountDeviceList(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<DeviceDTO> &devices() const { return m_devices; }
    void setDevices(QList<DeviceDTO> devices);
    // The device whose removal runs; none while no removal runs.
    void setRemovingToken(std::optional<QString> token);
    // Where the rows' relative times count from; the wall clock unless a test sets it.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    void refreshTexts();
    bool showsDivider(const DeviceDTO &device) const;

    QList<DeviceDTO> m_devices;
    std::optional<QString> m_removingToken;
    std::function<QDateTime()> m_now;
};
