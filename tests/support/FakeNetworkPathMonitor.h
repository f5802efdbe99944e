#pragma once

#include "platform/NetworkPathMonitor.h"

// A path monitor whose reports the test pushes.
class FakeNetworkPathMonitor final : public NetworkPathMonitor {
    Q_OBJECT
public:
    using NetworkPathMonitor::NetworkPathMonitor;

    void start() override { ++startCount; }
    // Delivered on a later turn of the event loop, like the system's reports.
    void push(bool satisfied) { report(satisfied); }

    int startCount = 0;
};
