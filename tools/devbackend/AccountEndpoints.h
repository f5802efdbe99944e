#pragma once

#include "AccountStore.h"
#include "Exchange.h"

// The sign-in and account endpoints. The e-mail codes are written to the console and also
// returned as "devCode", since no mail goes out.
class AccountEndpoints {
public:
    AccountEndpoints(AccountStore &accounts, Console console);

    QList<Route> routes();

private:
    DevReply requestCode(const DevRequest &request);
    DevReply verifyCode(const DevRequest &request);
    DevReply exchangeIdentityToken(const DevRequest &request);
    DevReply link(const DevRequest &request);
    DevReply account(const DevRequest &request);
    DevReply devices(const DevRequest &request);
    DevReply removeDevice(const DevRequest &request);
    DevReply deleteAccount(const DevRequest &request);
    DevReply updateProfile(const DevRequest &request);
    DevReply requestAttachCode(const DevRequest &request);
    DevReply verifyAttachCode(const DevRequest &request);

    // A reply carrying a new session token for the account and the account itself.
    DevReply signedIn(const Account &account);

    AccountStore &m_accounts;
    Console m_console;
};
