/*
 * A list model that shows the account's devices to QML. Each role is worked out on every `data`
 * call from the device, the clock in `m_now` and the token of the removal under way. `setDevices`
 * resets the model. A new removing token or a language change sends `dataChanged` for every row,
 * limited to the roles that depend on it.
 */
#include "AccountDeviceList.h"

#include "AccountRules.h"
#include "core/LocalizationManager.h"

// By default, relative times count from the current UTC time.
AccountDeviceList::AccountDeviceList(QObject *parent)
    : QAbstractListModel(parent)
    , m_now([] { return QDateTime::currentDateTimeUtc(); })
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &AccountDeviceList::refreshTexts);
}

int AccountDeviceList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_devices.size());
}

QVariant AccountDeviceList::data(const QModelIndex &index, int role) const
{
    // An invalid or nested index yields an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DeviceDTO &device = m_devices.at(index.row());
    switch (role) {
    case tokenRole:
        return device.token;
    case labelRole:
        return device.displayLabel();
    case iconRole:
        return AccountRules::deviceIcon(device.platform);
    case subtitleRole:
        // The clock is read on each call, so shown times only move when a `dataChanged` asks the
        // view to read them again.
        return AccountRules::deviceSubtitle(device, m_now(), QLocale::system());
    case isCurrentRole:
        return device.isCurrent;
    case showsRemoveRole:
        return !device.isCurrent;
    case removingRole:
        // An empty optional never equals a token, so no row shows as removing while no removal
        // runs.
        return m_removingToken == device.token;
    case removeEnabledRole:
        // While any removal runs, every row's remove button is disabled.
        return !m_removingToken.has_value();
    case removeNameRole:
        return AccountRules::removeButtonName(device);
    case showsDividerRole:
        return showsDivider(device);
    default:
        return {};
    }
}

QHash<int, QByteArray> AccountDeviceList::roleNames() const
{
    return {{tokenRole, "token"},
            {labelRole, "label"},
            {iconRole, "icon"},
            {subtitleRole, "subtitle"},
            {isCurrentRole, "isCurrent"},
            {showsRemoveRole, "showsRemove"},
            {removingRole, "removing"},
            {removeEnabledRole, "removeEnabled"},
            {removeNameRole, "removeName"},
            {showsDividerRole, "showsDivider"}};
}

void AccountDeviceList::setDevices(QList<DeviceDTO> devices)
{
    beginResetModel();
    m_devices = std::move(devices);
    endResetModel();
}

void AccountDeviceList::setRemovingToken(std::optional<QString> token)
{
    // Setting the same token again sends no signal.
    if (token == m_removingToken)
        return;
    m_removingToken = std::move(token);
    // The guard keeps an empty list from producing `index(-1)`.
    if (!m_devices.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {removingRole, removeEnabledRole});
}

void AccountDeviceList::refreshTexts()
{
    if (!m_devices.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {subtitleRole, removeNameRole});
}

// Every row but the last has a divider below it; a row that shares the last row's token
// counts as the last.
bool AccountDeviceList::showsDivider(const DeviceDTO &device) const
{
    // `data` only reaches this for a valid row, so the list is not empty here. With the tokens a,
    // b, a, neither row holding a shows a divider.
    return device.token != m_devices.constLast().token;
}
