#pragma once

#include "connection/AppModel.h"
#include "platform/Async.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The main content's start-up work, bound to the view's lifetime: the model's start-up routine
// and, alongside, the offer of the VPN-permission primer. It ends when the view goes.
class ContentStartUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
public:
    using QObject::QObject;
    ~ContentStartUp() override;

    Q_INVOKABLE void start(AppModel *model);
    bool isRunning() const { return m_task && !m_task.isFinished(); }

signals:
    void isRunningChanged();

private:
    static QCoro::Task<void> run(QPointer<AppModel> model, QPointer<ContentStartUp> self,
                                 CancellationToken token);

    TaskHandle m_task;
};
