/*
 * Tests AuthManager's static helpers. nonceFromBytes maps each byte to one character of a
 * 65-character alphabet. randomNonce draws a nonce of a given length from that alphabet. sha256Hex
 * hashes a string's UTF-8 bytes to lowercase hex.
 */
#include "accounts/AuthManager.h"

#include <gtest/gtest.h>

TEST(Nonce, BytesMapToTheAlphabetModuloItsSixtyFiveCharacters)
{
    const struct {
        unsigned char byte;
        char character;
    } cases[] = {
        {0, '0'},  {9, '9'},  {10, 'A'}, {36, 'a'},  {61, 'z'},  {62, '-'},
        {63, '.'}, {64, '_'}, {65, '0'}, {129, '_'}, {255, 'y'},
    };
    // The alphabet is the digits, then the upper-case letters, then the lower-case letters, then
    // three symbols, so byte b gives index b % 65. For example, 65 wraps to '0', 129 gives 64 (the
    // last symbol) and 255 gives 60 ('y').
    for (const auto &c : cases) {
        const QByteArray bytes(1, static_cast<char>(c.byte));
        EXPECT_EQ(AuthManager::nonceFromBytes(bytes), QString(QLatin1Char(c.character)))
            << int(c.byte);
    }
    // Each byte maps on its own and in order; 0x41 is 65, so it gives '0' just like the zero byte.
    EXPECT_EQ(AuthManager::nonceFromBytes(QByteArray("\x00\x41\xff", 3)), QStringLiteral("00y"));
}

TEST(Nonce, RandomNonceHasTheLengthAskedForFromTheAlphabetAndVaries)
{
    static const QString alphabet =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-._");
    const QString nonce = AuthManager::randomNonce(32);
    ASSERT_EQ(nonce.size(), 32);
    for (const QChar c : nonce)
        EXPECT_TRUE(alphabet.contains(c)) << int(c.unicode());
    // Two 32-character draws match with negligible chance, so a repeat would mean the nonce is not
    // random.
    EXPECT_NE(AuthManager::randomNonce(32), nonce);
    EXPECT_TRUE(AuthManager::randomNonce(0).isEmpty());
}

TEST(Sha256Hex, LowerCaseHexOfTheUtf8Digest)
{
    const struct {
        const char *text;
        const char *digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"\xc3\xa9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},
    };
    for (const auto &c : cases) {
        // The third case is a non-ASCII character written as its UTF-8 bytes, so its expected
        // digest pins down which bytes get hashed.
        const QString hex = AuthManager::sha256Hex(QString::fromUtf8(c.text));
        EXPECT_EQ(hex, QString::fromLatin1(c.digest)) << c.text;
        EXPECT_EQ(hex.size(), 64);
    }
}
