#pragma once

#include "core/CatalogueRecords.h"

// The node the tunnel tests connect to: online, in Berlin. The tunnel reads only its place.
inline Node berlinNode()
{
    Node node;
    node.address = QStringLiteral("sentnode1berlin");
    node.remoteAddr = QStringLiteral("https://203.0.113.7:8585");
    node.online = true;
    node.city = QStringLiteral("Berlin");
    node.country = QStringLiteral("Germany");
    node.countryCode = QStringLiteral("DE");
    return node;
}
