// The quiz illustration: sixteen pictures, frame K for question K; frame 1
// hides the answer overlay, and no picture has actions of its own.
#include "activities/AP407_LoisU/LoisU.h"

using namespace lab::fw;

namespace ap407 {

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = true;
    return t;
}

}
