/*
 * Backs the VPN-permission primer sheet with its texts and at most one permission request at a
 * time. allow() marks the primer as requesting and starts a coroutine that awaits the model. When
 * the model returns, the coroutine resets the primer and emits finished(), unless the primer was
 * destroyed in the meantime.
 */
#include "PermissionPrimer.h"

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "platform/Async.h"

PermissionPrimer::PermissionPrimer(QObject *parent)
    : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &PermissionPrimer::textsChanged);
    // allowLabel reads m_requesting, so each change of that state must also re-announce the texts.
    connect(this, &PermissionPrimer::requestingChanged, this, &PermissionPrimer::textsChanged);
}

QString PermissionPrimer::allowLabel() const
{
    return LocalizedText::lookUp(m_requesting ? "Requesting…" : "Allow VPN Access");
}

QString PermissionPrimer::title()
{
    return LocalizedText::lookUp("Allow VPN access");
}

QString PermissionPrimer::body()
{
    return LocalizedText::lookUp(
        "Your system needs your permission to add a VPN configuration. You'll only be asked once.");
}

QString PermissionPrimer::notNowLabel()
{
    return LocalizedText::lookUp("Not now");
}

QString PermissionPrimer::hint()
{
    return LocalizedText::lookUp("Tap Allow on the next prompt.");
}

void PermissionPrimer::allow(AppModel *model)
{
    if (m_requesting || !model)
        return;
    setRequesting(true);
    // Both objects are captured as QPointers because either may be destroyed before the request
    // ends; the coroutine tests them again after its await.
    TaskHandle::start([model = QPointer<AppModel>(model), self = QPointer<PermissionPrimer>(this)](
                          const CancellationToken &) { return request(model, self); });
}

QCoro::Task<void> PermissionPrimer::request(QPointer<AppModel> model,
                                            QPointer<PermissionPrimer> self)
{
    if (model)
        co_await model->requestPermissionFromPrime();
    if (!self)
        co_return;
    self->setRequesting(false);
    emit self->finished();
}

void PermissionPrimer::setRequesting(bool requesting)
{
    if (requesting == m_requesting)
        return;
    m_requesting = requesting;
    emit requestingChanged();
}
