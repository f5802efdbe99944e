/*
 * Derives the power button's colours, glow values and layer choices from two inputs: the
 * connection status and light or dark appearance. Each setter ignores an unchanged value and
 * otherwise emits the one changed signal that every derived property uses, so the view rereads
 * everything. A change of language does the same, for the accessible name.
 */
#include "PowerButtonModel.h"

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

using Status = VPNManager::Status;

PowerButtonModel::PowerButtonModel(QObject *parent)
    : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &PowerButtonModel::changed);
}

void PowerButtonModel::setStatus(VPNManager::Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit changed();
}

void PowerButtonModel::setDark(bool dark)
{
    const auto appearance = dark ? Theme::Appearance::dark : Theme::Appearance::light;
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    emit changed();
}

bool PowerButtonModel::busy() const
{
    return m_status == Status::connecting || m_status == Status::disconnecting;
}

QColor PowerButtonModel::statusColor() const
{
    // Only connected and connecting have colours of their own; every other status falls through to
    // the accent colour.
    switch (m_status) {
    case Status::connected:
        return colour(Theme::Colour::connected);
    case Status::connecting:
        return colour(Theme::Colour::connecting);
    case Status::disconnected:
    case Status::disconnecting:
    case Status::invalid:
        break;
    }
    return colour(Theme::Colour::accent);
}

qreal PowerButtonModel::glowOpacity() const
{
    return m_status == Status::connected ? 0.35 : 0.18;
}

qreal PowerButtonModel::pulsedGlowOpacity() const
{
    // While connecting or disconnecting, the glow swings up to 0.32. Otherwise the pulsed value
    // equals the steady one, leaving the animation nothing to move.
    return busy() ? 0.32 : glowOpacity();
}

bool PowerButtonModel::showsRipples() const
{
    return m_status == Status::connected || m_status == Status::connecting;
}

QColor PowerButtonModel::ringStartColor() const
{
    // Away from connected, both ring ends take the same half-alpha status colour, so the gradient
    // is flat.
    return m_status == Status::connected ? colour(Theme::Colour::connected) : statusColorAt(0.5);
}

QColor PowerButtonModel::ringEndColor() const
{
    return m_status == Status::connected ? colour(Theme::Colour::connectedDeep)
                                         : statusColorAt(0.5);
}

QColor PowerButtonModel::ringShadowColor() const
{
    return statusColorAt(m_status == Status::connected ? 0.6 : 0.2);
}

QColor PowerButtonModel::iconStartColor() const
{
    return m_status == Status::connected ? colour(Theme::Colour::connected)
                                         : colour(Theme::Colour::textSecondary);
}

QColor PowerButtonModel::iconEndColor() const
{
    return m_status == Status::connected ? colour(Theme::Colour::connectedDeep)
                                         : colour(Theme::Colour::textSecondary);
}

QString PowerButtonModel::accessibleName() const
{
    if (m_status == Status::connected || busy())
        return LocalizedText::lookUp("Disconnect");
    return LocalizedText::lookUp("Quick Connect");
}

QColor PowerButtonModel::statusColorAt(double opacity) const
{
    QColor colour = statusColor();
    // Scales the colour's existing alpha rather than replacing it: a theme colour with alpha 0.8
    // at opacity 0.5 ends at 0.4.
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}
