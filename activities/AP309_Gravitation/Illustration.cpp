// The quiz illustration: 22 pictures, of which the bank uses 1 to 14, each
// with the answer drawn over it once the pupil has answered. No frame does
// more than the common entry; frame 1 hides the overlay.
#include "activities/AP309_Gravitation/AP309_Gravitation.h"

using namespace lab::fw;

namespace ap309 {

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = true;
    return t;
}

}
