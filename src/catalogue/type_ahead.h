#pragma once
// Type-ahead in the game list: a letter or digit jumps to the next game whose title begins
// with it.

#include <string>
#include <vector>

namespace kolv {

// The position to select after the key: the first line after selected (selected = -1 when
// nothing is selected) whose title (the text after its first blank; the whole line when it
// has none) begins with key, letter case aside; failing that, the first such line from the
// top. selected when no line matches, and for any key other than an ASCII letter or digit.
// The caller leaves out keys pressed with Shift, Ctrl or Alt.
int typeAheadPosition(const std::vector<std::string>& lines, int selected, char key);

}  // namespace kolv
