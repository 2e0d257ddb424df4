// The module file "AC305_recIons".
#include "activities/AC305_recIons/AC305_recIons.h"
#include "framework/shell/CoquilleActivite.h"

// The same entry as a shell's: the controller is built, then started.
LAB_ACTIVITE(ac305::AC305_recIons)
