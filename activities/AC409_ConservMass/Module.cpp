// The module file "AC409_ConservMass".
#include "activities/AC409_ConservMass/AC409_ConservMass.h"

LAB_ACTIVITE(ac409::AC409_ConservMass)
