#pragma once

#include <QCoroTask>
#include <QString>

// The computer's name as the system shows it to people.
namespace HostName {

// The pretty host name (from the host-name service, else /etc/machine-info), else the host
// name; empty when the system reports none.
QCoro::Task<QString> localizedName();

// PRETTY_HOSTNAME of a machine-info file's text; empty when it has none.
QString prettyNameFromMachineInfo(const QByteArray &text);

} // namespace HostName
