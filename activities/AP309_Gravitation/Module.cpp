// The module file "AP309_Gravitation".
#include "activities/AP309_Gravitation/AP309_Gravitation.h"

LAB_ACTIVITE(ap309::AP309_Gravitation)
