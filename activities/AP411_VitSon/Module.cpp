// The module file "AP411_VitSon".
#include "activities/AP411_VitSon/AP411_VitSon.h"

LAB_ACTIVITE(ap411::AP411_VitSon)
