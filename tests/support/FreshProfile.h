#pragma once

#include "platform/Keychain.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class UserDefaults;

// Starts every test of a program on a fresh profile, as a program of its own would start, so no
// test depends on the ones that ran before it in the same process: the standard user defaults
// emptied, keychain items of its own, the interface language the system asks for and the
// first-run chooser not yet seen, no main bundle, configuration and data folders of its own,
// and after the test the environment as it was.
// The installation's identifier stays: the program reads it once per process.
class FreshProfile final : public testing::EmptyTestEventListener {
public:
    explicit FreshProfile(UserDefaults &defaults);

    void OnTestStart(const testing::TestInfo &test) override;
    void OnTestEnd(const testing::TestInfo &test) override;

private:
    void emptyDefaults();

    UserDefaults &m_defaults;
    QProcessEnvironment m_environment;
    std::unique_ptr<QTemporaryDir> m_folders;
    std::unique_ptr<Keychain> m_keychain;
    int m_started = 0;
};
