#pragma once

#include "platform/Keychain.h"

#include <condition_variable>
#include <mutex>

// The shared keychain while it lives, with every read held until the test lets the reads go:
// a Secret Service that the bus is still starting, or one that never answers. libsecret keeps
// one session bus per process, so no stand-in service on a bus of the test's own can play it.
// Writes and deletions go through at once; going, it lets the reads go and waits for them.
class HeldKeychain final : public Keychain {
public:
    HeldKeychain()
        : m_inner(&Keychain::shared())
    {
        Keychain::setShared(this);
    }
    ~HeldKeychain() override
    {
        Keychain::setShared(m_inner);
        std::unique_lock lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_waiting == 0; });
    }
    HeldKeychain(const HeldKeychain &) = delete;
    HeldKeychain &operator=(const HeldKeychain &) = delete;

    bool deleteItems(const Query &query) override { return m_inner->deleteItems(query); }
    bool add(const Query &query, const QByteArray &data) override
    {
        return m_inner->add(query, data);
    }
    std::optional<QByteArray> copyMatching(const Query &query) override
    {
        Keychain *inner = nullptr;
        {
            std::unique_lock lock(m_mutex);
            ++m_waiting;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_released; });
            inner = m_inner;
        }
        std::optional<QByteArray> found = inner->copyMatching(query);
        const std::lock_guard lock(m_mutex);
        --m_waiting;
        m_changed.notify_all();
        return found;
    }

    // Reads waiting for release() right now.
    int waitingReads()
    {
        const std::lock_guard lock(m_mutex);
        return m_released ? 0 : m_waiting;
    }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    Keychain *m_inner;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waiting = 0;
    bool m_released = false;
};
