#pragma once
// The motion activity's numbered texts, assigned on every entry of the index.
#include <cstddef>
#include "framework/shell/Textes.h"

namespace ap511 {

extern const lab::fw::TexteNumerote kTextes[];
extern const std::size_t kNombreTextes;

}
