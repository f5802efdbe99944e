/*
 * Assembles the privacy, terms and help pages from English keys translated through a
 * LocalizationManager. build turns a title and a list of (heading, body) key pairs into a
 * LegalPage. once fills an empty optional by calling a builder, and LegalPages holds one such
 * optional per page. The static LegalPage accessors go through one function-local LegalPages bound
 * to the shared manager, so the texts keep whatever translation the manager gave at the first
 * request.
 */
#include "LegalPage.h"

#include "core/LocalizationManager.h"

#include <initializer_list>
#include <utility>

namespace {

// English keys: a page's title and its sections as (heading, body); an empty heading is none.
using SectionKeys = std::pair<const char *, const char *>;

// The key of every page's last-updated text; it is translated like every other key.
const char *const updatedKey = "June 18, 2026";

LegalPage build(const LocalizationManager &loc, const char *title,
                std::initializer_list<SectionKeys> sections)
{
    // Each key is read as UTF-8 and translated by the given manager at the moment the page is
    // built.
    const auto lookUp = [&loc](const char *key) { return loc.translate(QString::fromUtf8(key)); };
    // The title and the updated line are translated first, and the section list starts empty and
    // grows below.
    LegalPage page{lookUp(title), lookUp(updatedKey), {}};
    for (const auto &[heading, body] : sections) {
        // An empty heading key is not translated; it stays a null QString, which the section keeps
        // as no heading. The first privacy and terms sections use this for an untitled opening
        // paragraph.
        QString shownHeading = *heading ? lookUp(heading) : QString();
        // Each LegalSection gets a new random id in its constructor, so ids differ between
        // sections and between builds.
        page.sections.append(LegalSection(std::move(shownHeading), lookUp(body)));
    }
    return page;
}

// Eight sections, the first without a heading. Every text here is a lookup key, so changing a word
// also changes the key that the translations must match.
LegalPage buildPrivacy(const LocalizationManager &loc)
{
    return build(
        loc, "Privacy Policy",
        {
            {"", "Halvex VPN is built on the Corvane decentralized network. Our service is "
                 "designed so that your browsing activity is never logged, stored or sold. This "
                 "policy explains in plain terms what the app collects and what it does not."},
            {"No-Logs Commitment",
             "We do not keep logs of the websites you visit, the content you transfer, your DNS "
             "queries, the IP addresses assigned to you, or bandwidth use tied to your identity. "
             "VPN tunnels run directly between your device and independently operated Corvane "
             "nodes."},
            {"Information Processed on Your Device",
             "Your WireGuard key pair is generated and stored on your device. The private key "
             "never leaves it; only the public key is sent to a node to set up the encrypted "
             "tunnel."},
            {"Network Metadata",
             "To open a session, the decentralized network processes only the minimum technical "
             "data needed to route your connection, such as a node address and a session "
             "identifier. The Corvane protocol handles this on-chain, and it is not used to "
             "profile you."},
            {"Diagnostics",
             "The app contains no third-party advertising or tracking SDKs. Crash or performance "
             "diagnostics that you choose to share through iOS are anonymized by Apple and "
             "contain no browsing data."},
            {"Children's Privacy",
             "The service is not directed to children under 13, and we do not knowingly collect "
             "personal information from them."},
            {"Changes", "We may update this policy as the app evolves. Material changes will be "
                        "reflected in the last-updated date at the top of this page."},
            {"Contact", "If you have questions about privacy, contact us at privacy@halvex.app."},
        });
}

// Seven sections, the first without a heading; the same key rule as on the privacy page applies.
LegalPage buildTerms(const LocalizationManager &loc)
{
    return build(
        loc, "Terms of Service",
        {
            {"", "By using Halvex VPN, you agree to these Terms of Service. Please read them "
                 "carefully."},
            {"The Service",
             "Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes "
             "are operated by independent parties. We provide the client application and the "
             "orchestration of connections, but we do not control any individual node and do "
             "not guarantee the availability, speed or uptime of any node."},
            {"Acceptable Use",
             "You agree not to use the service for unlawful purposes, to infringe the rights of "
             "others, to distribute malware, or to attempt to disrupt the network or other "
             "users. You are responsible for complying with the laws of your jurisdiction."},
            {"No Warranty",
             "The service is provided as is and as available, without warranties of any kind, "
             "express or implied, including warranties of fitness for a particular purpose and "
             "non-infringement."},
            {"Limitation of Liability",
             "To the fullest extent permitted by law, we are not liable for any indirect, "
             "incidental or consequential damages arising from your use of the service."},
            {"Changes to These Terms",
             "We may revise these terms from time to time. By continuing to use the app after a "
             "change takes effect, you accept the revised terms."},
            {"Contact", "Questions about these terms can be sent to support@halvex.app."},
        });
}

// Four sections, all with headings.
LegalPage buildHelp(const LocalizationManager &loc)
{
    return build(
        loc, "Help & Support",
        {
            {"Getting Connected",
             "Tap any network in the Available Networks list to connect instantly. The status "
             "banner at the top turns green and shows Protected once your traffic is encrypted. "
             "To disconnect, tap the same network again or tap Disconnect in the header."},
            {"Choosing a Network",
             "Networks shown as offline cannot accept connections. Online networks are listed "
             "first, and you can filter networks by protocol in Settings."},
            {"Auto-Reconnect",
             "Turn on Auto-Reconnect in Settings and the VPN will re-establish itself "
             "automatically when your device switches between Wi-Fi and cellular."},
            {"Still need help?", "Write to us at support@halvex.app and we'll get back to you."},
        });
}

// Builds the page into the optional on the first call and returns the stored page after that. The
// reference stays valid for as long as the optional's owner lives.
const LegalPage &once(std::optional<LegalPage> &page,
                      LegalPage (*builder)(const LocalizationManager &),
                      const LocalizationManager &loc)
{
    if (!page)
        page = builder(loc);
    return *page;
}

} // namespace

// A fresh QUuid on every construction; copies of a section keep the same id.
LegalSection::LegalSection(QString heading, QString body)
    : id(QUuid::createUuid())
    , heading(std::move(heading))
    , body(std::move(body))
{
}

// Goes through the shared LegalPages, so every caller receives the same cached page.
const LegalPage &LegalPage::privacy()
{
    return LegalPages::shared().privacy();
}

const LegalPage &LegalPage::terms()
{
    return LegalPages::shared().terms();
}

const LegalPage &LegalPage::help()
{
    return LegalPages::shared().help();
}

// Keeps only a reference, so the manager must outlive this object. Nothing is built until a page
// is requested.
LegalPages::LegalPages(const LocalizationManager &loc)
    : m_loc(loc)
{
}

// Each accessor owns one optional, so the three pages are built independently, and requesting one
// never builds the others.
const LegalPage &LegalPages::privacy()
{
    return once(m_privacy, buildPrivacy, m_loc);
}

const LegalPage &LegalPages::terms()
{
    return once(m_terms, buildTerms, m_loc);
}

const LegalPage &LegalPages::help()
{
    return once(m_help, buildHelp, m_loc);
}

LegalPages &LegalPages::shared()
{
    // A function-local static, initialised once on the first call from the shared manager and kept
    // until the process ends.
    static LegalPages pages(LocalizationManager::shared());
    return pages;
}
