// The module file "AC406_Methane".
#include "activities/AC406_Methane/controleurActivite.h"

LAB_MODULE(ac406::controleurActivite)
