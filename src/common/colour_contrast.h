#pragma once
// How well one colour reads on another, by the contrast ratio of their relative luminance
// (1:1 to 21:1): text needs 4.5:1 against its background, the states of a control (on and off,
// a mark) 3:1 against each other.

namespace kolv {

struct Rgb {
    int red = 0;  // 0 to 255 each
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr double kTextContrast = 4.5;
inline constexpr double kStateContrast = 3.0;
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

double contrastRatio(Rgb a, Rgb b);

// The colour for text on background: wanted while it reads on it, otherwise black or white,
// whichever reads better. A background of the program's own never takes the desktop's text
// colour, which a dark colour scheme makes light.
Rgb textColourFor(Rgb background, Rgb wanted = kBlack);

// The text of a control that cannot be used: text faded towards background as far as it still
// reads at kStateContrast (text itself when it reads no better than that).
Rgb dimmedTextColour(Rgb text, Rgb background);

}  // namespace kolv
