/*
 * Turns permission requests into one pending shared outcome that the dialog resolves; requests
 * made while one is pending wait on that same outcome.
 */
#include "InteractivePermissionPrompt.h"

QCoro::Task<bool> InteractivePermissionPrompt::requestPermission(QString configurationName)
{
    if (!m_pending) {
        m_pending.emplace();
        m_configurationName = configurationName;
        emit isAskingChanged();
    }
    const SharedOutcome<bool> pending = *m_pending;
    co_return co_await pending.wait();
}

void InteractivePermissionPrompt::answer(bool allowed)
{
    if (!m_pending)
        return;
    // State is cleared before resolve(), so a waiter that asks again starts a fresh question.
    SharedOutcome<bool> pending = *std::exchange(m_pending, std::nullopt);
    m_configurationName.clear();
    emit isAskingChanged();
    pending.resolve(allowed);
}
