#pragma once

#include "SharedOutcome.h"
#include "VPNPreferences.h"

#include <QObject>
#include <optional>

// The permission question as state a dialog binds to: while `isAsking`, the dialog shows
// `configurationName` and calls answer(). Questions asked meanwhile share the one answer.
class InteractivePermissionPrompt final : public QObject, public VPNPermissionPrompt {
    Q_OBJECT
    Q_PROPERTY(bool isAsking READ isAsking NOTIFY isAskingChanged)
    Q_PROPERTY(QString configurationName READ configurationName NOTIFY isAskingChanged)
public:
    using QObject::QObject;

    bool isAsking() const { return m_pending.has_value(); }
    const QString &configurationName() const { return m_configurationName; }

    QCoro::Task<bool> requestPermission(QString configurationName) override;
    Q_INVOKABLE void answer(bool allowed);

signals:
    void isAskingChanged();

private:
    std::optional<SharedOutcome<bool>> m_pending;
    QString m_configurationName;
};
