// The module file "AC406_Methane".
#include "activities/AC406_Methane/AC406_Methane.h"

LAB_ACTIVITE(ac406::AC406_Methane)
