#include "BlurProfile.h"

#include <algorithm>
#include <cmath>

namespace {

// Blur below this deviation is drawn as a sharp edge.
constexpr qreal sharpest = 0.01;

qreal deviationOf(qreal blur)
{
    return std::max(blur / 2, sharpest);
}

// The share of a band [from, to] across a line that a Gaussian blur leaves at x.
qreal band(qreal x, qreal from, qreal to, qreal deviation)
{
    const qreal scale = deviation * std::sqrt(2.0);
    return 0.5 * (std::erf((x - from) / scale) - std::erf((x - to) / scale));
}

} // namespace

qreal BlurProfile::coverage(qreal r, qreal innerRadius, qreal outerRadius, qreal blur)
{
    const qreal inner = std::clamp(innerRadius, qreal(0), std::max(outerRadius, qreal(0)));
    const qreal outer = std::max(outerRadius, qreal(0));
    const qreal deviation = deviationOf(blur);
    // A line through the centre crosses the shape twice: [-outer, -inner] and [inner, outer].
    const qreal value = band(r, inner, outer, deviation) + band(r, -outer, -inner, deviation);
    return std::clamp(value, qreal(0), qreal(1));
}

void BlurProfile::setInnerRadius(qreal radius)
{
    m_innerRadius = radius;
}

void BlurProfile::setOuterRadius(qreal radius)
{
    m_outerRadius = radius;
}

void BlurProfile::setBlur(qreal blur)
{
    m_blur = blur;
}

qreal BlurProfile::extent() const
{
    return std::max(m_outerRadius, qreal(0)) + 3 * deviation();
}

QList<qreal> BlurProfile::positions() const
{
    const qreal end = extent();
    QList<qreal> values;
    for (qreal r : samples())
        values.append(end > 0 ? r / end : 0);
    return values;
}

QList<qreal> BlurProfile::alphas() const
{
    QList<qreal> values;
    for (qreal r : samples())
        values.append(coverage(r, m_innerRadius, m_outerRadius, m_blur));
    return values;
}

QList<qreal> BlurProfile::samples() const
{
    const qreal d = deviation();
    const qreal outer = std::max(m_outerRadius, qreal(0));
    const qreal inner = std::clamp(m_innerRadius, qreal(0), outer);
    // Dense where the coverage changes: across each edge.
    QList<qreal> values = inner > 0
                              ? QList<qreal>{inner - 3 * d, inner - d, inner, (inner + outer) / 2}
                              : QList<qreal>{0, outer - 3 * d, outer - 2 * d, outer - d};
    values += {outer, outer + d, outer + 2 * d, outer + 3 * d};
    qreal floor = 0;
    for (qreal &value : values) {
        value = std::max(value, floor);
        floor = value;
    }
    return values;
}

qreal BlurProfile::deviation() const
{
    return deviationOf(m_blur);
}
