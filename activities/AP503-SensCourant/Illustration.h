#pragma once
#include "framework/quiz/Illustration.h"

namespace ap503 {

// What the quiz illustration does on each of its nine frames, one per question.
lab::fw::TableIllustration tableIllustration();

}
