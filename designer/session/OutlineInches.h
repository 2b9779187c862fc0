// Layout values as the outline writes them: inches, the shortest decimal to the
// thousandth, then '"' ("1.25\"", "2\"").  Whatever writes an item's geometry writes it
// in this form, so that an item placed and one moved read alike.
#pragma once

#include <string>

std::string OutlineInches(double inches);
