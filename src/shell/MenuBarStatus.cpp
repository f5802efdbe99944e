/*
 * Derives every tray status property from three inputs: the VPN status, the active node and the
 * dark flag. Each setter stores its value and emits the single changed signal only when the value
 * differs. Every getter computes its result on read, so one notification refreshes all properties,
 * including the texts after a language change.
 */
#include "MenuBarStatus.h"

#include "RecordVariant.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

using Status = VPNManager::Status;
using Colour = Theme::Colour;

MenuBarStatus::MenuBarStatus(QObject *parent)
    : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &MenuBarStatus::changed);
}

void MenuBarStatus::setStatus(VPNManager::Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit changed();
}

void MenuBarStatus::setActiveNode(const QVariant &node)
{
    // The variant is unpacked into an optional node, which then meets the same comparison as a
    // direct call.
    setActiveNode(RecordVariant::take<Node>(node));
}

void MenuBarStatus::setActiveNode(const std::optional<Node> &node)
{
    if (node == m_activeNode)
        return;
    m_activeNode = node;
    emit changed();
}

void MenuBarStatus::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit changed();
}

QColor MenuBarStatus::statusColor() const
{
    if (isConnected())
        return colour(Colour::connected);
    // Connecting and disconnecting share one colour; disconnected and invalid take the secondary
    // text colour.
    return colour(isBusy() ? Colour::connecting : Colour::textSecondary);
}

QColor MenuBarStatus::styleStart() const
{
    if (isConnected())
        return colour(Colour::connected);
    // The idle status uses the secondary text colour at half its own opacity.
    return isBusy() ? colour(Colour::connecting) : colour(Colour::textSecondary, 0.5);
}

QColor MenuBarStatus::styleEnd() const
{
    // Only the connected state has two different ends; every other state is one flat colour.
    return isConnected() ? colour(Colour::connectedDeep) : styleStart();
}

QColor MenuBarStatus::styleMiddle() const
{
    const QColor start = styleStart();
    const QColor end = styleEnd();
    // Each channel, alpha included, is the mean of the two ends: green 1.0 and green 0.5 give
    // 0.75.
    return QColor::fromRgbF((start.redF() + end.redF()) / 2, (start.greenF() + end.greenF()) / 2,
                            (start.blueF() + end.blueF()) / 2, (start.alphaF() + end.alphaF()) / 2);
}

QString MenuBarStatus::statusTitle() const
{
    switch (m_status) {
    case Status::connected:
        return LocalizedText::lookUp("Protected");
    case Status::connecting:
        return LocalizedText::lookUp("Connecting…");
    case Status::disconnecting:
        return LocalizedText::lookUp("Disconnecting…");
    case Status::disconnected:
    case Status::invalid:
        break;
    }
    return LocalizedText::lookUp("Not Connected");
}

QString MenuBarStatus::statusSubtitle() const
{
    return m_activeNode ? m_activeNode->locationLine()
                        : LocalizedText::lookUp("Choose a location to begin");
}

QString MenuBarStatus::pillText() const
{
    if (isConnected())
        return LocalizedText::lookUp("ON");
    // The ellipsis is a sign, the same in every language.
    return isBusy() ? QStringLiteral("…") : LocalizedText::lookUp("OFF");
}

QString MenuBarStatus::flag() const
{
    return m_activeNode ? m_activeNode->flagEmoji() : QString();
}

QColor MenuBarStatus::cardBorderColor() const
{
    QColor border = statusColor();
    // Scales the status colour's own alpha: a fully opaque colour gives 0.3 while connected and
    // 0.1 otherwise.
    border.setAlphaF(border.alphaF() * (isConnected() ? 0.3F : 0.1F));
    return border;
}

QColor MenuBarStatus::emblemGlowColor() const
{
    return isConnected() ? colour(Colour::connected, 0.4) : QColor(Qt::transparent);
}

QString MenuBarStatus::buttonLabel() const
{
    // Busy states show Disconnect too, the same label as the connected state.
    if (isConnected() || isBusy())
        return LocalizedText::lookUp("Disconnect");
    return LocalizedText::lookUp("Quick Connect");
}

QString MenuBarStatus::buttonIcon() const
{
    if (isConnected())
        return QStringLiteral("xmark.shield.fill");
    // Empty while busy, when showsSpinner is true.
    return isBusy() ? QString() : QStringLiteral("power");
}

bool MenuBarStatus::showsSpinner() const
{
    return isBusy();
}

QColor MenuBarStatus::buttonFillStart() const
{
    // While connected, both fill ends are danger, so the button is flat.
    return colour(isConnected() ? Colour::danger : Colour::accent);
}

QColor MenuBarStatus::buttonFillEnd() const
{
    return colour(isConnected() ? Colour::danger : Colour::accentDeep);
}

QColor MenuBarStatus::buttonShadowColor() const
{
    return colour(isConnected() ? Colour::danger : Colour::accent, 0.35);
}

QString MenuBarStatus::tagline()
{
    return LocalizedText::lookUp("Secure • Private • Fast");
}

QString MenuBarStatus::quickConnectCaption()
{
    return LocalizedText::lookUp("QUICK CONNECT");
}

QString MenuBarStatus::openAppTitle()
{
    return LocalizedText::lookUp("Open App");
}

QString MenuBarStatus::quitTitle()
{
    return LocalizedText::lookUp("Quit");
}

QVariant MenuBarStatus::activeNodeValue() const
{
    return RecordVariant::of(m_activeNode);
}

QColor MenuBarStatus::colour(Theme::Colour role, qreal opacity) const
{
    QColor value = Theme::color(role, m_dark ? Theme::Appearance::dark : Theme::Appearance::light);
    // The opacity multiplies the role's own alpha: a role at 0.8 drawn at 0.5 comes out at 0.4.
    value.setAlphaF(value.alphaF() * static_cast<float>(opacity));
    return value;
}

bool MenuBarStatus::isBusy() const
{
    // Invalid counts as neither busy nor connected.
    return m_status == Status::connecting || m_status == Status::disconnecting;
}
