// The module file "AC507_EtatsolLiq".
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"

LAB_ACTIVITE(ac507::AC507_EtatsolLiq)
