#include "Scale.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

int g_percent = 100;

} // namespace

int ZoomPercent()
{
    return g_percent;
}

double ZoomFactor()
{
    return g_percent / 100.0;
}

void SetScalePercent(int percent)
{
    g_percent = percent;
}

int Scaled(int designed)
{
    return int(std::lround(designed * ZoomFactor()));
}

double ScaledF(double designed)
{
    return designed * ZoomFactor();
}

QSize Scaled(QSize designed)
{
    return {Scaled(designed.width()), Scaled(designed.height())};
}

QRect Scaled(const QRect& designed)
{
    const int left = Scaled(designed.left());
    const int top = Scaled(designed.top());
    return QRect(left, top, Scaled(designed.left() + designed.width()) - left,
                 Scaled(designed.top() + designed.height()) - top);
}

int ScaledFontPixels(int designed)
{
    return std::max(designed, int(std::floor(designed * ZoomFactor() + 1e-9)));
}

} // namespace tk
