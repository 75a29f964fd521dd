#include "common/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace kolv {
namespace {

double relativeLuminance(Rgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green)
           + 0.0722 * linear(colour.blue);
}

Rgb mix(Rgb from, Rgb to, double share)
{
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

}  // namespace

double contrastRatio(Rgb a, Rgb b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb textColourFor(Rgb background, Rgb wanted)
{
    if (contrastRatio(wanted, background) >= kTextContrast)
        return wanted;
    return contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
}

Rgb dimmedTextColour(Rgb text, Rgb background)
{
    // The furthest step towards the background that still reads; ten steps are fine enough to
    // be seen as dimmed and few enough to stay clear of the limit.
    Rgb dimmed = text;
    for (int step = 1; step < 10; ++step) {
        const Rgb next = mix(text, background, step / 10.0);
        if (contrastRatio(next, background) < kStateContrast)
            break;
        dimmed = next;
    }
    return dimmed;
}

}  // namespace kolv
