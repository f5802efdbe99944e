#include "platform/X25519KeyPair.h"

#include <gtest/gtest.h>

TEST(X25519KeyPair, WipeOverwritesTheKeyInEveryCopyThatSharesIt)
{
    const X25519KeyPair keys;
    QString key = keys.privateKeyBase64();
    // A finished step that was handed the key may still hold a copy when it is wiped.
    const QString heldElsewhere = key;
    ASSERT_EQ(key.size(), 44);

    X25519KeyPair::wipe(key);

    EXPECT_TRUE(key.isEmpty());
    EXPECT_EQ(heldElsewhere, QString(44, QChar(0)));
}
